/*
 * Turns run events and frame time into the run's totals and hands them to RunSave. The handlers
 * change the coins, the gems and the counting flag, while OnFrame advances the distance before it
 * looks at the checkpoint, so a metre gained in a frame can go into that frame's checkpoint.
 * KeepCheckpoint stops once statsSaved is set; otherwise it would put totals already paid out back
 * over the zeros that Save left.
 */
#include "hud/ScoreManager.h"

#include "core/EventBroker.h"
#include "core/RunStatsRecorder.h"
#include "game/QuestKeys.h"
#include "game/SaveKeys.h"
#include "hud/RunSave.h"
#include "hud/StoredCurrency.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

void ShowNumber(Label* label, int value) {
  if (label != nullptr) label->SetNumber(value);
}

}  // namespace

// UpdateStats uses this pointer without a null check, so the lookup has to come before the first
// saveStats.
void ScoreManager::OnCreated() { runsSaved_ = &Rt().GetMetrics().Get(RunStatsRecorder::kRunsSaved); }

void ScoreManager::OnEnabled() {
  EventBroker::startGame.Add(this, &ScoreManager::StartCounting);
  EventBroker::revive.Add(this, &ScoreManager::StartCounting);
  EventBroker::askingToRevive.Add(this, &ScoreManager::PauseCounting);
  EventBroker::collectCoin.Add(this, &ScoreManager::CollectCoin);
  EventBroker::collectGem.Add(this, &ScoreManager::CollectGem);
  EventBroker::poweUp02Collected.Add(this, &ScoreManager::SetCoinMultiplier);
  EventBroker::saveStats.Add(this, &ScoreManager::StopCounting);
}

void ScoreManager::OnDisabled() {
  EventBroker::startGame.Remove(this, &ScoreManager::StartCounting);
  EventBroker::revive.Remove(this, &ScoreManager::StartCounting);
  EventBroker::askingToRevive.Remove(this, &ScoreManager::PauseCounting);
  EventBroker::collectCoin.Remove(this, &ScoreManager::CollectCoin);
  EventBroker::collectGem.Remove(this, &ScoreManager::CollectGem);
  EventBroker::poweUp02Collected.Remove(this, &ScoreManager::SetCoinMultiplier);
  EventBroker::saveStats.Remove(this, &ScoreManager::StopCounting);
}

void ScoreManager::OnFirstFrame() {
  ShowNumber(collectibleText, 0);
  ShowNumber(gemsText, 0);
  if (scoreText != nullptr) scoreText->SetText({});
}

void ScoreManager::OnFrame() {
  ScoreCounting(Rt().GetTime().DeltaTime());
  KeepCheckpoint(Rt().GetTime().RealDeltaTime());
}

void ScoreManager::KeepCheckpoint(float realSeconds) {
  checkpointTimer += realSeconds;
  // The timer runs on while the totals stand still, so the first change after a quiet second is
  // written in the frame that sees it.
  if (statsSaved || checkpointTimer < kCheckpointSeconds) return;
  const RunTotals now{coins, gems, score};
  if (now == checkpointed) return;
  RunSave::Checkpoint(*Rt().Services().store, now);
  checkpointed = now;
  checkpointTimer = 0.0f;
}

void ScoreManager::ScoreCounting(float gameSeconds) {
  if (!canCount) return;
  scoreTimer += gameSeconds;
  // With frames of 0.3 s the fourth one brings the timer to 1.2 and adds the metre; the extra 0.2
  // is lost in the reset below.
  if (scoreTimer <= kSecondsPerMetre) return;
  ++score;
  if (scoreText != nullptr) scoreText->SetNumber(score, kMetreSuffix);
  scoreTimer = 0.0f;
}

void ScoreManager::StartCounting() {
  canCount = true;
  // Made at once rather than on the first change: a key's first write takes
  // heap, which steady play must not.
  if (checkpointStarted) return;
  checkpointStarted = true;
  // Writes checkpointed, not the live totals, so that member and the store agree and
  // KeepCheckpoint still notices any difference.
  RunSave::Checkpoint(*Rt().Services().store, checkpointed);
}

void ScoreManager::PauseCounting() { canCount = false; }

void ScoreManager::CollectCoin() {
  const int collected = coinMultiplier + 1;
  coins = StoredCurrency::SaturatingAdd(coins, collected);
  ShowNumber(collectibleText, coins);
  EventBroker::CallQuest(QuestKey::kPickUpCoins, collected);
}

void ScoreManager::CollectGem() {
  gems = StoredCurrency::SaturatingAdd(gems, 1);
  ShowNumber(gemsText, gems);
}

void ScoreManager::SetCoinMultiplier(bool on) { coinMultiplier = on ? 1 : 0; }

void ScoreManager::StopCounting() { UpdateStats(); }

void ScoreManager::UpdateStats() {
  if (statsSaved) return;
  // Set before the save and the events below, so a nested call returns at once.
  statsSaved = true;
  runsSaved_->Add();
  if (!RunSave::Save(*Rt().Services().store, RunTotals{coins, gems, score})) return;
  for (int i = 0; i < kDistanceAchievementCount; ++i) {
    // A new best of 350 skips 500 and raises the achievements for 300 and 100.
    if (score >= kDistanceThresholds[i])
      EventBroker::CallIncreaseAchievementCounter(kDistanceAchievements[i], 1);
  }
}

}  // namespace zorvane
