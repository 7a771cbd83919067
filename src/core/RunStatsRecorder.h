#pragma once
// Counts the run's milestones into the runtime's metrics, for the run
// report: "runs_started" at every startGame, "deaths" at every
// askingToRevive. Put it in a track scene after the GameManager, so that the
// figure is already out when it hears startGame.
#include "platform/Component.h"

namespace zorvane {

class Metric;

class RunStatsRecorder : public Component {
 public:
  static constexpr char kRunsStarted[] = "runs_started";
  static constexpr char kDeaths[] = "deaths";

  // Registers both metrics, so a report shows them even at 0.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Handlers of startGame and askingToRevive.
  void CountRunStarted();
  void CountDeath();

 private:
  Metric* runsStarted_ = nullptr;
  Metric* deaths_ = nullptr;
};

}  // namespace zorvane
