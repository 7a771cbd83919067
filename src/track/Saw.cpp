/*
 * Steps the blade towards one of two markers each frame and switches to the other marker on
 * arrival.
 */
#include "track/Saw.h"

#include "platform/Math.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace zorvane {
namespace {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 gap = to - from;
  const float distance = gap.Length();
  // Returning `to` itself prevents overshoot: from 0 to 10 in steps of 4 gives 4, 8, then 10.
  if (distance <= maxStep || distance == 0.0f) return to;
  return from + gap * (maxStep / distance);
}

}  // namespace

void Saw::OnFrame() {
  SceneObject* target = positions[static_cast<std::size_t>(desiredPosition)];
  if (saw == nullptr || target == nullptr) return;
  const Vec3 goal = target->Position();
  saw->SetPosition(MoveTowards(saw->Position(), goal, speed * Rt().GetTime().DeltaTime()));
  // Measured after the move, so the blade turns in the frame it arrives.
  if ((goal - saw->Position()).Length() < kTurnDistance) desiredPosition = desiredPosition == 0 ? 1 : 0;
}

}  // namespace zorvane
