#pragma once
// Running on the ground (or wherever the figure is: this state does not check
// for ground). Imposes the running speed, jumps on a left-half tap and enters
// the floor rules in a floor zone. Every tap at time scale 1 while running,
// left or right, counts one "Jumps" quest step.
#include "player/BaseStatePlayer.h"

namespace zorvane {

class Rigidbody;

class RunState final : public BaseStatePlayer {
 public:
  // The figure's body, looked up on entry.
  Rigidbody* rb = nullptr;

  // Clears CameraFollow::doubleJump.
  void EnterToState(PlayerController& player) override;
  void Tick(PlayerController& player) override;
  // Velocity = (running speed, current vertical velocity).
  void PhysicsTick(PlayerController& player) override;
  void OnContact(PlayerController& player, const Contact& contact) override;
  void OnZoneEnter(PlayerController& player, Collider& zone) override;
  void OnZoneExit(PlayerController& player, Collider& zone) override;
};

}  // namespace zorvane
