/*
 * Translates SDL key codes and controller buttons into game actions or focus directions with plain
 * switches that hold no state. The two kinds of lookup are independent and one key can answer
 * both: Up is kJump from ForKey and (0, 1) from FocusDirection, so the caller has to decide which
 * lookup applies at the moment.
 */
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
      // KMOD_ALT masks both Alt keys, so either one is enough, and other modifiers held with it
      // change nothing.
      return (modifiers & KMOD_ALT) != 0 ? InputAction::kToggleFullscreen : InputAction::kActivate;
    case SDLK_TAB:
      return (modifiers & KMOD_SHIFT) != 0 ? InputAction::kFocusPrevious : InputAction::kFocusNext;
    case SDLK_F11:
      return InputAction::kToggleFullscreen;
    // Down, Left, S and A end here, since they have a focus direction but no action.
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
    // The D-pad ends here, as it only gives a direction.
    default:
      return InputAction::kNone;
  }
}

Vec2 InputBindings::FocusDirection(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
    case SDLK_w:
      return {0.0f, 1.0f};
    case SDLK_DOWN:
    case SDLK_s:
      return {0.0f, -1.0f};
    case SDLK_LEFT:
    case SDLK_a:
      return {-1.0f, 0.0f};
    case SDLK_RIGHT:
    case SDLK_d:
      return {1.0f, 0.0f};
    // A zero vector tells the caller that the key moves no focus.
    default:
      return {};
  }
}

Vec2 InputBindings::FocusDirection(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return {0.0f, 1.0f};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return {0.0f, -1.0f};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return {-1.0f, 0.0f};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return {1.0f, 0.0f};
    default:
      return {};
  }
}

}  // namespace zorvane
