#pragma once
// An axis-aligned box in world units.
#include "platform/Math.h"

namespace zorvane {

struct Bounds {
  Vec2 center;
  Vec2 size;

  constexpr bool operator==(const Bounds&) const = default;
  constexpr Vec2 Min() const { return {center.x - size.x * 0.5f, center.y - size.y * 0.5f}; }
  constexpr Vec2 Max() const { return {center.x + size.x * 0.5f, center.y + size.y * 0.5f}; }
};

}  // namespace zorvane
