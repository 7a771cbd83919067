/*
 * Turns event hub raises into metric counters and measures heap allocations during play. Raises of
 * startGame and revive open a stretch of play; askingToRevive, saveStats or disabling the
 * component closes it. Within a stretch, OnFrame first waits out a warm-up, then starts the
 * allocation meter and counts the frames it covers. The counters must have been fetched at
 * creation before any handler runs, since the handlers use them unchecked.
 */
#include "core/RunStatsRecorder.h"

#include "core/EventBroker.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"

namespace zorvane {

void RunStatsRecorder::OnCreated() {
  Metrics& metrics = Rt().GetMetrics();
  runsStarted_ = &metrics.Get(kRunsStarted);
  deaths_ = &metrics.Get(kDeaths);
  revives_ = &metrics.Get(kRevives);
  coins_ = &metrics.Get(kCoinsCollected);
  gems_ = &metrics.Get(kGemsCollected);
  powerUps_ = &metrics.Get(kPowerUpsCollected);
  // Both pointers are set together or stay null, so testing playFrameAllocations_ alone also
  // covers playFrames_.
  if (Rt().Allocations().Available()) {
    playFrameAllocations_ = &metrics.Get(kPlayFrameAllocations);
    playFrames_ = &metrics.Get(kPlayFrames);
  }
}

void RunStatsRecorder::OnEnabled() {
  EventBroker::startGame.Add(this, &RunStatsRecorder::CountRunStarted);
  EventBroker::revive.Add(this, &RunStatsRecorder::PlayResumed);
  EventBroker::askingToRevive.Add(this, &RunStatsRecorder::CountDeath);
  EventBroker::saveStats.Add(this, &RunStatsRecorder::RunLeft);
  EventBroker::collectCoin.Add(this, &RunStatsRecorder::CountCoin);
  EventBroker::collectGem.Add(this, &RunStatsRecorder::CountGem);
  EventBroker::poweUp01Collected.Add(this, &RunStatsRecorder::CountPowerUp);
  EventBroker::poweUp02Collected.Add(this, &RunStatsRecorder::CountPowerUp);
  EventBroker::poweUp03Collected.Add(this, &RunStatsRecorder::CountPowerUp);
}

void RunStatsRecorder::OnDisabled() {
  EventBroker::startGame.Remove(this, &RunStatsRecorder::CountRunStarted);
  EventBroker::revive.Remove(this, &RunStatsRecorder::PlayResumed);
  EventBroker::askingToRevive.Remove(this, &RunStatsRecorder::CountDeath);
  EventBroker::saveStats.Remove(this, &RunStatsRecorder::RunLeft);
  EventBroker::collectCoin.Remove(this, &RunStatsRecorder::CountCoin);
  EventBroker::collectGem.Remove(this, &RunStatsRecorder::CountGem);
  EventBroker::poweUp01Collected.Remove(this, &RunStatsRecorder::CountPowerUp);
  EventBroker::poweUp02Collected.Remove(this, &RunStatsRecorder::CountPowerUp);
  EventBroker::poweUp03Collected.Remove(this, &RunStatsRecorder::CountPowerUp);
  // Without this, a meter started during play would keep running after the component stops hearing
  // events.
  EndPlay();
}

void RunStatsRecorder::OnFrame() {
  if (!playing_ || playFrameAllocations_ == nullptr) return;
  AllocationMeter& meter = Rt().Allocations();
  // Running here means this frame has been counted from its start.
  if (meter.Running()) {
    playFrames_->Add();
  } else if (Rt().GetTime().GameTime() - playStartedAt_ >= kWarmupSeconds) {
    // The frame that starts the meter is not added to playFrames_; counting begins with the next
    // one that finds it running.
    meter.Start(*playFrameAllocations_);
  }
}

void RunStatsRecorder::CountRunStarted() {
  runsStarted_->Add();
  BeginPlay();
}

// GameManager's revive spawns the figure directly instead of raising startGame, so a revived run
// is not counted as started twice.
void RunStatsRecorder::PlayResumed() {
  revives_->Add();
  BeginPlay();
}

void RunStatsRecorder::CountDeath() {
  deaths_->Add();
  EndPlay();
}

void RunStatsRecorder::RunLeft() { EndPlay(); }

void RunStatsRecorder::CountCoin() { coins_->Add(); }

void RunStatsRecorder::CountGem() { gems_->Add(); }

void RunStatsRecorder::CountPowerUp(bool on) {
  // GameManager also sends false for the power-ups when a run is left, which is no pickup.
  if (on) powerUps_->Add();
}

void RunStatsRecorder::BeginPlay() {
  // Every start waits out a warm-up of its own.
  EndPlay();
  playing_ = true;
  playStartedAt_ = Rt().GetTime().GameTime();
}

void RunStatsRecorder::EndPlay() {
  // Must be tested before playing_ is cleared; a repeated call, such as saveStats after a death,
  // then does nothing.
  if (playing_ && playFrameAllocations_ != nullptr) Rt().Allocations().Stop();
  playing_ = false;
}

}  // namespace zorvane
