#pragma once
// A control that runs its onClick when a pointer press that landed on its
// object's UI rectangle is released over it (routed by UiSystem), or at once
// when it has the keyboard focus and Enter is pressed. A press that slides
// off and is released elsewhere does nothing. The backend tints the button's
// Image with Tint().
//
// A press on a button that is not interactable is taken (it does not reach
// gameplay) but does nothing. A disabled button component, or one whose
// object is switched off, takes no press at all.
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class Button : public Component {
 public:
  bool interactable = true;
  // Set when the scene is built. May switch scenes, destroy this button or
  // switch it off.
  std::function<void()> onClick;
  // Has the keyboard focus; UiSystem::Focus keeps it to one button at a time.
  bool focused = false;
  // Reached by the arrow keys and the stick. A control that has a key of its
  // own in play (the pause control, Escape) sets it false, so its presence
  // leaves the arrows and Space to gameplay.
  bool navigable = true;
  // Its panel's obvious choice (the tutorial's next, a question's safe
  // answer): the first Enter, Space or A presses it, and the keyboard focus
  // goes to it, while no reachable control holds the focus. Of several shown
  // at once, the first as a page is read is the one.
  bool defaultControl = false;

  Color normalTint{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // Runs onClick if the button is active, enabled and interactable; true
  // when it ran.
  bool Click();
  // Held down by the pointer, which is over it.
  bool IsPressed() const { return pressed_; }
  Color Tint() const;

  // UiSystem only, while a press it holds goes on and as it ends.
  void ShowPressed(bool pressed) { pressed_ = pressed; }

  // A button switched off or destroyed lets go of the press it holds.
  void OnDisabled() override;

 private:
  bool pressed_ = false;
};

}  // namespace zorvane
