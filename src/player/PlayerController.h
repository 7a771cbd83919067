#pragma once
// The component on the player's figure (pool ID 4). It owns the figure's
// shape and the shape switch, turns the hazards, shape gates and power-up
// pickups the figure enters into events, and drives the movement states: it
// keeps one of its five state objects current and forwards the frame, every
// physics step, every solid contact begun and every zone entered or left.
//
// Lifecycle: each switch-on (the pool spawning the figure, at the start of a
// run and after a revive) makes it `instance`, sets shape 0 and the revive
// state; its first frame picks the character's sprites. A death gives the
// figure back to the pool under pool ID 4, which switches it off.
//
// Globals: writes shapeNumber, horizontalVelocity and CameraFollow::doubleJump
// (every frame); reads PlayerEffects::grounded (every physics step) and
// EventBroker::shapeCount.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "player/JumpState.h"
#include "player/OnFloorState.h"
#include "player/ReviveState.h"
#include "player/RunState.h"
#include "player/SpringState.h"

namespace zorvane {

class Collider;
class ParticleSystem;
class Rigidbody;
class SceneObject;
class SpriteRenderer;

class PlayerController : public Component {
 public:
  // Sprite ids indexed by shape number (0 Square .. 5 Empty Octagon).
  // Sprite ids by shape number: the catalogue's own lists, not copies.
  using SpriteList = std::span<const std::string>;

  static constexpr float kSpeed = 6.0f;       // world units per second
  static constexpr float kJumpForce = 12.0f;  // world units per second, upwards
  // The figure counts as high (CameraFollow::doubleJump) above this world y.
  static constexpr float kHighAbove = 2.0f;
  // While multiform is on, the shape changes on the first frame after more
  // than this many game seconds.
  static constexpr float kMultiformSwitchSeconds = 1.0f;
  // The body rolls clockwise by this many degrees per world unit of speed
  // and game second while grounded: 600 degrees per second at speed 6.
  static constexpr float kRollDegreesPerSpeed = 100.0f;

  // The figure currently in play: the last one switched on; cleared when
  // that figure is destroyed with its scene.
  static inline PlayerController* instance = nullptr;

  // The figure's body; looked up on the first frame and by GetRb().
  Rigidbody* rb = nullptr;
  // Scene settings: the visible body (a child, rolled on the ground), the
  // particles played at every shape switch and the renderer of the shape.
  SceneObject* body = nullptr;
  ParticleSystem* shapeVFX = nullptr;
  SpriteRenderer* rend = nullptr;
  // The chosen character's list and its number, picked on the first frame.
  SpriteList sprites;
  int character = 0;
  // Scene settings: one list per character (0 .. 15 in "ChoosenPlayer"),
  // each with an entry per shape number.
  SpriteList player01, player02, player03, player04, player05, player06, player07, player08;
  SpriteList player09, player10, player11, player12, player13, player14, player15, player16;
  // The list of character 0..15: player01 .. player16.
  SpriteList& CharacterSprites(int character);
  const SpriteList& CharacterSprites(int character) const;
  // Fixed; not scene settings.
  const float speed = kSpeed;
  const float jumpForce = kJumpForce;
  // The figure's current shape number.
  static inline int shapeNumber = 0;
  // True while the multiform power-up is on.
  bool powerUp03Activated = false;
  // Game seconds gathered towards the next automatic switch under multiform;
  // kept from one multiform period to the next.
  float changeShapeTimer = 0.0f;

  BaseStatePlayer* currentState = nullptr;
  zorvane::ReviveState ReviveState;
  zorvane::RunState RunState;
  zorvane::JumpState JumpState;
  zorvane::OnFloorState OnFloorState;
  zorvane::SpringState SpringState;

  // 1 while the figure's horizontal velocity is not 0, else 0; written every
  // frame, read by the endless track.
  static inline float horizontalVelocity = 0.0f;

  ~PlayerController() override;

  // Looks the figure's rigid body up, keeps it in rb and returns it (null
  // only if the figure was built without one).
  Rigidbody* GetRb();
  float GetSpeed() const { return speed; }
  float GetJumpForce() const { return jumpForce; }
  // Makes state current, then enters it. States switch the same way; a
  // spring pad uses it with SpringState.
  void TransitionToState(BaseStatePlayer& state);
  // Handler of poweUp03Collected: the end of multiform gives the revive
  // state's protection.
  void PoverUp03Collected(bool collected);
  // A zone the figure entered: hazards ("Obstacle"), shape gates and the
  // three pickups. Hazards and gates are ignored in the revive state.
  void GlobalCollisions(Collider& zone);
  // Every frame: the automatic switch under multiform, else a right-half tap.
  void SwitchShape();
  // Picks the "ChoosenPlayer" character's list into sprites (character 0
  // for a stored value out of range) and shows its shape 0.
  void RenderFromStart();

  // Judges every zone the figure is inside as if it had just entered it:
  // the revive state's protection has ended, and a hazard, gate or floor
  // zone met under it must now apply. Stops once the figure dies.
  void RejudgeTouchingZones();

  // The shape sprite's visibility, as the revive blink and the spring use it.
  void ShowSprite();
  void ToggleSprite();

  // Zones the figure is inside at most at once; reserved, so steady play
  // does not touch the heap.
  static constexpr std::size_t kTouchingZonesReserved = 32;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Contact& contact) override;
  void OnZoneEnter(Collider& zone) override;
  void OnZoneLeave(Collider& zone) override;

 private:
  void NextShape();
  void ShowShape(int shape);
  void Die();
  void JudgeZone(Collider& zone);

  // Zones entered and not yet left; a switched-off figure hears no leave,
  // so the list starts afresh at each switch-on.
  std::vector<Collider*> touchingZones_;
};

}  // namespace zorvane
