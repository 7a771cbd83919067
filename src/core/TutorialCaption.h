#pragma once
// The tutorial panel's keyboard and gamepad side, beside Tutorial on the
// panel: a caption under each page naming the controls of the device the
// player last used (Input::LastDevice), and the focus kept on the panel's
// going-on control (next, then play on the last page) whenever no control
// the player can reach holds it, so that Enter, Space or the pad's A turn
// the pages and start the run from the first press. Every frame while the
// panel shows; the caption's text is rewritten only when the page or the
// device changes.
#include <array>
#include <span>
#include <string>

#include "platform/Component.h"

namespace zorvane {

class Button;
class Label;
class Tutorial;

class TutorialCaption : public Component {
 public:
  static constexpr int kDeviceCount = 3;  // pointer, keyboard, gamepad
  using Captions = std::array<std::string, kDeviceCount>;

  // Scene settings.
  Tutorial* tutorial = nullptr;
  Label* caption = nullptr;
  // Per page, in Tutorial's page order; a page without one shows none. A
  // list the scene builder keeps (made once for the game), not a copy.
  std::span<const Captions> captions;
  // The going-on controls: next, then play.
  Button* next = nullptr;
  Button* play = nullptr;

  void OnFrame() override;

 private:
  int shownPage_ = -1;
  int shownDevice_ = -1;
};

}  // namespace zorvane
