/*
 * Times each appearance of a pooled object: switching it on restarts the timer, and passing
 * returnTime hands it to the pool, which switches it off.
 */
#include "game/AutoReturnToQueue.h"

#include "game/Pool.h"
#include "platform/Runtime.h"

namespace zorvane {

void AutoReturnToQueue::OnEnabled() {
  if (returnTime == 0.0f) returnTime = kDefaultReturnTime;
  returnTimer = 0.0f;
}

void AutoReturnToQueue::OnFrame() {
  returnTimer += Rt().GetTime().DeltaTime();
  if (returnTimer > returnTime && Pool::instance != nullptr) {
    Pool::instance->ReturnPooledObjectToQueue(poolID, &Object());
  }
}

}  // namespace zorvane
