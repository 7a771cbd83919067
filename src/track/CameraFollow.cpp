/*
 * Steers the camera towards a goal at a fixed offset from the figure. StartReviveGame stores the
 * figure and that offset, and Goal takes the offset off again. Each late frame smooths the camera
 * towards the goal first and limits its height with Ceiling after.
 */
#include "track/CameraFollow.h"

#include <algorithm>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "player/PlayerController.h"
#include "track/SmoothDamp.h"

namespace zorvane {

void CameraFollow::OnEnabled() {
  EventBroker::startGame.Add(this, &CameraFollow::StartReviveGame);
  EventBroker::revive.Add(this, &CameraFollow::StartReviveGame);
  EventBroker::askingToRevive.Add(this, &CameraFollow::AskingToRevive);
}

void CameraFollow::OnDisabled() {
  EventBroker::startGame.Remove(this, &CameraFollow::StartReviveGame);
  EventBroker::revive.Remove(this, &CameraFollow::StartReviveGame);
  EventBroker::askingToRevive.Remove(this, &CameraFollow::AskingToRevive);
}

void CameraFollow::StartReviveGame() {
  const PlayerController* figure = Rt().FindActive<PlayerController>();
  target = figure != nullptr ? &figure->Object() : nullptr;
  if (target != nullptr) {
    const Vec3 camera = Object().Position();
    const Vec3 followed = target->Position();
    // With the camera at x 5 and the figure at x 2 this is -3, and Goal gives 2 - (-3) = 5, so
    // following begins without a jump.
    offset = Vec3{followed.x - camera.x, followed.y - camera.y, 0.0f};
  }
  gameIsRunning = true;
}

void CameraFollow::AskingToRevive() { gameIsRunning = false; }

Vec3 CameraFollow::Goal() const {
  const Vec3 followed = target->Position();
  return Vec3{followed.x, followed.y, kDepth} - offset;
}

void CameraFollow::OnLateFrame() {
  if (!gameIsRunning || target == nullptr) return;
  const float dt = Rt().GetTime().DeltaTime();
  movement = SmoothDamp(Object().Position(), Goal(), velocity, kSmoothTime, dt);
  // The inner max keeps the upper bound from dropping below kFloor, as std::clamp is undefined
  // with reversed bounds.
  movement.y = std::clamp(movement.y, kFloor, std::max(kFloor, Ceiling(dt)));
  Object().SetPosition(movement);
}

float CameraFollow::Ceiling(float dt) {
  if (doubleJump) {
    // Held at 0 so that the fall starts from the top: with wantedVerticalClamp 8 and 0.25 seconds
    // counted, the ceiling is 6.
    lerp = 0.0f;
    return wantedVerticalClamp;
  }
  if (maxClamp != wantedVerticalClamp) {
    lerp += dt;
    maxClamp = wantedVerticalClamp * (1.0f - std::min(lerp, 1.0f));
  }
  return maxClamp;
}

}  // namespace zorvane
