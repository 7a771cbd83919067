#pragma once
// Conversions between our types and Box2D's, for the physics sources only:
// this header includes Box2D and must stay out of every header game code
// sees.
#include <box2d/box2d.h>

#include "platform/Math.h"
#include "platform/physics/ColliderShape.h"

namespace zorvane {

class Collider;

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

inline Collider* ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

// Writes a usable shape into a Box2D shape of the matching type.
inline void WriteCircle(const ColliderShape& shape, b2CircleShape& out) {
  out.m_p = ToB2(shape.center);
  out.m_radius = shape.radius;
}

inline void WritePolygon(const ColliderShape& shape, b2PolygonShape& out) {
  b2Vec2 corners[ColliderShape::kMaxPoints];
  for (int i = 0; i < shape.count; ++i) corners[i] = ToB2(shape.points[i]);
  out.Set(corners, shape.count);
}

// Box2D welds points closer than half its linear slop and asserts on
// slivers; our shapes must never get that close.
static_assert(ColliderShape::kMinFeature >= b2_linearSlop);
static_assert(ColliderShape::kMaxPoints <= b2_maxPolygonVertices);

}  // namespace zorvane
