/*
 * Places a circle through the frame.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

ColliderShape CircleCollider::MakeShape(const ShapeFrame& frame) const {
  // Scale (2, -3) gives 3, so radius 0.5 becomes 1.5.
  const float scale = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
  return ColliderShape::Circle(frame.Apply(Offset()), std::fabs(radius_) * scale);
}

}  // namespace zorvane
