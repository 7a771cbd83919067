#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/SceneObject.h"

namespace zorvane {

Bounds SpriteRenderer::WorldBounds() const {
  const SceneObject& object = Object();
  const Vec2 scale = object.WorldScale();
  const float w = std::fabs(size.x * scale.x);
  const float h = std::fabs(size.y * scale.y);
  // Extent of a rotated box: each half-axis projected onto x and y.
  const Vec2 ax = Rotate({w * 0.5f, 0.0f}, object.Rotation());
  const Vec2 ay = Rotate({0.0f, h * 0.5f}, object.Rotation());
  const float halfX = std::fabs(ax.x) + std::fabs(ay.x);
  const float halfY = std::fabs(ax.y) + std::fabs(ay.y);
  return {object.Position().XY(), {halfX * 2.0f, halfY * 2.0f}};
}

}  // namespace zorvane
