/*
 * Counts game time and unlocks a shape when the count passes the mark. The askingToRevive and
 * revive handlers only switch counting off and on, so the time counted so far is kept. An unlock
 * raises the shared shapeCount, tells the listeners and clears the timer.
 */
#include "track/DifficultyController.h"

#include "core/EventBroker.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

constexpr std::string_view kUnlockMessage = "Shape Unlocked!!!";
constexpr float kUnlockMessageWait = 2.0f;  // real seconds on screen
constexpr int kUnlockMessageSize = 45;
constexpr int kUnlockMessageColor = 1;
constexpr bool kUnlockMessageBackground = false;

}  // namespace

void DifficultyController::OnEnabled() {
  EventBroker::askingToRevive.Add(this, &DifficultyController::PauseTimer);
  EventBroker::revive.Add(this, &DifficultyController::StartTimer);
  counting = true;
  EventBroker::shapeCount = kFirstShapeCount;
}

void DifficultyController::OnDisabled() {
  EventBroker::askingToRevive.Remove(this, &DifficultyController::PauseTimer);
  EventBroker::revive.Remove(this, &DifficultyController::StartTimer);
}

void DifficultyController::OnFirstFrame() { EventBroker::CallChangeShape(); }

void DifficultyController::OnFrame() {
  if (counting) diffTimer += Rt().GetTime().DeltaTime();
  if (diffTimer <= changeDifficultyTime) return;
  // Once every shape is in play the timer is left to run on unread.
  if (EventBroker::shapeCount >= kLastShapeCount) return;
  UnlockNextShape();
}

void DifficultyController::PauseTimer() { counting = false; }

void DifficultyController::StartTimer() { counting = true; }

void DifficultyController::UnlockNextShape() {
  // Raised before the event, so a changeShape handler that reads shapeCount finds the new number.
  ++EventBroker::shapeCount;
  EventBroker::CallChangeShape();
  EventBroker::CallMessage(kUnlockMessage, kUnlockMessageWait, kUnlockMessageSize, kUnlockMessageColor,
                           kUnlockMessageBackground);
  // Makes the next unlock wait the full 30 seconds again; going from 1 to 5 takes four unlocks, a
  // little over 120 counted seconds.
  diffTimer = 0.0f;
}

}  // namespace zorvane
