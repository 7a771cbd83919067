#include "platform/sdl/InputBindings.h"

namespace zorvane {

InputAction InputBindings::ForKey(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_SPACE:
    case SDLK_UP:
    case SDLK_w:
      return InputAction::kJump;
    case SDLK_RIGHT:
    case SDLK_d:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return InputAction::kSwitchShape;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return InputAction::kBack;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return (modifiers & KMOD_ALT) != 0 ? InputAction::kToggleFullscreen : InputAction::kActivate;
    case SDLK_TAB:
      return InputAction::kFocusNext;
    case SDLK_F11:
      return InputAction::kToggleFullscreen;
    default:
      return InputAction::kNone;
  }
}

InputAction InputBindings::ForPadButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return InputAction::kJump;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_B:
      return InputAction::kSwitchShape;
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_START:
      return InputAction::kBack;
    default:
      return InputAction::kNone;
  }
}

}  // namespace zorvane
