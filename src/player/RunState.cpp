/*
 * Keeps the figure at running speed until a tap or a floor zone hands it to another state. Only
 * the horizontal part of the velocity is replaced at each physics step, so gravity keeps acting on
 * the vertical part. Solid contacts and zones being left change nothing here.
 */
#include "player/RunState.h"

#include "core/EventBroker.h"
#include "game/QuestKeys.h"
#include "game/Tags.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "player/PlayerTaps.h"
#include "track/CameraFollow.h"

namespace zorvane {

void RunState::EnterToState(PlayerController& player) {
  rb = player.GetRb();
  CameraFollow::doubleJump = false;
}

void RunState::Tick(PlayerController& player) {
  Runtime& rt = player.Rt();
  if (!PlayerTaps::Tapped(rt)) return;
  EventBroker::CallQuest(QuestKey::kJumps, 1);
  if (PlayerTaps::JumpTap(rt)) player.TransitionToState(player.JumpState);
}

void RunState::PhysicsTick(PlayerController& player) {
  if (rb == nullptr) return;
  rb->SetVelocity({player.GetSpeed(), rb->Velocity().y});
}

void RunState::OnContact(PlayerController& /*player*/, const Contact& /*contact*/) {}

// Also reached when zones are judged again after the revive protection, so a figure already inside
// a floor zone still gets the floor rules.
void RunState::OnZoneEnter(PlayerController& player, Collider& zone) {
  if (zone.Object().CompareTag(Tag::kFloor)) player.TransitionToState(player.OnFloorState);
}

void RunState::OnZoneExit(PlayerController& /*player*/, Collider& /*zone*/) {}

}  // namespace zorvane
