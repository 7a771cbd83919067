/*
 * Moves a run's totals between memory, the checkpoint keys and the lasting totals. Save both pays
 * a run out and zeroes its checkpoint, and CreditLeftCheckpoint sends what it reads through that
 * same path, so a second call finds only zeros and pays nothing.
 */
#include "hud/RunSave.h"

#include <algorithm>

#include "game/SaveKeys.h"
#include "hud/StoredCurrency.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"

namespace zorvane {
namespace {

void WriteCheckpoint(PreferenceStore& store, const RunTotals& run) {
  store.SetInt(RunSave::kCheckpointCoins, run.coins);
  store.SetInt(RunSave::kCheckpointGems, run.gems);
  store.SetInt(RunSave::kCheckpointScore, run.score);
}

}  // namespace

bool RunSave::Save(PreferenceStore& store, const RunTotals& run) {
  StoreTransaction save(store);
  // Compared before anything is written, and strictly: with 300 stored, a run of 300 is no new
  // best and leaves both high score keys as they were.
  const bool best = StoredCurrency::Read(store, SaveKeys::kHighscore) < run.score;
  if (best) {
    store.SetInt(SaveKeys::kHighscore, run.score);
    store.SetInt(SaveKeys::kSubmitHighscore, 1);
  }
  StoredCurrency::Add(store, SaveKeys::kCoins, run.coins);
  StoredCurrency::Add(store, SaveKeys::kGems, run.gems);
  WriteCheckpoint(store, RunTotals{});
  return best;
}

void RunSave::Checkpoint(PreferenceStore& store, const RunTotals& run) {
  StoreTransaction checkpoint(store);
  WriteCheckpoint(store, run);
}

std::optional<RunTotals> RunSave::CreditLeftCheckpoint(PreferenceStore& store) {
  // Negative parts can only come from outside the game and credit nothing.
  const RunTotals left{std::max(store.GetInt(kCheckpointCoins), 0),
                       std::max(store.GetInt(kCheckpointGems), 0),
                       std::max(store.GetInt(kCheckpointScore), 0)};
  if (left == RunTotals{}) return std::nullopt;
  Save(store, left);
  return left;
}

}  // namespace zorvane
