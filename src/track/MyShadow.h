#pragma once
// Keeps a shadow on the surface below its object, smaller the higher the
// object is. The surface is measured with a ray kSurfaceRayLength world
// units straight down against the `shadowTarget` layers on the first frame
// and whenever a solid contact of the object begins or ends or it leaves a
// trigger zone; a miss keeps the height measured before. Every frame the
// shadow is placed at (object x, verticalPosition, its own z) and scaled to
// (s, s) with s = kScaleDistance / distance, clamped to 0..kMaxScale: scale 2
// up to 1 unit below, 1 at 2 units, 0.5 at 4.
//
// Between contact changes the height is not measured again, so the shadow
// stays at the last surface while the object flies over a step or a gap.
// The shadow object is a scene setting owned by the scene, normally a child
// of the object.
#include <cstdint>

#include "platform/Component.h"

namespace zorvane {

class SceneObject;

class MyShadow : public Component {
 public:
  static constexpr float kSurfaceRayLength = 40.0f;  // world units
  static constexpr float kScaleDistance = 2.0f;      // world units at which the scale is 1
  static constexpr float kMaxScale = 2.0f;

  SceneObject* shadow = nullptr;
  // Layer mask (PhysicsWorld::LayerBit) of what the shadow falls on.
  std::uint32_t shadowTarget = 0;
  // World units between the object and its shadow, this frame.
  float distance = 0.0f;
  // World y of the surface below, as last measured.
  float verticalPosition = 0.0f;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnZoneLeave(Collider& other) override;

  // kScaleDistance / distance within 0..kMaxScale; kMaxScale when the
  // shadow touches its object.
  static float ScaleAt(float distance);

 private:
  void MeasureSurface();
};

}  // namespace zorvane
