#pragma once
// Inside a floor zone: the running speed is imposed, and a left-half tap
// gives one lower jump, re-armed only by landing on "Ground" that lies below
// the figure (object origins compared); there is no air jump. Leaving the
// floor zone runs on.
#include "player/BaseStatePlayer.h"

namespace zorvane {

class Rigidbody;

class OnFloorState final : public BaseStatePlayer {
 public:
  // Vertical velocity of the jump inside a floor zone, world units per second.
  static constexpr float kFloorJumpVelocity = 7.058823f;

  Rigidbody* rb = nullptr;
  // A jump is to be applied at the next physics step.
  bool jump = false;
  // Jumps used since the last landing: 0 allows the next one.
  int jumpCounter = 0;

  void EnterToState(PlayerController& player) override;
  void Tick(PlayerController& player) override;
  // Velocity = (running speed, current vertical velocity), then a pending
  // jump sets the vertical velocity to kFloorJumpVelocity.
  void PhysicsTick(PlayerController& player) override;
  void OnContact(PlayerController& player, const Contact& contact) override;
  void OnZoneEnter(PlayerController& player, Collider& zone) override;
  void OnZoneExit(PlayerController& player, Collider& zone) override;

 private:
  // The step that applied the jump: its ground contact is the ground being
  // left, which must not re-arm the jump.
  bool takeoffStep_ = false;
};

}  // namespace zorvane
