#include "platform/Input.h"

namespace zorvane {

Vec2 Input::PointerViewport() const { return {position_.x / screen_.x, 1.0f - position_.y / screen_.y}; }

void Input::QueuePointerDown(Vec2 screenPixels, bool uiCanTake) {
  // A full queue drops the press: more than 16 taps in one frame is a stuck device.
  if (queued_ == kQueueCapacity) return;
  queue_[queued_++] = {screenPixels, uiCanTake};
}

void Input::QueueTapViewport(Vec2 viewport, bool uiCanTake) {
  QueuePointerDown({viewport.x * screen_.x, (1.0f - viewport.y) * screen_.y}, uiCanTake);
}

void Input::BeginFrame() {
  pressed_ = false;
  claimed_ = false;
  uiCanTake_ = false;
  back_ = backQueued_;
  backQueued_ = false;
  if (queued_ == 0) return;
  pressed_ = true;
  position_ = queue_[0].position;
  uiCanTake_ = queue_[0].uiCanTake;
  for (std::size_t i = 1; i < queued_; ++i) queue_[i - 1] = queue_[i];
  --queued_;
}

}  // namespace zorvane
