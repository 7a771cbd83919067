/*
 * Starts SDL_ttf and SDL in separate steps and records in ttf_ and subsystems_ what this object
 * has taken. Open runs both steps in a row, and the gamepads can be added later. The destructor
 * gives back what was recorded, so an object dropped halfway through a failed start still releases
 * its share.
 */
#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string_view>

namespace zorvane {

std::unique_ptr<SdlLibrary> SdlLibrary::Open(Use use, std::string& error) {
  std::unique_ptr<SdlLibrary> library = OpenText(error);
  if (!library || !library->StartSdl(use, error)) return nullptr;
  return library;
}

std::unique_ptr<SdlLibrary> SdlLibrary::OpenText(std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlLibrary> library(new SdlLibrary());
  library->ttf_ = true;
  return library;
}

bool SdlLibrary::StartSdl(Use use, std::string& error) {
  const unsigned subsystems = use == Use::kWindow ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
  // A mouse click that focuses the window is also the player's first tap.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(subsystems) != 0) {
    error = std::string("SDL cannot start: ") + SDL_GetError();
    return false;
  }
  // Noted before the driver check, so that when a driver without a display is refused the
  // destructor still releases these subsystems.
  subsystems_ |= subsystems;
  if (use == Use::kWindow) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name == "dummy" || name == "offscreen") {
      error = "the SDL video driver '" + std::string(name) + "' has no display";
      return false;
    }
  }
  return true;
}

bool SdlLibrary::StartGamepads(std::string& error) {
  // A repeated call takes no second count on the subsystem, since the destructor gives back only
  // one.
  if ((subsystems_ & SDL_INIT_GAMECONTROLLER) != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return false;
  }
  subsystems_ |= SDL_INIT_GAMECONTROLLER;
  return true;
}

SdlLibrary::~SdlLibrary() {
  if (ttf_) TTF_Quit();
  SDL_QuitSubSystem(subsystems_);
  // The last user lets SDL free what no subsystem owns (its D-Bus link).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace zorvane
