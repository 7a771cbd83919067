/*
 * Imposes the running speed on every physics step and adds a jump that Tick requests through a
 * flag. jumpCounter blocks further taps until OnContact accepts a landing, and leaving the floor
 * zone hands over to RunState.
 */
#include "player/OnFloorState.h"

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

void OnFloorState::EnterToState(PlayerController& player) {
  rb = player.GetRb();
  jump = false;
  takeoffStep_ = false;
  // Entry arms the jump without a landing, even when the figure arrives in mid-air.
  jumpCounter = 0;
}

void OnFloorState::Tick(PlayerController& player) {
  if (jumpCounter != 0 || !PlayerTaps::JumpTap(player.Rt())) return;
  jump = true;
  EventBroker::CallQuest(QuestKey::kJumps, 1);
  EventBroker::CallPlaySound(SoundId::kJump);
  jumpCounter += 1;
}

void OnFloorState::PhysicsTick(PlayerController& player) {
  takeoffStep_ = jump;
  if (rb == nullptr) {
    // Without a body the request is dropped, so it cannot fire at a later step.
    jump = false;
    return;
  }
  rb->SetVelocity({player.GetSpeed(), rb->Velocity().y});
  if (!jump) return;
  jump = false;
  rb->SetVelocity({rb->Velocity().x, kFloorJumpVelocity});
}

void OnFloorState::OnContact(PlayerController& player, const Contact& contact) {
  if (takeoffStep_ || contact.otherObject == nullptr) return;
  const SceneObject& other = *contact.otherObject;
  // Ground at y 0 under a figure at y 1 re-arms the jump; ground level with the figure's origin or
  // above it does not.
  if (other.CompareTag(Tag::kGround) && other.Position().y < player.Object().Position().y) jumpCounter = 0;
}

void OnFloorState::OnZoneEnter(PlayerController& /*player*/, Collider& /*zone*/) {}

void OnFloorState::OnZoneExit(PlayerController& player, Collider& zone) {
  if (zone.Object().CompareTag(Tag::kFloor)) player.TransitionToState(player.RunState);
}

}  // namespace zorvane
