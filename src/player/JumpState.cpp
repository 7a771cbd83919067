/*
 * Carries a jump from the frame to the physics step through one flag: entry and the air-jump tap
 * raise it, and PhysicsTick spends it on the vertical velocity. jumpCounter allows one air jump
 * per entry. Ground contacts and floor zones then hand over to the next state.
 */
#include "player/JumpState.h"

#include "core/EventBroker.h"
#include "game/QuestKeys.h"
#include "game/SoundIds.h"
#include "game/Tags.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "player/PlayerTaps.h"

namespace zorvane {

void JumpState::EnterToState(PlayerController& player) {
  rb = player.GetRb();
  jump = true;
  takeoffStep_ = false;
  EventBroker::CallPlaySound(SoundId::kJump);
  jumpCounter = 0;
}

void JumpState::Tick(PlayerController& player) {
  if (jumpCounter != 0 || !PlayerTaps::JumpTap(player.Rt())) return;
  EventBroker::CallQuest(QuestKey::kJumps, 1);
  EventBroker::CallPlaySound(SoundId::kAirJump);
  jump = true;
  jumpCounter = 1;
}

void JumpState::PhysicsTick(PlayerController& player) {
  // Written on every step, so the step after a takeoff sets it back to false and ground contacts
  // count as landings again.
  takeoffStep_ = jump;
  if (!jump) return;
  jump = false;
  if (rb == nullptr) return;
  // The velocity is replaced, not added to, so an air jump rises equally fast from a climb or a
  // fall.
  rb->SetVelocity({rb->Velocity().x, player.GetJumpForce()});
}

void JumpState::OnContact(PlayerController& player, const Contact& contact) {
  if (takeoffStep_ || contact.otherObject == nullptr) return;
  if (contact.otherObject->CompareTag(Tag::kGround)) player.TransitionToState(player.RunState);
}

void JumpState::OnZoneEnter(PlayerController& player, Collider& zone) {
  if (zone.Object().CompareTag(Tag::kFloor)) player.TransitionToState(player.OnFloorState);
}

void JumpState::OnZoneExit(PlayerController& /*player*/, Collider& /*zone*/) {}

}  // namespace zorvane
