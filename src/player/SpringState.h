#pragma once
// Launched by a spring pad (which makes this state current from outside,
// from whatever state was current). The launch then follows gravity with no
// running speed imposed; landing on "Ground" runs on. Entering shows the
// sprite, which ends a revive blink.
#include "platform/Math.h"
#include "player/BaseStatePlayer.h"

namespace zorvane {

class SpringState final : public BaseStatePlayer {
 public:
  // World units per second.
  static constexpr Vec2 kLaunchVelocity{10.0f, 20.0f};

  void EnterToState(PlayerController& player) override;
  void Tick(PlayerController& player) override;
  void PhysicsTick(PlayerController& player) override;
  void OnContact(PlayerController& player, const Contact& contact) override;
  void OnZoneEnter(PlayerController& player, Collider& zone) override;
  void OnZoneExit(PlayerController& player, Collider& zone) override;

 private:
  // Physics steps since the launch. The engine collides before it moves the
  // body, so a ground contact of the first step is the pad's ground being
  // left, not a landing.
  int stepsSinceLaunch_ = 0;
};

}  // namespace zorvane
