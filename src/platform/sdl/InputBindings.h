#pragma once
// What keys and gamepad buttons mean. The game knows only taps on the two
// screen halves and the back key, so the jump and shape keys become taps
// on the middle of the left or right half (which the UI never takes).
//
//   jump          Space, Up, W             pad A
//   next shape    Right, D, either Shift   pad X or B
//   back          Escape, Backspace, AC Back   pad Back or Start
//   press focused Enter (keypad Enter too)
//   focus next    Tab
//   fullscreen    F11, Alt+Enter
#include <SDL.h>

#include <cstdint>

#include "platform/Math.h"

namespace zorvane {

enum class InputAction : std::uint8_t {
  kNone,
  kJump,
  kSwitchShape,
  kBack,
  kActivate,
  kFocusNext,
  kToggleFullscreen
};

class InputBindings {
 public:
  static constexpr Vec2 kJumpTap{0.25f, 0.5f};  // viewport position
  static constexpr Vec2 kSwitchTap{0.75f, 0.5f};

  static InputAction ForKey(SDL_Keycode key, Uint16 modifiers);
  static InputAction ForPadButton(SDL_GameControllerButton button);
};

}  // namespace zorvane
