/*
 * Sets the launch velocity once on entry and then leaves the body alone until it lands on ground,
 * where running takes over. Hazards, gates and pickups still work in flight, because the
 * controller handles them before the state hears of a zone.
 */
#include "player/SpringState.h"

#include "game/Tags.h"
#include "platform/SceneObject.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"

namespace zorvane {
namespace {
constexpr int kLaunchSteps = 1;
}  // namespace

void SpringState::EnterToState(PlayerController& player) {
  stepsSinceLaunch_ = 0;
  if (Rigidbody* rb = player.GetRb()) rb->SetVelocity(kLaunchVelocity);
  player.ShowSprite();
}

void SpringState::Tick(PlayerController& /*player*/) {}

// The count stops at 2. After the first step it is 1 and ground contacts are still ignored; from
// the second step on it is 2 and they count as a landing.
void SpringState::PhysicsTick(PlayerController& /*player*/) {
  if (stepsSinceLaunch_ <= kLaunchSteps) ++stepsSinceLaunch_;
}

void SpringState::OnContact(PlayerController& player, const Contact& contact) {
  if (stepsSinceLaunch_ <= kLaunchSteps || contact.otherObject == nullptr) return;
  if (!contact.otherObject->CompareTag(Tag::kGround)) return;
  player.ShowSprite();
  player.TransitionToState(player.RunState);
}

void SpringState::OnZoneEnter(PlayerController& /*player*/, Collider& /*zone*/) {}

void SpringState::OnZoneExit(PlayerController& /*player*/, Collider& /*zone*/) {}

}  // namespace zorvane
