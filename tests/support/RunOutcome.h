#pragma once
// Counts the gates passed and the deaths of a run while it is in scope, by
// listening to the hub like any other subscriber.
#include "core/EventBroker.h"

namespace zorvane::testing {

class RunOutcome {
 public:
  RunOutcome() {
    EventBroker::collectGem.Add(this, &RunOutcome::Gem);
    EventBroker::askingToRevive.Add(this, &RunOutcome::Death);
  }
  ~RunOutcome() {
    EventBroker::collectGem.Remove(this, &RunOutcome::Gem);
    EventBroker::askingToRevive.Remove(this, &RunOutcome::Death);
  }
  RunOutcome(const RunOutcome&) = delete;
  RunOutcome& operator=(const RunOutcome&) = delete;

  int gems = 0;
  int deaths = 0;

 private:
  void Gem() { ++gems; }
  void Death() { ++deaths; }
};

}  // namespace zorvane::testing
