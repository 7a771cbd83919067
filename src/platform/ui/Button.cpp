#include "platform/ui/Button.h"

#include "platform/Runtime.h"

namespace zorvane {

bool Button::Click() {
  if (!interactable || !IsActiveAndEnabled() || !onClick) return false;
  // A copy: the handler may load a scene that destroys this button and,
  // with it, the function being run.
  const std::function<void()> handler = onClick;
  handler();
  return true;
}

bool Button::IsPressed() const { return Rt().GetTime().RealTime() < pressedUntil_; }

Color Button::Tint() const {
  if (!interactable) return disabledTint;
  return IsPressed() ? pressedTint : normalTint;
}

void Button::ShowPressed() { pressedUntil_ = Rt().GetTime().RealTime() + kPressedLookSeconds; }

}  // namespace zorvane
