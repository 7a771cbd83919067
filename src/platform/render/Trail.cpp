/*
 * Keeps the trail's points in a ring, oldest at first_, so their times ascend from there;
 * OnLateFrame expires from the front before it records at the back.
 */
#include "platform/render/Trail.h"

#include "platform/Runtime.h"

namespace zorvane {

// Wraps past the array's end: with first_ 126, index 3 is slot 1.
const TrailPoint& Trail::Point(std::size_t index) const { return points_[(first_ + index) % kMaxPoints]; }

float Trail::Age(std::size_t index) const {
  return static_cast<float>(Rt().GetTime().GameTime() - Point(index).time);
}

void Trail::Clear() {
  first_ = 0;
  count_ = 0;
}

void Trail::OnLateFrame() {
  const double now = Rt().GetTime().GameTime();
  DropExpired(now);
  if (emitting) Record(Object().Position().XY(), now);
}

void Trail::DropExpired(double now) {
  while (count_ > 0 && now - Point(0).time > time) {
    first_ = (first_ + 1) % kMaxPoints;
    --count_;
  }
}

void Trail::Record(Vec2 position, double now) {
  // An empty trail records at once, whatever the distance.
  if (count_ > 0 && (position - Point(count_ - 1).position).Length() < minVertexDistance) return;
  if (count_ == kMaxPoints) {
    first_ = (first_ + 1) % kMaxPoints;
    --count_;
  }
  points_[(first_ + count_) % kMaxPoints] = {position, now};
  ++count_;
}

}  // namespace zorvane
