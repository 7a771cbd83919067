/*
 * Keeps a list of open controllers, each held once, fed by OpenAll at the start and by SDL's
 * device events afterwards. Rumble and the destructor walk that list.
 */
#include "platform/sdl/Gamepads.h"

#include <algorithm>

namespace zorvane {

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
}

void Gamepads::OpenAll() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void Gamepads::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) return;
  // The added event also comes for controllers OpenAll found.
  if (std::find(open_.begin(), open_.end(), pad) != open_.end()) {
    // Opening a controller that is already open returns the same pointer and raises SDL's
    // reference count, so this close only gives back the extra reference.
    SDL_GameControllerClose(pad);
    return;
  }
  open_.push_back(pad);
}

void Gamepads::Handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added device, which is a device index; for a removed one it is an instance id, hence
    // the different lookup below.
    Open(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
    const auto it = std::find(open_.begin(), open_.end(), pad);
    if (it == open_.end()) return;
    SDL_GameControllerClose(pad);
    open_.erase(it);
  }
}

void Gamepads::Rumble() {
  for (SDL_GameController* pad : open_)
    SDL_GameControllerRumble(pad, kLowRumble, kHighRumble, kRumbleMilliseconds);
}

}  // namespace zorvane
