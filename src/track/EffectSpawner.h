#pragma once
// Spawns pooled effects for spawnEffect (handler added in OnEnabled, removed
// in OnDisabled): at the given world position, or, for the zero vector,
// where the screen was last pressed. Lives in the menu scene, whose pool
// holds the coin and gem sparkles (MenuPoolId).
//
// The last press is any press of the primary pointer, also one a UI control
// took: the shop's buttons ask for a sparkle where they were tapped. A
// button clicks before the frame updates run, so SpawnEffect looks at the
// current frame's press itself rather than relying on OnFrame having seen it.
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class Camera;

class EffectSpawner : public Component {
 public:
  // Positions closer than this to (0, 0), world units, mean the last press.
  static constexpr float kZeroTolerance = 0.00001f;

  // The main camera, for turning screen pixels into world units; looked up
  // when created and again while missing (the scene's camera may be enabled
  // after this component).
  Camera* m_cam = nullptr;
  // World position of the last press; (0, 0) before the first.
  Vec2 mousePos{};

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  // Handler of spawnEffect: spawns poolNumber from Pool::instance at
  // (position.x, position.y, 0), or at the last press for (0, 0). Nothing
  // without a pool.
  void SpawnEffect(int poolNumber, Vec2 position);

 private:
  // Takes this frame's press, if any, into mousePos.
  void TrackPointer();
};

}  // namespace zorvane
