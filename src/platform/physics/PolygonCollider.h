#pragma once
// A convex polygon collider of 3 to kMaxPoints corners in the object's local
// units (shifted by the collider's offset). The corners may come in any
// order; a concave outline is simulated as its convex hull.
#include <array>
#include <span>

#include "platform/physics/Collider.h"

namespace zorvane {

class PolygonCollider : public Collider {
 public:
  static constexpr int kMaxPoints = ColliderShape::kMaxPoints;

  PolygonCollider();

  std::span<const Vec2> Points() const { return {points_.data(), static_cast<std::size_t>(count_)}; }
  // False, and the points are left as they were, for fewer than 3 or more
  // than kMaxPoints corners.
  bool SetPoints(std::span<const Vec2> points);

 protected:
  ColliderShape MakeShape(const ShapeFrame& frame) const override;

 private:
  std::array<Vec2, kMaxPoints> points_{};
  int count_ = 0;
};

}  // namespace zorvane
