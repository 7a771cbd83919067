#pragma once
// A collider's geometry as the physics engine takes it: a circle, or a
// convex polygon of at most kMaxPoints corners in counter-clockwise order,
// or nothing. Geometry too small or too flat to simulate (a zero scale, a
// polygon whose points are nearly all in one place or on one line) makes no
// shape; such a collider stays out of the world until it grows again.
#include <array>
#include <cstdint>
#include <span>

#include "platform/Math.h"
#include "platform/physics/WorldBounds.h"

namespace zorvane {

struct ColliderShape {
  static constexpr int kMaxPoints = 8;
  // Points closer than this are one point; thinner shapes are no shape.
  static constexpr float kMinFeature = 0.005f;  // world units

  enum class Kind : std::uint8_t { kNone, kCircle, kPolygon };

  Kind kind = Kind::kNone;
  Vec2 center{};
  float radius = 0.0f;
  std::array<Vec2, kMaxPoints> points{};
  int count = 0;

  bool operator==(const ColliderShape&) const = default;
  bool Usable() const { return kind != Kind::kNone; }

  static ColliderShape Circle(Vec2 center, float radius);
  // The convex hull of up to kMaxPoints points, in any order; a concave
  // outline is filled in.
  static ColliderShape ConvexHull(std::span<const Vec2> corners);

  // Of the shape itself; a point at (0, 0) for no shape.
  WorldBounds Bounds() const;
};

}  // namespace zorvane
