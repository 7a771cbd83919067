/*
 * Splits the work between occasional ray casts, which store the surface height in
 * verticalPosition, and a frame update that places and scales the shadow from that stored height.
 */
#include "track/MyShadow.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace zorvane {

void MyShadow::OnFirstFrame() { MeasureSurface(); }

void MyShadow::OnContactBegin(const Contact& /*contact*/) { MeasureSurface(); }

void MyShadow::OnContactEnd(const Contact& /*contact*/) { MeasureSurface(); }

void MyShadow::OnZoneLeave(Collider& /*other*/) { MeasureSurface(); }

void MyShadow::MeasureSurface() {
  const auto hit = Rt().Physics().RayCastDown(Object().Position().XY(), kSurfaceRayLength, shadowTarget);
  if (hit) verticalPosition = hit->point.y;
}

void MyShadow::OnFrame() {
  if (shadow == nullptr) return;
  const Vec3 object = Object().Position();
  shadow->SetPosition(Vec3{object.x, verticalPosition, shadow->Position().z});
  // Taken after the move, so x adds nothing; a gap in z between the two would count beside the
  // height.
  distance = (object - shadow->Position()).Length();
  const float s = ScaleAt(distance);
  shadow->SetLocalScale({s, s});
}

// The negated test also sends a NaN distance to kMaxScale.
float MyShadow::ScaleAt(float distance) {
  // Also catches a zero distance, which would divide by zero.
  if (!(distance > kScaleDistance / kMaxScale)) return kMaxScale;
  return std::clamp(kScaleDistance / distance, 0.0f, kMaxScale);
}

}  // namespace zorvane
