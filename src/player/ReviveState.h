#pragma once
// The protection after a spawn, a revive or the end of the multiform
// power-up: the figure runs on and blinks, and the controller ignores hazards
// and shape gates while this state is current. It ends after kProtectionSeconds,
// or earlier with a jump on a left-half tap once kEarliestJumpSeconds have
// passed. Floor zones met meanwhile do not apply their rules until it ends:
// then every zone the figure is still inside is judged as if just entered.
// All times are game seconds.
#include "player/BaseStatePlayer.h"

namespace zorvane {

class Rigidbody;

class ReviveState final : public BaseStatePlayer {
 public:
  static constexpr float kProtectionSeconds = 3.0f;
  static constexpr float kEarliestJumpSeconds = 0.2f;
  // The sprite toggles on the first frame after more than this has passed.
  static constexpr float kBlinkSeconds = 0.3f;

  Rigidbody* rb = nullptr;
  // Game seconds since entry.
  float reviveTimer = 0.0f;
  // Game seconds since the last blink.
  float flickeringTimer = 0.0f;

  void EnterToState(PlayerController& player) override;
  // Protection timer, then the jump tap, then the blink, in that order: the
  // protection running out and a tap in one frame go through RunState into
  // JumpState.
  void Tick(PlayerController& player) override;
  // Velocity = (running speed, current vertical velocity).
  void PhysicsTick(PlayerController& player) override;
  void OnContact(PlayerController& player, const Contact& contact) override;
  void OnZoneEnter(PlayerController& player, Collider& zone) override;
  void OnZoneExit(PlayerController& player, Collider& zone) override;

  // Shows the sprite and goes to state; the blink still called in this frame
  // cannot hide it again.
  void ExitFromReviveState(PlayerController& player, BaseStatePlayer& state);
  // Toggles the sprite once more than kBlinkSeconds have passed since the
  // last toggle.
  void Flickering(PlayerController& player);
};

}  // namespace zorvane
