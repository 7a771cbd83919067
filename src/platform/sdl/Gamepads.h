#pragma once
// The game controllers plugged in, opened as they arrive and closed as they
// go, and the rumble that stands in for the phone's vibration. Needs SDL's
// game controller subsystem.
#include <SDL.h>

#include <vector>

namespace zorvane {

class Gamepads {
 public:
  static constexpr Uint16 kLowRumble = 0x6000;
  static constexpr Uint16 kHighRumble = 0xA000;
  static constexpr Uint32 kRumbleMilliseconds = 180;

  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens the controllers already plugged in.
  void OpenAll();
  // SDL_CONTROLLERDEVICEADDED / REMOVED; other events are ignored.
  void Handle(const SDL_Event& event);
  // A short rumble on every controller that can; nothing without one.
  void Rumble();
  bool Any() const { return !open_.empty(); }

 private:
  void Open(int deviceIndex);

  std::vector<SDL_GameController*> open_;
};

}  // namespace zorvane
