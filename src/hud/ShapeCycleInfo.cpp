/*
 * Points a highlight at the icon of the current shape and glides it there frame by frame. The
 * event handlers only set shapeNum and switch icons on; OnFrame reads shapeNum afresh, so a change
 * in mid-glide turns the highlight from wherever it is. The camera looked up on the first frame
 * gives the scale from world speed to screen pixels.
 */
#include "hud/ShapeCycleInfo.h"

#include <cstddef>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectPlacement.h"
#include "player/PlayerController.h"

namespace zorvane {

void ShapeCycleInfo::OnEnabled() {
  EventBroker::changeShape.Add(this, &ShapeCycleInfo::ChangeShape);
  EventBroker::revive.Add(this, &ShapeCycleInfo::ResetAfterRevive);
}

void ShapeCycleInfo::OnDisabled() {
  EventBroker::changeShape.Remove(this, &ShapeCycleInfo::ChangeShape);
  EventBroker::revive.Remove(this, &ShapeCycleInfo::ResetAfterRevive);
}

void ShapeCycleInfo::OnFirstFrame() { camera_ = Camera::Main(Rt()); }

void ShapeCycleInfo::OnFrame() {
  if (shapeHighlight == nullptr || shapeNum < 0 || shapeNum >= kShapeCount) return;
  const RectPlacement* target = shapesTransforms[static_cast<std::size_t>(shapeNum)];
  if (target == nullptr) return;
  const float maxStep = kGlideSpeed * Rt().GetTime().DeltaTime() * PixelsPerWorldUnit();
  if (maxStep <= 0.0f) return;
  // Screen pixels: the same straight line as in world units, and the target
  // pivot is reached without a round trip through the camera.
  const Vec2 to = target->ScreenPivot();
  const Vec2 offset = to - shapeHighlight->ScreenPivot();
  const float distance = offset.Length();
  if (distance <= maxStep) {
    if (distance > 0.0f) shapeHighlight->SetScreenPivot(to);
    return;
  }
  // The distance is above maxStep here, so it is not zero and the factor stays below 1: with 100
  // pixels to go and a step of 25, the highlight moves a quarter of the offset.
  shapeHighlight->SetScreenPivot(shapeHighlight->ScreenPivot() + offset * (maxStep / distance));
}

void ShapeCycleInfo::ChangeShape() {
  const PlayerController* player = PlayerController::instance;
  shapeNum = player != nullptr && player->IsActiveAndEnabled() ? PlayerController::shapeNumber : 0;
  for (int i = 0; i < kShapeCount; ++i) {
    SceneObject* icon = shapesGO[static_cast<std::size_t>(i)];
    if (icon != nullptr && !icon->ActiveSelf() && i <= EventBroker::shapeCount) icon->SetActive(true);
  }
}

void ShapeCycleInfo::ResetAfterRevive() { shapeNum = 0; }

float ShapeCycleInfo::PixelsPerWorldUnit() const {
  if (camera_ == nullptr) return RectPlacement::CanvasFrameOf(Object()).scale.y;
  const float halfHeight = camera_->HalfExtents().y;
  // A screen 1000 pixels high and a half height of 5 give 100 pixels per unit, so a frame of 0.02
  // s allows a step of 40 pixels.
  return halfHeight > 0.0f ? Rt().GetInput().ScreenSize().y / (2.0f * halfHeight) : 0.0f;
}

}  // namespace zorvane
