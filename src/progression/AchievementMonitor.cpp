/*
 * Turns achievement events into stored counters and hands the handler role from one scene's
 * monitor to the next. OnCreated settles which monitor lives on, the enable and disable hooks tie
 * it to the broker, and both the destroy hook and the destructor clear the shared pointer.
 */
#include "progression/AchievementMonitor.h"

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"

namespace zorvane {

AchievementMonitor::~AchievementMonitor() {
  if (instance == this) instance = nullptr;
}

void AchievementMonitor::OnCreated() {
  const bool firstOfProcess = instance == nullptr;
  // Whether the old monitor's cleanup runs before or after the assignment below, instance ends up
  // as this one, since cleanup clears the pointer only while it still names the monitor going
  // away.
  if (instance != nullptr && instance != this && !instance->Object().IsDestroyed()) {
    Rt().Destroy(instance->Object());
  }
  instance = this;
  Object().KeepAcrossSceneLoads();
  if (!firstOfProcess) return;
  PreferenceStore& store = *Rt().Services().store;
  StoreTransaction warm(store);
  for (std::string_view id : AchievementId::kAll) store.AddInt(id, 0);
}

void AchievementMonitor::OnEnabled() {
  EventBroker::increaseAchievementCounter.Add(this, &AchievementMonitor::IncreaseAchievementCounter);
}

void AchievementMonitor::OnDisabled() {
  EventBroker::increaseAchievementCounter.Remove(this, &AchievementMonitor::IncreaseAchievementCounter);
}

void AchievementMonitor::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void AchievementMonitor::IncreaseAchievementCounter(std::string_view achievementID, int increase) {
  Rt().Services().store->AddInt(achievementID, increase);
}

}  // namespace zorvane
