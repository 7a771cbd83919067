#pragma once
// Scrolls a cloud layer of the menu's backdrop endlessly to the left: every
// frame its local x is -(t x multiplier modulo spriteWidth), t the game
// seconds since the application started, so it slides from 0 to
// -spriteWidth and jumps back; its local y and z stay. The layer holds its
// picture twice, spriteWidth apart, so the jump does not show.
//
// A negative multiplier scrolls to the right the same way. A layer of width
// 0 or less does not repeat and stays at x = 0.
#include "platform/Component.h"

namespace zorvane {

class MenuCloudsRepeat : public Component {
 public:
  // Scene settings: local units per game second, and the local width after
  // which the layer repeats.
  float multiplier = 0.0f;
  float spriteWidth = 0.0f;

  void OnFrame() override;

  // The local x of a layer after t game seconds.
  static float OffsetAt(double t, float multiplier, float spriteWidth);
};

}  // namespace zorvane
