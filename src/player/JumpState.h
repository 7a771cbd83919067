#pragma once
// In the air after a jump. Entering it is the jump from the ground (applied
// at the next physics step, with the jump sound); one more left-half tap in
// the air is the air jump. The horizontal velocity is left as the body has
// it. Landing on "Ground" runs on; a floor zone switches to the floor rules.
#include "player/BaseStatePlayer.h"

namespace zorvane {

class Rigidbody;

class JumpState final : public BaseStatePlayer {
 public:
  Rigidbody* rb = nullptr;
  // A jump is to be applied at the next physics step.
  bool jump = false;
  // Air jumps used since entry: 0 or 1.
  int jumpCounter = 0;

  void EnterToState(PlayerController& player) override;
  void Tick(PlayerController& player) override;
  // Applies a pending jump: vertical velocity = the controller's jump force.
  void PhysicsTick(PlayerController& player) override;
  void OnContact(PlayerController& player, const Contact& contact) override;
  void OnZoneEnter(PlayerController& player, Collider& zone) override;
  void OnZoneExit(PlayerController& player, Collider& zone) override;

 private:
  // The step that applied a jump: a ground contact it reports is the
  // ground being left (the engine collides before it moves the body), not
  // a landing.
  bool takeoffStep_ = false;
};

}  // namespace zorvane
