#pragma once
// Counts the achievements across all runs: the handler of
// increaseAchievementCounter adds the increase to the counter stored under
// the achievement id, in one step of the store (PreferenceStore::AddInt),
// so the counter stops at the 32-bit limit instead of wrapping. It is the
// only writer of the counters. Counters keep counting past their goal, also
// after the reward was claimed; an id the game does not name still gets
// its counter.
//
// One monitor at a time, for the process: every scene brings one, its
// object is kept across scene loads, and a newer monitor destroys the older
// one's object. Subscribes in OnEnabled, unsubscribes in OnDisabled. Build
// it before any other listener of the event (the achievements panel), so
// the count has gone up by the time they hear it.
//
// The first monitor of a process writes the ten counters once (adding 0),
// so that later additions during play reuse what the store set up for them
// instead of the heap.
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class AchievementMonitor : public Component {
 public:
  // The live monitor; cleared when it goes.
  static inline AchievementMonitor* instance = nullptr;

  ~AchievementMonitor() override;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void IncreaseAchievementCounter(std::string_view achievementID, int increase);
};

}  // namespace zorvane
