/*
 * Tests the object's x against the left edge of the camera's view each late frame and hands it to
 * the pool once past.
 */
#include "track/ReturnWhenLeftBehind.h"

#include "game/Pool.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"

namespace zorvane {

void ReturnWhenLeftBehind::OnFirstFrame() { camera_ = Camera::Main(Rt()); }

void ReturnWhenLeftBehind::OnLateFrame() {
  if (camera_ == nullptr || Pool::instance == nullptr) return;
  const float leftEdge = camera_->Object().Position().x - camera_->HalfExtents().x;
  // With camera x 10, half width 8 and margin 2, this holds below x = 0.
  if (Object().Position().x < leftEdge - margin) Pool::instance->ReturnPooledObjectToQueue(poolID, &Object());
}

}  // namespace zorvane
