#include "track/SpringObstacle.h"

#include <algorithm>

#include "game/Tags.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "track/ShapeObstacle.h"

namespace zorvane {
namespace {

// The controller of the figure a zone belongs to: on the collider's own
// object, or on the body it is part of.
PlayerController* ControllerOf(Collider& other) {
  if (auto* controller = other.Object().GetComponent<PlayerController>()) return controller;
  Rigidbody* body = other.AttachedRigidbody();
  return body != nullptr ? body->Object().GetComponent<PlayerController>() : nullptr;
}

}  // namespace

void SpringObstacle::OnFrame() {
  if (spikes != nullptr && shapeObstacle != nullptr) spikes->SetActive(!shapeObstacle->matchObstacle);
  if (!jump) return;
  lerp += kGrowthRate * Rt().GetTime().DeltaTime();
  SetSpringHeight(kSpringHeight * std::clamp(lerp, 0.0f, 1.0f));
}

void SpringObstacle::OnZoneEnter(Collider& other) {
  if (shapeObstacle == nullptr || !other.Object().CompareTag(Tag::kPlayer)) return;
  // Judged as the gate judges the same entry, not by its last comparison:
  // that one is stale for up to a second after multiform starts, and a pad
  // that let the figure through without launching it would drop it into
  // what the pad is there to clear.
  if (!shapeObstacle->Passes(PlayerController::shapeNumber)) return;
  if (PlayerController* player = ControllerOf(other)) StartSequence(Jump(*player));
}

void SpringObstacle::OnDisabled() {
  lerp = 0.0f;
  jump = false;
  SetSpringHeight(0.0f);
}

Sequence SpringObstacle::Jump(PlayerController& player) {
  co_await WaitGameSeconds(kLaunchDelay);
  jump = true;
  // A figure that died meanwhile is back in the pool; launching it then
  // would hand it the launch velocity to come back with at the revive.
  if (player.IsActiveAndEnabled()) player.TransitionToState(player.SpringState);
}

void SpringObstacle::SetSpringHeight(float height) {
  if (spring == nullptr) return;
  const Vec2 scale = spring->LocalScale();
  spring->SetLocalScale({scale.x, height});
}

}  // namespace zorvane
