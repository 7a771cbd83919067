#pragma once
// A fading ribbon behind a moving object. After each frame's updates the
// trail records the object's position when it has moved far enough, and
// drops points older than `time` game seconds; the backend draws it from the
// oldest point through the newer ones to the object's current position, with
// colour and width running from the object (t = 0) to the tail (t = 1).
//
// Points live in a fixed ring of kMaxPoints: when it is full the oldest point
// gives way, so a trail never allocates. Switching the object on starts an
// empty trail, so a pooled copy moved while off draws no streak.
#include <array>
#include <cstddef>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/ColorGradient.h"

namespace zorvane {

struct TrailPoint {
  Vec2 position;
  double time = 0.0;  // game seconds since the runtime started
};

class Trail : public Component {
 public:
  static constexpr std::size_t kMaxPoints = 128;

  ColorGradient colorGradient;
  // While false no points are added; those recorded still fade out.
  bool emitting = true;
  float time = 0.5f;               // game seconds a point stays
  float minVertexDistance = 0.1f;  // world units moved before a new point
  float startWidth = 0.2f;         // world units, at the object
  float endWidth = 0.0f;           // world units, at the tail
  int sortingOrder = 0;

  std::size_t PointCount() const { return count_; }
  // 0 is the oldest point.
  const TrailPoint& Point(std::size_t index) const;
  // Game seconds since the point was recorded.
  float Age(std::size_t index) const;
  void Clear();

  void OnEnabled() override { Clear(); }
  void OnLateFrame() override;

 private:
  void DropExpired(double now);
  void Record(Vec2 position, double now);

  std::array<TrailPoint, kMaxPoints> points_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace zorvane
