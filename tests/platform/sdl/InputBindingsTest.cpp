/*
 * Pins the tables that turn SDL keys and controller buttons into game actions. Each lookup is a
 * plain function of its arguments, so no window, event loop or device is needed. A changed binding
 * must be changed in these tables too.
 */
#include <gtest/gtest.h>

#include "platform/sdl/InputBindings.h"

namespace zorvane {
namespace {

TEST(InputBindings, KeysMeanTheScreenHalvesTheBackKeyAndTheWindow) {
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    InputAction action;
  };
  // Modifiers matter for Return and Tab: either Alt turns activate into the fullscreen toggle, and
  // either Shift reverses the focus direction. The Shift rows carry their own modifier because SDL
  // reports it as held during that key's press. Left, A and Down are listed to keep them without
  // an action.
  const Case cases[] = {
      {SDLK_SPACE, KMOD_NONE, InputAction::kJump},
      {SDLK_UP, KMOD_NONE, InputAction::kJump},
      {SDLK_w, KMOD_NONE, InputAction::kJump},
      {SDLK_RIGHT, KMOD_NONE, InputAction::kSwitchShape},
      {SDLK_d, KMOD_NONE, InputAction::kSwitchShape},
      {SDLK_LSHIFT, KMOD_LSHIFT, InputAction::kSwitchShape},
      {SDLK_RSHIFT, KMOD_RSHIFT, InputAction::kSwitchShape},
      {SDLK_ESCAPE, KMOD_NONE, InputAction::kBack},
      {SDLK_BACKSPACE, KMOD_NONE, InputAction::kBack},
      {SDLK_AC_BACK, KMOD_NONE, InputAction::kBack},
      {SDLK_RETURN, KMOD_NONE, InputAction::kActivate},
      {SDLK_KP_ENTER, KMOD_NONE, InputAction::kActivate},
      {SDLK_RETURN, KMOD_LALT, InputAction::kToggleFullscreen},
      {SDLK_RETURN, KMOD_RALT, InputAction::kToggleFullscreen},
      {SDLK_F11, KMOD_NONE, InputAction::kToggleFullscreen},
      {SDLK_TAB, KMOD_NONE, InputAction::kFocusNext},
      {SDLK_TAB, KMOD_LSHIFT, InputAction::kFocusPrevious},
      {SDLK_TAB, KMOD_RSHIFT, InputAction::kFocusPrevious},
      {SDLK_LEFT, KMOD_NONE, InputAction::kNone},
      {SDLK_a, KMOD_NONE, InputAction::kNone},
      {SDLK_DOWN, KMOD_NONE, InputAction::kNone},
  };
  for (const Case& c : cases) {
    // The message names the key but not its modifiers, so a failure on Return or Tab can belong to
    // more than one row.
    EXPECT_EQ(InputBindings::ForKey(c.key, c.modifiers), c.action) << SDL_GetKeyName(c.key);
  }
}

TEST(InputBindings, PadButtonsMeanTheSameAsTheirKeys) {
  struct Case {
    SDL_GameControllerButton button;
    InputAction action;
  };
  // X and B both switch the shape, and Back and Start both go back. Y and the upward pad direction
  // stay unbound, although the Up key jumps.
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, InputAction::kJump},
      {SDL_CONTROLLER_BUTTON_X, InputAction::kSwitchShape},
      {SDL_CONTROLLER_BUTTON_B, InputAction::kSwitchShape},
      {SDL_CONTROLLER_BUTTON_BACK, InputAction::kBack},
      {SDL_CONTROLLER_BUTTON_START, InputAction::kBack},
      {SDL_CONTROLLER_BUTTON_Y, InputAction::kNone},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, InputAction::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(InputBindings::ForPadButton(c.button), c.action) << c.button;
}

}  // namespace
}  // namespace zorvane
