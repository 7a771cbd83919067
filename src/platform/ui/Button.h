#pragma once
// A control that runs its onClick when a press lands on its object's UI
// rectangle (routed by UiSystem) or when it has the keyboard focus and Enter
// is pressed. The backend tints the button's Image with Tint().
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
  // Real seconds the pressed look lasts after a press: input reports presses,
  // not releases, so this stands in for "while held".
  static constexpr float kPressedLookSeconds = 0.12f;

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

  Color normalTint{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // Runs onClick if the button is active, enabled and interactable; true
  // when it ran.
  bool Click();
  bool IsPressed() const;
  Color Tint() const;

  // UiSystem only: a press landed on this button.
  void ShowPressed();

 private:
  double pressedUntil_ = -1.0;  // real seconds since the runtime started
};

}  // namespace zorvane
