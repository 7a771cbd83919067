#include "player/ReviveState.h"

#include "core/EventBroker.h"
#include "game/QuestKeys.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "player/PlayerTaps.h"

namespace zorvane {
namespace {
// Far enough below 0 that no frame's time can bring the blink timer past
// kBlinkSeconds again in the frame that ends the protection.
constexpr float kBlinkTimerAfterExit = -100.0f;
}  // namespace

void ReviveState::EnterToState(PlayerController& player) {
  rb = player.GetRb();
  reviveTimer = 0.0f;
  flickeringTimer = 0.0f;
}

void ReviveState::Tick(PlayerController& player) {
  Runtime& rt = player.Rt();
  reviveTimer += rt.GetTime().DeltaTime();
  if (reviveTimer > kProtectionSeconds) ExitFromReviveState(player, player.RunState);
  if (reviveTimer > kEarliestJumpSeconds && PlayerTaps::JumpTap(rt)) {
    EventBroker::CallQuest(QuestKey::kJumps, 1);
    ExitFromReviveState(player, player.JumpState);
  }
  Flickering(player);
  // What the protection let pass (a hazard, a gate, a floor zone's low
  // ceiling) applies now, once, in the state the figure has left for.
  if (player.currentState != this) player.RejudgeTouchingZones();
}

void ReviveState::PhysicsTick(PlayerController& player) {
  if (rb == nullptr) return;
  rb->SetVelocity({player.GetSpeed(), rb->Velocity().y});
}

void ReviveState::OnContact(PlayerController& /*player*/, const Contact& /*contact*/) {}

void ReviveState::OnZoneEnter(PlayerController& /*player*/, Collider& /*zone*/) {}

void ReviveState::OnZoneExit(PlayerController& /*player*/, Collider& /*zone*/) {}

void ReviveState::ExitFromReviveState(PlayerController& player, BaseStatePlayer& state) {
  flickeringTimer = kBlinkTimerAfterExit;
  player.ShowSprite();
  player.TransitionToState(state);
}

void ReviveState::Flickering(PlayerController& player) {
  flickeringTimer += player.Rt().GetTime().DeltaTime();
  if (flickeringTimer <= kBlinkSeconds) return;
  player.ToggleSprite();
  flickeringTimer = 0.0f;
}

}  // namespace zorvane
