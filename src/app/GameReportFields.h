#pragma once
// The game's fields of the run report, kept in the runtime's metrics for
// every launch (autoplay or not):
//   runs_started, deaths, revives, adverts_watched, adverts_closed,
//   runs_saved             registered here so a report shows them even before
//                          the first track (the track's RunStatsRecorder,
//                          the AdsManager and the ScoreManager count them)
//   best_distance_m        the best score of one run, in metres: the
//                          ScoreManager's count, revives included
//   gates_passed           collectGem raises: gates, spiked balls and spring
//                          pads passed in the matching shape
//   character              the character number the last run's figure uses
//   powerup_durations      the last run's power-up durations in seconds, in
//                          power-up order (magnet, coin doubler, multiform),
//                          as a list; [0, 0, 0] before any run
//   pool_copies_<id>       for each track pool ID 0..21, the most copies one
//                          track scene's pool has made of it: a number that
//                          stops rising once the pool has all it needs
//
// The app makes it once the runtime exists, before the first scene, and
// calls AfterFrame after every Runtime::Frame. It subscribes to startGame,
// loadLevel and collectGem when made and unsubscribes when destroyed. Names
// are registered when made; counting never touches the heap.
#include <array>

#include "game/PoolIds.h"

namespace zorvane {

class Metric;
class Runtime;
class ScoreManager;

class GameReportFields {
 public:
  static constexpr char kBestDistance[] = "best_distance_m";
  static constexpr char kGatesPassed[] = "gates_passed";
  static constexpr char kCharacter[] = "character";
  static constexpr char kPowerUpDurations[] = "powerup_durations";
  static constexpr char kPoolCopiesPrefix[] = "pool_copies_";

  explicit GameReportFields(Runtime& rt);
  ~GameReportFields();
  GameReportFields(const GameReportFields&) = delete;
  GameReportFields& operator=(const GameReportFields&) = delete;

  void AfterFrame();

  // Handlers of startGame, loadLevel and collectGem.
  void TrackStarted();
  void SceneLeaving(int level);
  void GatePassed();

 private:
  Runtime& rt_;
  // The running track's score counter, from startGame until it is left.
  const ScoreManager* score_ = nullptr;
  Metric* bestDistance_ = nullptr;
  Metric* gatesPassed_ = nullptr;
  Metric* character_ = nullptr;
  Metric* powerUpDurations_ = nullptr;
  std::array<Metric*, PoolId::kCount> poolCopies_{};
};

}  // namespace zorvane
