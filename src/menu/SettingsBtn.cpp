/*
 * Toggles between two animator states; on flips even without an animator.
 */
#include "menu/SettingsBtn.h"

#include "platform/render/Animator.h"

namespace zorvane {

void SettingsBtn::SettingsButton() {
  if (anim != nullptr) anim->Play(on ? kOffState : kOnState);
  on = !on;
}

}  // namespace zorvane
