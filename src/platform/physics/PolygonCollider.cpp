/*
 * Keeps the corners unscaled and in the order given. MakeShape maps them afresh for each frame and
 * leaves sorting, welding and flat outlines to ConvexHull.
 */
#include "platform/physics/PolygonCollider.h"

#include <algorithm>

namespace zorvane {

PolygonCollider::PolygonCollider() {
  // The unit square, like a fresh BoxCollider, until the scene sets points.
  const std::array<Vec2, 4> square = {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f},
                                      Vec2{-0.5f, 0.5f}};
  SetPoints(square);
}

bool PolygonCollider::SetPoints(std::span<const Vec2> points) {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(kMaxPoints)) return false;
  std::copy(points.begin(), points.end(), points_.begin());
  // Entries past count_ may be left over from a longer outline, so loops must stop at count_.
  count_ = static_cast<int>(points.size());
  GeometryChanged();
  return true;
}

ColliderShape PolygonCollider::MakeShape(const ShapeFrame& frame) const {
  std::array<Vec2, kMaxPoints> corners{};
  // The offset goes in before the frame, so it is mapped with the corners.
  for (int i = 0; i < count_; ++i) corners[i] = frame.Apply(points_[i] + Offset());
  return ColliderShape::ConvexHull({corners.data(), static_cast<std::size_t>(count_)});
}

}  // namespace zorvane
