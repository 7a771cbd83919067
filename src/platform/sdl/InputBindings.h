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
//   next shape    the right mouse button (SdlEventPump)
//
// While a panel's controls are reachable (UiSystem::Navigating) the arrows,
// W A S D, the pad's D-pad and left stick move the focus, and Space, Enter
// and the pad's A press the focused control instead.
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
  kFocusPrevious,
  kToggleFullscreen
};

class InputBindings {
 public:
  static constexpr Vec2 kJumpTap{0.25f, 0.5f};  // viewport position
  static constexpr Vec2 kSwitchTap{0.75f, 0.5f};

  static constexpr Sint16 kStickPush = 20000;     // of 32767: a deliberate push
  static constexpr Sint16 kStickRelease = 12000;  // back near the middle

  static InputAction ForKey(SDL_Keycode key, Uint16 modifiers);
  static InputAction ForPadButton(SDL_GameControllerButton button);
  // Navigation: the direction (y up) of a focus key or pad button, or 0.
  static Vec2 FocusDirection(SDL_Keycode key);
  static Vec2 FocusDirection(SDL_GameControllerButton button);
  static bool Confirms(SDL_Keycode key) {
    return key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER;
  }
};

}  // namespace zorvane
