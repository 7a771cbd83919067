#pragma once
// Turns SDL events into what the runtime understands:
//   left mouse button, finger down    Input::QueuePointerDown at the
//                                     play-area pixel under it;
//   left mouse button, finger up      Input::QueuePointerUp there;
//   right mouse button                the next shape (a right-half tap);
//   mouse, finger motion              Input::QueuePointerMove;
//   keys and pad buttons              see InputBindings;
//   focus gained / lost               Runtime::SetFocus;
//   minimized or hidden / back again  Runtime::SetPaused;
//   window closed, SDL_QUIT           the end of the loop.
// Focus and pause are passed on only when they change: window managers
// repeat themselves, and the game acts on each change (reminders, pause).
// While the stand-in advert shows, presses and keys reach only its close
// button (a press on it, Escape or the pad's back) and never the game.
#include <SDL.h>

#include <functional>

#include "platform/Math.h"
#include "platform/sdl/InputBindings.h"
#include "platform/sdl/Letterbox.h"

namespace zorvane {

class Gamepads;
class LocalAdService;
class Runtime;

// How window positions become play-area pixels this frame.
struct PointerMapping {
  Vec2 windowSize;  // points
  Vec2 outputSize;  // render pixels
  PlayArea area;
};

class SdlEventPump {
 public:
  // pads may be null (no controller support).
  explicit SdlEventPump(Gamepads* pads) : pads_(pads) {}

  void SetAdverts(LocalAdService* ads) { ads_ = ads; }
  void SetFullscreenToggle(std::function<void()> toggle) { toggleFullscreen_ = std::move(toggle); }

  // Applies one event; false when it closes the game.
  bool Handle(const SDL_Event& event, Runtime& runtime, const PointerMapping& mapping);
  // Applies a key or pad action as the player pressed it.
  void Apply(InputAction action, Runtime& runtime);

 private:
  bool Window(const SDL_WindowEvent& event, Runtime& runtime);
  void Focus(bool focused, Runtime& runtime);
  void Minimize(bool minimized, Runtime& runtime);
  void PressAt(Vec2 playPixels, Runtime& runtime, const PointerMapping& mapping);
  void ReleaseAt(Vec2 playPixels, Runtime& runtime);
  static Vec2 FingerToPlay(const SDL_TouchFingerEvent& finger, const PointerMapping& mapping);
  bool AdvertShowing() const;
  // A focus move or a confirm, taken by the UI while it is navigating;
  // false leaves the key to its action.
  bool Navigate(Vec2 direction, bool confirm, Runtime& runtime);
  // The left stick moves the focus once per push.
  void Stick(const SDL_ControllerAxisEvent& axis, Runtime& runtime);

  Gamepads* pads_;
  LocalAdService* ads_ = nullptr;
  std::function<void()> toggleFullscreen_;
  int focused_ = -1;  // not known until the first focus event
  bool minimized_ = false;
  bool stickHeldX_ = false;
  bool stickHeldY_ = false;
};

}  // namespace zorvane
