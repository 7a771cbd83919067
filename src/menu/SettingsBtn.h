#pragma once
// The settings button: slides the settings controls in and out by playing
// the animator's "SettingsOn" and "SettingsOff" states in turn, starting
// with "SettingsOn".
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class Animator;

class SettingsBtn : public Component {
 public:
  static constexpr std::string_view kOnState = "SettingsOn";
  static constexpr std::string_view kOffState = "SettingsOff";

  // Scene setting: an animator with the two states; null does nothing.
  Animator* anim = nullptr;
  // The controls were last shown.
  bool on = false;

  // Bound to the settings button.
  void SettingsButton();
};

}  // namespace zorvane
