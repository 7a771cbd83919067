#pragma once
// Input as gameplay sees it in one frame: the primary pointer's press and
// release and its position, the back key, and the keys and pad buttons the
// UI acts on (focus moves and presses of the focused control). Backends and tests queue raw
// events; the runtime latches at frame start one press and one release (a
// release that ends the press held before it, or one that ends this frame's
// own press: a click within one frame). Later ones wait for the next frames,
// so none is lost. The UI may claim a press that lands on an interactive
// control before gameplay sees it; releases are the UI's alone.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Math.h"

namespace zorvane {

// What the player last pressed with, so screens can name its controls.
enum class InputDevice : std::uint8_t { kPointer, kKeyboard, kGamepad };

// A key or pad button the UI acts on (see UiSystem::RouteKeys): an arrow,
// the D-pad or the stick moving the focus; Tab; Shift+Tab (kPrevious); Space, Enter or A while a
// panel's controls are reachable (kConfirm); Enter otherwise (kActivate).
enum class UiKey : std::uint8_t { kUp, kDown, kLeft, kRight, kNext, kPrevious, kConfirm, kActivate };

class Input {
 public:
  static constexpr std::size_t kQueueCapacity = 32;
  static constexpr std::size_t kUiKeyCapacity = 8;

  // A press of the primary pointer this frame that no UI control took.
  bool PointerPressed() const { return pressed_ && !claimed_; }
  // The raw press of this frame, claimed or not.
  bool PointerWentDown() const { return pressed_; }
  // The pointer was let go this frame, at PointerReleasePosition.
  bool PointerWentUp() const { return released_; }
  Vec2 PointerReleasePosition() const { return releasePosition_; }
  // With both a press and a release this frame: whether the release came
  // first (it ends an earlier press) rather than ending this frame's press.
  bool ReleasedBeforePress() const { return releasedFirst_; }
  // Screen pixels, origin top left: this frame's press, else where the
  // pointer was last seen.
  Vec2 PointerPosition() const { return position_; }
  // Where the pointer itself was last seen: its moves, presses and releases
  // (a key's tap is not the pointer).
  Vec2 PointerAt() const { return at_; }
  // 0 at the left edge, 1 at the right; 0 at the bottom, 1 at the top.
  Vec2 PointerViewport() const;
  bool BackPressed() const { return back_; }
  // This frame's UI keys, in the order they came.
  std::span<const UiKey> UiKeys() const { return {uiKeys_, uiKeyCount_}; }

  InputDevice LastDevice() const { return device_; }
  // Backends, as each press or key comes in.
  void SetLastDevice(InputDevice device) { device_ = device; }

  Vec2 ScreenSize() const { return screen_; }
  void SetScreenSize(Vec2 pixels) { screen_ = pixels; }

  // Feeding. uiCanTake = false for presses made up from keys or pads, which
  // mean a screen half, not the control that happens to be there; those
  // have no release.
  void QueuePointerDown(Vec2 screenPixels, bool uiCanTake = true);
  void QueuePointerUp(Vec2 screenPixels);
  // A press and its release at one point, acted on in one frame.
  void QueueClick(Vec2 screenPixels);
  void QueuePointerMove(Vec2 screenPixels) { position_ = at_ = screenPixels; }
  // A press at a viewport position, as the keyboard, tests and autoplay make.
  void QueueTapViewport(Vec2 viewport, bool uiCanTake = false);
  void QueueBack() { backQueued_ = true; }
  // All keys queued by the next frame act in it; a full queue drops more.
  void QueueUiKey(UiKey key);
  // Forgets the presses, releases and keys queued for coming frames (a
  // replay drops the window's own).
  void DropQueued() {
    queued_ = 0;
    backQueued_ = false;
    uiKeysQueued_ = 0;
  }

  // Runtime only.
  void BeginFrame();
  // The UI takes this frame's press; gameplay will not see it.
  void Claim() { claimed_ = true; }
  bool UiCanTake() const { return pressed_ && uiCanTake_; }

 private:
  struct Event {
    Vec2 position;
    bool down;
    bool uiCanTake;
  };

  void Queue(const Event& event);
  // Takes the head of the queue into this frame when it is a press (down)
  // or a release (!down); true when it did.
  bool Latch(bool down);

  Event queue_[kQueueCapacity];
  std::size_t queued_ = 0;
  bool backQueued_ = false;
  UiKey uiKeyQueue_[kUiKeyCapacity]{};
  std::size_t uiKeysQueued_ = 0;
  UiKey uiKeys_[kUiKeyCapacity]{};
  std::size_t uiKeyCount_ = 0;

  InputDevice device_ = InputDevice::kPointer;
  Vec2 screen_{1280.0f, 720.0f};
  Vec2 position_{};
  Vec2 at_{};
  Vec2 releasePosition_{};
  bool pressed_ = false;
  bool released_ = false;
  bool releasedFirst_ = false;
  bool uiCanTake_ = false;
  bool claimed_ = false;
  bool back_ = false;
};

}  // namespace zorvane
