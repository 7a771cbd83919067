#pragma once
// Input as gameplay sees it in one frame: the primary pointer's press and
// position, and the back key. Backends and tests queue raw events; the runtime
// latches one press per frame at frame start (later ones wait for the next
// frames, so none is lost) and lets the UI claim a press that lands on an
// interactive control before gameplay sees it.
#include <cstddef>
#include <cstdint>

#include "platform/Math.h"

namespace zorvane {

// What the player last pressed with, so screens can name its controls.
enum class InputDevice : std::uint8_t { kPointer, kKeyboard, kGamepad };

class Input {
 public:
  static constexpr std::size_t kQueueCapacity = 16;

  // A press of the primary pointer this frame that no UI control took.
  bool PointerPressed() const { return pressed_ && !claimed_; }
  // The raw press of this frame, claimed or not.
  bool PointerWentDown() const { return pressed_; }
  // Screen pixels, origin top left.
  Vec2 PointerPosition() const { return position_; }
  // 0 at the left edge, 1 at the right; 0 at the bottom, 1 at the top.
  Vec2 PointerViewport() const;
  bool BackPressed() const { return back_; }

  InputDevice LastDevice() const { return device_; }
  // Backends, as each press or key comes in.
  void SetLastDevice(InputDevice device) { device_ = device; }

  Vec2 ScreenSize() const { return screen_; }
  void SetScreenSize(Vec2 pixels) { screen_ = pixels; }

  // Feeding. uiCanTake = false for presses made up from keys or pads, which
  // mean a screen half, not the control that happens to be there.
  void QueuePointerDown(Vec2 screenPixels, bool uiCanTake = true);
  void QueuePointerMove(Vec2 screenPixels) { position_ = screenPixels; }
  // A press at a viewport position, as the keyboard, tests and autoplay make.
  void QueueTapViewport(Vec2 viewport, bool uiCanTake = false);
  void QueueBack() { backQueued_ = true; }
  // Forgets the presses and the back key queued for coming frames (a
  // replay drops the window's own).
  void DropQueued() {
    queued_ = 0;
    backQueued_ = false;
  }

  // Runtime only.
  void BeginFrame();
  // The UI takes this frame's press; gameplay will not see it.
  void Claim() { claimed_ = true; }
  bool UiCanTake() const { return pressed_ && uiCanTake_; }

 private:
  struct Press {
    Vec2 position;
    bool uiCanTake;
  };

  Press queue_[kQueueCapacity];
  std::size_t queued_ = 0;
  bool backQueued_ = false;

  InputDevice device_ = InputDevice::kPointer;
  Vec2 screen_{1280.0f, 720.0f};
  Vec2 position_{};
  bool pressed_ = false;
  bool uiCanTake_ = false;
  bool claimed_ = false;
  bool back_ = false;
};

}  // namespace zorvane
