#pragma once
// A banner of the run's HUD that shows for a moment: Show() switches its
// object on, pops it in from kPopScale to its own scale over kPopSeconds and
// switches it off again after `seconds` real seconds (so it also goes while
// paused, as the message line does). Showing it again restarts the moment.
// The scene builds it switched off.
//
// Timed in OnFrame rather than by a sequence: a moment comes in the middle
// of a run, where starting a sequence could take a new coroutine frame.
#include "platform/Component.h"

namespace zorvane {

class HudBanner : public Component {
 public:
  static constexpr float kPopScale = 1.35f;
  static constexpr float kPopSeconds = 0.18f;  // real seconds

  // Scene setting: real seconds the banner stays up.
  float seconds = 2.0f;

  void Show();
  void OnFrame() override;

 private:
  void SetPop(float scale);

  float shownFor_ = 0.0f;  // real seconds
};

}  // namespace zorvane
