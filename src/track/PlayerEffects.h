#pragma once
// On the player's figure: colours its trail, shape-switch particles and dust
// for the running track theme, and every frame tells whether the figure is
// on the ground: a ray kGroundRayLength world units straight down from the
// figure's position against the `ground` layers. On the ground the trail
// stops emitting and the dust trail is switched on; in the air the other
// way round.
//
// Colours are picked once, when the copy is created (OnCreated), by level
// index = active scene - 2 (scene 2 is level 0). An index that has no entry
// in a list, as in the menu or a theme added without colours, takes the
// list's entry 0; an empty list leaves that colour as built.
//
// Globals: writes grounded every frame while the figure is switched on; the
// player controller reads it in its physics step to roll the visible body.
// The trail, particle systems and dust trail are scene settings, owned by
// the scene (normally the figure's own components and child).
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/ColorGradient.h"

namespace zorvane {

class ParticleSystem;
class SceneObject;
class Trail;

class PlayerEffects : public Component {
 public:
  // World units below the figure's position that still count as ground: a
  // figure of radius 0.5 resting on the ground is found, one a little up in
  // a jump is not.
  static constexpr float kGroundRayLength = 0.6f;

  Trail* trail = nullptr;
  // By level index.
  std::vector<ColorGradient> trailColors;
  ParticleSystem* shapeVFX = nullptr;
  // By level index.
  std::vector<Color> shapeVFXColors;
  SceneObject* dustTrail = nullptr;
  ParticleSystem* dust = nullptr;
  // By level index.
  std::vector<Color> dustColors;
  // Layer mask (PhysicsWorld::LayerBit) of what counts as ground.
  std::uint32_t ground = 0;

  // Whether the figure stands on the ground; see above.
  static inline bool grounded = false;

  // The level index of the active scene; negative outside the tracks.
  int LevelIndex() const;

  void OnCreated() override;
  void OnFrame() override;

 private:
  void ApplyThemeColors();
  void ShowGrounded(bool onGround);
};

}  // namespace zorvane
