#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Twice the signed area of o-a-b; positive when b lies left of o->a.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether the middle point a bends the chain o->a->b to the left by more
// than kMinFeature: a nearly straight corner would be a sliver edge, which
// the engine rejects.
bool TurnsLeft(Vec2 o, Vec2 a, Vec2 b) {
  return Cross(o, a, b) > ColliderShape::kMinFeature * (b - o).Length();
}

int Weld(std::span<const Vec2> corners, std::array<Vec2, ColliderShape::kMaxPoints>& out) {
  constexpr float kWeld2 = ColliderShape::kMinFeature * ColliderShape::kMinFeature;
  int n = 0;
  for (Vec2 p : corners) {
    const bool duplicate = std::any_of(out.begin(), out.begin() + n, [&](Vec2 q) {
      const Vec2 d = p - q;
      return d.x * d.x + d.y * d.y < kWeld2;
    });
    if (!duplicate) out[n++] = p;
  }
  return n;
}

}  // namespace

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
  ColliderShape shape;
  if (!Finite(center) || !std::isfinite(radius) || radius < kMinFeature) return shape;
  shape.kind = Kind::kCircle;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::ConvexHull(std::span<const Vec2> corners) {
  ColliderShape shape;
  if (corners.size() < 3 || corners.size() > static_cast<std::size_t>(kMaxPoints)) return shape;
  if (!std::all_of(corners.begin(), corners.end(), Finite)) return shape;

  std::array<Vec2, kMaxPoints> sorted{};
  const int n = Weld(corners, sorted);
  if (n < 3) return shape;
  std::sort(sorted.begin(), sorted.begin() + n,
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });

  // Monotone chain: the lower hull left to right, then the upper hull back.
  std::array<Vec2, 2 * kMaxPoints> hull{};
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && !TurnsLeft(hull[k - 2], hull[k - 1], sorted[i])) --k;
    hull[k++] = sorted[i];
  }
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && !TurnsLeft(hull[k - 2], hull[k - 1], sorted[i])) --k;
    hull[k++] = sorted[i];
  }
  const int count = k - 1;  // the last point repeats the first
  if (count < 3) return shape;

  float twiceArea = 0.0f;
  for (int i = 0; i < count; ++i) twiceArea += Cross({}, hull[i], hull[(i + 1) % count]);
  if (twiceArea < 2.0f * kMinFeature * kMinFeature) return shape;

  shape.kind = Kind::kPolygon;
  shape.count = count;
  std::copy(hull.begin(), hull.begin() + count, shape.points.begin());
  return shape;
}

WorldBounds ColliderShape::Bounds() const {
  if (kind == Kind::kCircle)
    return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
  if (kind == Kind::kNone) return {};
  WorldBounds bounds{points[0], points[0]};
  for (int i = 1; i < count; ++i) {
    bounds.min = {std::min(bounds.min.x, points[i].x), std::min(bounds.min.y, points[i].y)};
    bounds.max = {std::max(bounds.max.x, points[i].x), std::max(bounds.max.y, points[i].y)};
  }
  return bounds;
}

}  // namespace zorvane
