#pragma once
// An axis-aligned box in world units (y up), as colliders report their
// extent.
#include "platform/Math.h"

namespace zorvane {

struct WorldBounds {
  Vec2 min{};
  Vec2 max{};

  constexpr bool operator==(const WorldBounds&) const = default;
  constexpr Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  constexpr Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
  // Edges count as inside.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

}  // namespace zorvane
