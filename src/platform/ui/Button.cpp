#include "platform/ui/Button.h"

#include "platform/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {

bool Button::Click() {
  if (!interactable || !IsActiveAndEnabled() || !onClick) return false;
  // A copy: the handler may load a scene that destroys this button and,
  // with it, the function being run.
  const std::function<void()> handler = onClick;
  handler();
  return true;
}

Color Button::Tint() const {
  if (!interactable) return disabledTint;
  return IsPressed() ? pressedTint : normalTint;
}

void Button::OnDisabled() {
  pressed_ = false;
  Rt().Ui().LetGo(*this);
}

}  // namespace zorvane
