#pragma once
// Routes the frame's pointer press and release to the UI and keeps the
// keyboard focus.
//
// At the start of each frame the runtime calls RouteKeys, which acts on the
// frame's UI keys (see Input::UiKeys) in the order they came, then
// RoutePointer. A press the UI
// may take lands on the topmost element under it that takes presses: a
// Button that is active and enabled, or a drawn Image with blocksInput.
// Topmost means on the canvas with the highest sorting order (ties: the
// canvas created later), and within a canvas the element later in draw
// order (see UiTree). Such a press is claimed, so gameplay does not see it as
// a tap. If it landed on an interactable button, the button holds the press:
// it looks pressed while the pointer is over it, and clicks when the press
// is released over it. Released anywhere else, nothing clicks; a new press
// also ends the old one without a click. Releases never reach gameplay.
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
  // MoveFocus: how much a pixel between the centres across the way counts
  // against a candidate, and how far (pixels) it may overlap the focused
  // control and still lie beyond it.
  static constexpr float kAcrossWeight = 2.0f;
  static constexpr float kEdgeSlack = 1.0f;

  // What a press at a point would land on; at most one of the two is set.
  struct Hit {
    Button* button = nullptr;
    Image* blocker = nullptr;
    explicit operator bool() const { return button != nullptr || blocker != nullptr; }
  };

  explicit UiSystem(Runtime& runtime);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void RouteKeys(const Input& input);
  void RoutePointer(Input& input);
  Hit HitTest(Vec2 screenPixels) const;
  // The button holding the pointer's press, or nullptr.
  Button* Holding() const { return holding_; }
  // Button only: it goes away, and with it any press it holds.
  void LetGo(Button& button);

  // Keyboard Enter: clicks the focused button if it is active, enabled and
  // interactable and a press on its centre would land on it (not under a
  // curtain or a card); true when it clicked.
  bool ActivateFocused();
  // Gives the focus to this button alone; nullptr clears it.
  void Focus(Button* button);
  // The focused button among those on active canvases, or nullptr.
  Button* Focused() const;
  // Tab: focuses the next reachable button (see Navigating) in draw order
  // after the focused one, wrapping around; returns it (nullptr when there
  // is none). Shift+Tab: the one before, the last when none has the focus.
  Button* FocusNext();
  Button* FocusPrevious();

  // Keyboard and gamepad navigation. A button is reachable when it is
  // navigable and interactable and a press on its centre would land on it
  // (so a card over a panel keeps the focus on the card). True while any
  // button is reachable: then the arrows, Space, Enter and A belong to the
  // UI rather than to gameplay.
  bool Navigating() const;
  // An arrow or the stick, direction y up: focuses the nearest reachable
  // button that way, one that starts beyond the focused one's edge on that
  // side and is no farther off to the side than ahead (the gap between the
  // two across the way is no wider than the gap along it). Nearest: the gap
  // along, plus kAcrossWeight times how far the centres are apart across.
  // None that way: the focus stays. With no reachable focus yet, focuses
  // the reachable default control, else the first reachable button. Returns
  // the focused button.
  Button* MoveFocus(Vec2 direction);
  // Space, Enter or A while navigating: presses the focused button; with no
  // reachable focus, presses the reachable default control, or without one
  // only focuses the first reachable button. True when it clicked.
  bool Confirm();
  // Each frame, while the keyboard or a gamepad was used last: when no
  // reachable button holds the focus, a reachable default control takes it,
  // so the ring shows where Enter will act as soon as its panel opens.
  void KeepFocus(const Input& input);
  // Whether the arrows can reach this button (see Navigating).
  bool Reachable(Button& button) const;

  // The registered canvases, bottom first. Reuses out's storage.
  void CanvasesInDrawOrder(std::vector<Canvas*>& out) const;

  // Canvas only.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  std::uint64_t NextCanvasSerial() { return ++canvasSerial_; }

 private:
  void Press(Input& input);
  void Release(Vec2 screenPixels);
  template <class Visit>
  void ForEachButton(Visit&& visit) const;
  const std::vector<Button*>& ReachableButtons() const;
  Button* FocusStep(bool forward);
  Button* FirstReachable() const;
  // The reachable default control on the topmost canvas that has one, the
  // first as a page is read where it has several; or nullptr.
  Button* DefaultReachable() const;
  // A press on its centre would land elsewhere. Without a placement there is
  // nothing to cover.
  bool Covered(Button& button) const;
  // Focused() if it is reachable, else nullptr.
  Button* ReachableFocus() const;

  std::vector<Canvas*> canvases_;
  mutable std::vector<Canvas*> ordered_;
  mutable std::vector<Button*> reachable_;
  std::uint64_t canvasSerial_ = 0;
  Button* holding_ = nullptr;  // cleared by LetGo before the button goes
};

}  // namespace zorvane
