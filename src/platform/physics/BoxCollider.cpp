/*
 * Builds the rectangle from its four corners, each passed through the frame.
 */
#include "platform/physics/BoxCollider.h"

#include <array>

namespace zorvane {

ColliderShape BoxCollider::MakeShape(const ShapeFrame& frame) const {
  const Vec2 half = size_ * 0.5f;
  const Vec2 c = Offset();
  const std::array<Vec2, 4> corners = {
      frame.Apply({c.x - half.x, c.y - half.y}), frame.Apply({c.x + half.x, c.y - half.y}),
      frame.Apply({c.x + half.x, c.y + half.y}), frame.Apply({c.x - half.x, c.y + half.y})};
  // A negative size only swaps corners, and the hull of the same four points is unchanged.
  return ColliderShape::ConvexHull(corners);
}

}  // namespace zorvane
