#include "core/RunStatsRecorder.h"

#include "core/EventBroker.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"

namespace zorvane {

void RunStatsRecorder::OnCreated() {
  runsStarted_ = &Rt().GetMetrics().Get(kRunsStarted);
  deaths_ = &Rt().GetMetrics().Get(kDeaths);
}

void RunStatsRecorder::OnEnabled() {
  EventBroker::startGame.Add(this, &RunStatsRecorder::CountRunStarted);
  EventBroker::askingToRevive.Add(this, &RunStatsRecorder::CountDeath);
}

void RunStatsRecorder::OnDisabled() {
  EventBroker::startGame.Remove(this, &RunStatsRecorder::CountRunStarted);
  EventBroker::askingToRevive.Remove(this, &RunStatsRecorder::CountDeath);
}

void RunStatsRecorder::CountRunStarted() { runsStarted_->Add(); }

void RunStatsRecorder::CountDeath() { deaths_->Add(); }

}  // namespace zorvane
