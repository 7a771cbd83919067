/*
 * Shows the text in an SDL error box without a parent window.
 */
#include "platform/sdl/ErrorBox.h"

#include <SDL.h>

namespace zorvane {

bool ShowErrorBox(const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zorvane", text.c_str(), nullptr) == 0;
}

}  // namespace zorvane
