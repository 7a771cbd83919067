#pragma once
// What a run leaves in the store, each step one StoreTransaction so a crash
// or a kill can never split it:
//
//  - Checkpoint, while the run goes on: its totals so far under the
//    checkpoint keys (ScoreManager writes it at most once a second, only
//    when a total changed).
//  - Save, at the run's end: a score above the stored best becomes
//    "Highscore" with "SubmitHighscore" = 1, the run's coins and gems are
//    added to "Coins" and "Gems", and the checkpoint is cleared.
//  - CreditLeftCheckpoint, at the next launch: a checkpoint still there
//    belongs to a run the process did not live to end; it is saved as if
//    the run had ended then, once.
//
// Anything that ends a run (the score counter's saveStats, a quit) calls
// Save with the run's totals; it does not raise events.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvane {

class PreferenceStore;

struct RunTotals {
  std::int32_t coins = 0;
  std::int32_t gems = 0;
  std::int32_t score = 0;  // metres
  bool operator==(const RunTotals&) const = default;
};

class RunSave {
 public:
  RunSave() = delete;

  // The checkpoint; all 0 (or missing) when no run is in progress.
  static constexpr std::string_view kCheckpointCoins = "CheckpointCoins";
  static constexpr std::string_view kCheckpointGems = "CheckpointGems";
  static constexpr std::string_view kCheckpointScore = "CheckpointScore";

  // The run's end. Returns true when the score is a new best.
  static bool Save(PreferenceStore& store, const RunTotals& run);
  static void Checkpoint(PreferenceStore& store, const RunTotals& run);
  // Saves and clears a checkpoint left behind; returns what it credited, or
  // nothing when there was none.
  static std::optional<RunTotals> CreditLeftCheckpoint(PreferenceStore& store);
};

}  // namespace zorvane
