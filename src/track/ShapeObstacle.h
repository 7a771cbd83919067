#pragma once
// A shape gate: shows one of the unlocked shapes (0..EventBroker::shapeCount)
// and lets the player's figure through only in that shape, or while the
// multiform power-up is on. A pass pays a gem and counts for quests and
// achievements; touching it in another shape ends the run. The spiked ball
// and the spring pad are gates too, dressed differently.
//
// The gate lives on an object whose trigger zone is tagged "ShapeObstacle",
// inside a pooled obstacle set: each switch-on (a spawn of the set) draws a
// new shape from Rt().GetRandom() and compares it with the figure's. The
// player controller calls Collision when the figure enters the zone outside
// its revive state; the gate does nothing on its own zone callbacks.
//
// The renderers, the sprite list and `vfx` are the scene's; the figure is
// the pool's.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class SceneObject;
class SpriteRenderer;

class ShapeObstacle : public Component {
 public:
  static constexpr int kShapeTotal = 6;
  // Game seconds the match effect shows before the gate draws a new shape.
  static constexpr float kMatchEffectSeconds = 1.0f;

  // The shape the gate shows and demands.
  int shapeNum = 0;
  // Scene settings: every renderer showing the gate's shape (up to
  // kShapeIcons; the rest null); one sprite id per shape number (kShapeTotal
  // entries, a list the scene keeps); the gate's own match effect, whose
  // position is also where the pooled match effect appears.
  static constexpr std::size_t kShapeIcons = 2;
  std::array<SpriteRenderer*, kShapeIcons> rend{};
  std::span<const std::string> shapes;
  SceneObject* vfx = nullptr;
  // From a pass until the match effect ends.
  bool match = false;
  // Game seconds since the pass.
  float vfxTimer = 0.0f;
  // True while multiform is on; written by the power-ups.
  static inline bool powerUp03Activated = false;
  // Whether the gate matched the figure at the last changeShape (or spawn).
  // Read by the spiked ball and the spring pad.
  bool matchObstacle = false;
  // Scene settings: the gate counts for the "Spikeball" or "MegaJump" quest.
  bool spikedBall = false;
  bool spring = false;

  // The figure, in shape shapeNumber, entered the zone. A wrong shape:
  // askingToRevive, the death effect (pool ID 15) at the figure, the figure
  // back to the pool (ID 4), sound 3 and a vibration, in that order. A match:
  // sound 4, the quests and achievement, collectGem and the match effect
  // (pool ID 17). Every entry counts.
  void Collision(int shapeNumber, SceneObject& player);
  // Handler of changeShape while enabled: refreshes matchObstacle.
  void CompareShape();
  // The judgement of Collision: whether a figure in this shape passes now.
  bool Passes(int shapeNumber) const;

  // Keeps room in changeShape for this gate from the moment it exists.
  void OnCreated() override;
  void OnDestroyed() override;
  // Draws the shape, subscribes and compares.
  void OnEnabled() override;
  // Unsubscribes; a match effect still showing ends with the appearance.
  void OnDisabled() override;
  // Shows the match effect for kMatchEffectSeconds, then draws a new shape.
  void OnFrame() override;

 private:
  void ChooseShape();
  void Die(SceneObject& player);
  void Pass();
  void ShowVfx(bool on);
};

}  // namespace zorvane
