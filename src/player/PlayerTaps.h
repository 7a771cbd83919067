#pragma once
// The two tap halves of the screen as the figure reads them. A tap is a
// press of the primary pointer in this frame that no UI control took; it
// counts only while the game time scale is exactly 1, so taps during a pause
// or the resume countdown do nothing. Called from frame updates.
#include "platform/Runtime.h"

namespace zorvane {

class PlayerTaps {
 public:
  PlayerTaps() = delete;

  // The viewport x (0 left edge, 1 right edge) that splits the halves; a tap
  // exactly on it is neither.
  static constexpr float kSplit = 0.5f;

  // A tap anywhere, at time scale 1.
  static bool Tapped(Runtime& rt);
  // A tap left of the split: a jump request.
  static bool JumpTap(Runtime& rt);
  // A tap right of the split: a shape switch.
  static bool SwitchTap(Runtime& rt);
};

}  // namespace zorvane
