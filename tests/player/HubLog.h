#pragma once
// The hub events the figure raises, in order, in a shared log:
// "playSound:3", "askingToRevive", "quest:Jumps:1", "poweUp01Collected:1",
// "increaseAchievementCounter:Collect Power-Ups:1", ... Test pool stand-ins
// Note into the same log, so one list shows the order of events and spawns.
#include <string>
#include <vector>

#include "support/HubRecorder.h"

namespace zorvane::testing {

using EventLog = std::vector<std::string>;

class HubLog : public HubRecorder {
 public:
  HubLog()
      : HubRecorder({"playSound", "askingToRevive", "vibrate", "changeShape", "poweUp01Collected",
                     "poweUp02Collected", "poweUp03Collected", "quest", "increaseAchievementCounter"}) {}
};

}  // namespace zorvane::testing
