#pragma once
// Routes the frame's pointer press to the UI and keeps the keyboard focus.
//
// At the start of each frame the runtime calls RoutePress. A press the UI
// may take lands on the topmost element under it that takes presses: a
// Button that is active and enabled, or a drawn Image with blocksInput.
// Topmost means on the canvas with the highest sorting order (ties: the
// canvas created later), and within a canvas the element later in draw
// order (see UiTree). Such a press is claimed, so gameplay does not see it as
// a tap; if it landed on an interactable button, that button clicks.
//
// Canvases register themselves while they are active and enabled. One per
// runtime, owned by it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace zorvane {

class Button;
class Canvas;
class Image;
class Input;
class Runtime;

class UiSystem {
 public:
  static constexpr std::size_t kReservedCanvases = 64;

  // What a press at a point would land on; at most one of the two is set.
  struct Hit {
    Button* button = nullptr;
    Image* blocker = nullptr;
    explicit operator bool() const { return button != nullptr || blocker != nullptr; }
  };

  explicit UiSystem(Runtime& runtime);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void RoutePress(Input& input);
  Hit HitTest(Vec2 screenPixels) const;

  // Keyboard Enter: clicks the focused button if it is active, enabled and
  // interactable; true when it clicked.
  bool ActivateFocused();
  // Gives the focus to this button alone; nullptr clears it.
  void Focus(Button* button);
  // The focused button among those on active canvases, or nullptr.
  Button* Focused() const;
  // Tab: focuses the next interactable button in draw order after the
  // focused one, wrapping around; returns it (nullptr when there is none).
  Button* FocusNext();

  // The registered canvases, bottom first. Reuses out's storage.
  void CanvasesInDrawOrder(std::vector<Canvas*>& out) const;

  // Canvas only.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  std::uint64_t NextCanvasSerial() { return ++canvasSerial_; }

 private:
  template <class Visit>
  void ForEachButton(Visit&& visit) const;

  std::vector<Canvas*> canvases_;
  mutable std::vector<Canvas*> ordered_;
  std::uint64_t canvasSerial_ = 0;
};

}  // namespace zorvane
