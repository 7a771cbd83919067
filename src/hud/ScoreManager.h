#pragma once
// The run's bookkeeper in a track scene: counts the distance (one metre per
// counted game second), the coins and the gems of the run, shows them on the
// gameplay HUD, applies the coin doubler, and at the run's end adds the run's
// coins and gems to the stored totals, records a new high score and raises
// the distance achievements.
//
// Event handlers (added in OnEnabled, removed in OnDisabled):
//   startGame, revive   StartCounting      askingToRevive   PauseCounting
//   collectCoin         CollectCoin        collectGem       CollectGem
//   poweUp02Collected   SetCoinMultiplier  saveStats        StopCounting
//
// One per track scene; a fresh one (all totals 0) comes with every load, so
// one instance is one run, revives included. The run's totals reach the
// store only through UpdateStats, and only once: a second saveStats in the
// same run (Restart and Menu both tapped before the scene changes) adds
// nothing more.
//
// The labels belong to the scene and are rewritten only when their number
// changes, within their reserved storage, so counting does not touch the heap.
#include <cstdint>
#include <string_view>

#include "game/AchievementIds.h"
#include "hud/RunSave.h"
#include "platform/Component.h"

namespace zorvane {

class Label;
class Metric;
class PreferenceStore;

class ScoreManager : public Component {
 public:
  // Counted game seconds per metre; a metre is added once the timer is
  // strictly past this.
  static constexpr float kSecondsPerMetre = 1.0f;
  static constexpr std::string_view kMetreSuffix = " m";
  // Real seconds between checkpoints of the run in progress, at the least.
  static constexpr float kCheckpointSeconds = 1.0f;
  // A new high score raises each of these it reaches, in this order.
  static constexpr int kDistanceAchievementCount = 3;
  static constexpr int kDistanceThresholds[kDistanceAchievementCount] = {500, 300, 100};
  static constexpr std::string_view kDistanceAchievements[kDistanceAchievementCount] = {
      AchievementId::k500mInSingleRun, AchievementId::k300mInSingleRun, AchievementId::k100mInSingleRun};

  // Scene settings, owned by the scene; each may be absent.
  Label* collectibleText = nullptr;  // the run's coins
  Label* gemsText = nullptr;         // the run's gems
  Label* scoreText = nullptr;        // the distance, "{0} m"; empty until the first metre

  // The run totals and the counting state.
  int coins = 0;
  int gems = 0;
  bool canCount = false;
  // Game seconds gathered towards the next metre.
  float scoreTimer = 0.0f;
  // Metres.
  int score = 0;
  // 1 while the coin doubler is on, else 0.
  int coinMultiplier = 0;
  // Set once UpdateStats has written the run's totals.
  bool statsSaved = false;
  // Real seconds since the last checkpoint, and what it holds.
  float checkpointTimer = 0.0f;
  RunTotals checkpointed;
  bool checkpointStarted = false;

  // Looks up the runs_saved metric of the run report.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // Writes "0" into the coin and gem labels and empties the distance label.
  void OnFirstFrame() override;
  // ScoreCounting with the frame's game seconds, then KeepCheckpoint.
  void OnFrame() override;

  // One frame of distance counting, given the frame's game seconds (the
  // platform gives at most 1/3 s per frame times the time scale). While
  // counting, adds the time; once the timer is strictly past one second, adds
  // one metre and starts the timer again from 0: the time past the mark is
  // dropped and a frame adds at most one metre.
  void ScoreCounting(float gameSeconds);

  // Writes the run's totals as its checkpoint (RunSave) once
  // kCheckpointSeconds of real time have passed since the last one and
  // a total has changed since, until the run is saved.
  void KeepCheckpoint(float realSeconds);

  void StartCounting();
  void PauseCounting();
  // Adds one coin, two with the doubler, and raises the "PickUpCoins" quest
  // with the same number.
  void CollectCoin();
  // Adds one gem; the doubler does not touch gems.
  void CollectGem();
  void SetCoinMultiplier(bool on);
  // Handler of saveStats: runs UpdateStats. Counting is left as it is, since
  // the scene is left right after.
  void StopCounting();
  // The run's end: RunSave::Save (one transaction: a score strictly above
  // the stored "Highscore" is stored with "SubmitHighscore" = 1, the run's
  // coins and gems are added to "Coins" and "Gems", the checkpoint is
  // cleared); a new best raises every distance achievement it reaches.
  // Does nothing on a second call. Each save counts once in the report's
  // runs_saved.
  void UpdateStats();

 private:
  Metric* runsSaved_ = nullptr;
};

}  // namespace zorvane
