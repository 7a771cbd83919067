#include "platform/Input.h"

namespace zorvane {

Vec2 Input::PointerViewport() const { return {position_.x / screen_.x, 1.0f - position_.y / screen_.y}; }

void Input::Queue(const Event& event) {
  // A full queue drops the event: that many in one frame is a stuck device.
  if (queued_ == kQueueCapacity) return;
  queue_[queued_++] = event;
}

void Input::QueuePointerDown(Vec2 screenPixels, bool uiCanTake) { Queue({screenPixels, true, uiCanTake}); }

void Input::QueuePointerUp(Vec2 screenPixels) { Queue({screenPixels, false, false}); }

void Input::QueueUiKey(UiKey key) {
  if (uiKeysQueued_ < kUiKeyCapacity) uiKeyQueue_[uiKeysQueued_++] = key;
}

void Input::QueueClick(Vec2 screenPixels) {
  QueuePointerDown(screenPixels, true);
  QueuePointerUp(screenPixels);
}

void Input::QueueTapViewport(Vec2 viewport, bool uiCanTake) {
  QueuePointerDown({viewport.x * screen_.x, (1.0f - viewport.y) * screen_.y}, uiCanTake);
}

bool Input::Latch(bool down) {
  if (queued_ == 0 || queue_[0].down != down) return false;
  const Event& event = queue_[0];
  if (down) {
    pressed_ = true;
    position_ = event.position;
    uiCanTake_ = event.uiCanTake;
    if (uiCanTake_) at_ = event.position;
  } else {
    released_ = true;
    releasePosition_ = event.position;
    at_ = event.position;
    // This frame's press, latched first, keeps the position gameplay reads.
    if (!pressed_) position_ = event.position;
  }
  for (std::size_t i = 1; i < queued_; ++i) queue_[i - 1] = queue_[i];
  --queued_;
  return true;
}

void Input::BeginFrame() {
  pressed_ = false;
  released_ = false;
  releasedFirst_ = false;
  claimed_ = false;
  uiCanTake_ = false;
  back_ = backQueued_;
  backQueued_ = false;
  for (std::size_t i = 0; i < uiKeysQueued_; ++i) uiKeys_[i] = uiKeyQueue_[i];
  uiKeyCount_ = uiKeysQueued_;
  uiKeysQueued_ = 0;
  // Up to one release and one press, in the order they came.
  if (Latch(false)) {
    releasedFirst_ = true;
    Latch(true);
  } else if (Latch(true)) {
    Latch(false);
  }
}

}  // namespace zorvane
