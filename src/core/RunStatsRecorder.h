#pragma once
// Counts the run's milestones and pickups into the runtime's metrics, for
// the run report:
//   runs_started            every startGame
//   deaths                  every askingToRevive
//   revives                 every revive (a figure back after a watched advert)
//   coins_collected         every collectCoin (coins picked up; the doubler
//                           is the score counter's business)
//   gems_collected          every collectGem
//   powerups_collected      every power-up event raised with true
//   runs_saved              (counted by the ScoreManager) every time a
//                           run's totals were written to the store
//   adverts_watched, adverts_closed   (counted by the AdsManager)
//   play_frame_allocations  heap allocations of the frames of steady play:
//                           from kWarmupSeconds game seconds after a
//                           startGame or revive until askingToRevive (or
//                           saveStats, when the run is left from the pause
//                           panel). Paused frames in between count too.
//   play_frames             the frames play_frame_allocations covers
// The last two are registered only where the platform counts allocations,
// so a report never shows an unmeasured 0.
// Put it in a track scene after the GameManager, so that the figure is
// already out when it hears startGame.
#include "platform/Component.h"

namespace zorvane {

class Metric;

class RunStatsRecorder : public Component {
 public:
  static constexpr char kRunsStarted[] = "runs_started";
  static constexpr char kDeaths[] = "deaths";
  static constexpr char kRevives[] = "revives";
  static constexpr char kCoinsCollected[] = "coins_collected";
  static constexpr char kGemsCollected[] = "gems_collected";
  static constexpr char kPowerUpsCollected[] = "powerups_collected";
  static constexpr char kRunsSaved[] = "runs_saved";
  static constexpr char kPlayFrameAllocations[] = "play_frame_allocations";
  static constexpr char kPlayFrames[] = "play_frames";
  // Game seconds of each run (and of each revived run) left out of
  // play_frame_allocations: the first sets, coins and effects of a run may
  // still fill their pools.
  static constexpr double kWarmupSeconds = 10.0;

  // Registers the metrics, so a report shows them even at 0.
  void OnCreated() override;
  void OnEnabled() override;
  // Ends the counting of allocations.
  void OnDisabled() override;
  // Starts the counting of allocations once the run is warm, and counts the
  // frames counted.
  void OnFrame() override;

  // Handlers of startGame, revive, askingToRevive, saveStats, collectCoin,
  // collectGem and the three power-up events.
  void CountRunStarted();
  void PlayResumed();
  void CountDeath();
  void RunLeft();
  void CountCoin();
  void CountGem();
  void CountPowerUp(bool on);

 private:
  void BeginPlay();
  void EndPlay();

  Metric* runsStarted_ = nullptr;
  Metric* deaths_ = nullptr;
  Metric* revives_ = nullptr;
  Metric* coins_ = nullptr;
  Metric* gems_ = nullptr;
  Metric* powerUps_ = nullptr;
  Metric* playFrameAllocations_ = nullptr;  // null when nothing is measured
  Metric* playFrames_ = nullptr;
  bool playing_ = false;
  double playStartedAt_ = 0.0;  // game seconds
};

}  // namespace zorvane
