/*
 * Turns SDL events into queued game input and into focus and pause changes of the runtime, one
 * event per Handle call. Mouse and finger positions become play area coordinates and go through
 * the same press and release steps. Keys and pad buttons are first offered to menu navigation and,
 * if it declines them, looked up as actions. While an advert shows, presses and actions can only
 * close it, apart from the fullscreen toggle. Held sticks, focus and minimising are remembered
 * between events so that repeats have no effect.
 */
#include "platform/sdl/SdlEventPump.h"

#include <cstdlib>

#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/sdl/AdvertOverlay.h"
#include "platform/sdl/Gamepads.h"
#include "platform/services/local/LocalAdService.h"
#include "platform/ui/UiSystem.h"

namespace zorvane {

// A true result also means ads_ is not null; the calls to Skip rely on that.
bool SdlEventPump::AdvertShowing() const { return ads_ != nullptr && ads_->IsShowing(); }

Vec2 SdlEventPump::FingerToPlay(const SDL_TouchFingerEvent& finger, const PointerMapping& mapping) {
  // Fingers come in fractions of the window.
  return {finger.x * mapping.outputSize.x - static_cast<float>(mapping.area.x),
          finger.y * mapping.outputSize.y - static_cast<float>(mapping.area.y)};
}

// Returns false only when the program is asked to quit or its window to close; ignored events
// return true.
bool SdlEventPump::Handle(const SDL_Event& event, Runtime& runtime, const PointerMapping& mapping) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      return Window(event.window, runtime);
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send made-up mouse events; the finger ones count.
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      runtime.GetInput().SetLastDevice(InputDevice::kPointer);
      // The right button queues a complete tap on press, so its release is ignored below. Under an
      // advert it falls through to the next check and does nothing.
      if (event.button.button == SDL_BUTTON_RIGHT && !AdvertShowing()) {
        runtime.GetInput().QueueTapViewport(InputBindings::kSwitchTap, false);
        return true;
      }
      if (event.button.button != SDL_BUTTON_LEFT) return true;
      // Mouse positions are in window units, which can differ from output pixels, so the mapping
      // needs both sizes.
      PressAt(
          Letterbox::WindowToPlay({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                  mapping.windowSize, mapping.outputSize, mapping.area),
          runtime, mapping);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      ReleaseAt(
          Letterbox::WindowToPlay({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                  mapping.windowSize, mapping.outputSize, mapping.area),
          runtime);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      // Plain movement does not change the last used device, unlike a press.
      runtime.GetInput().QueuePointerMove(
          Letterbox::WindowToPlay({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                                  mapping.windowSize, mapping.outputSize, mapping.area));
      return true;
    case SDL_FINGERDOWN:
      runtime.GetInput().SetLastDevice(InputDevice::kPointer);
      PressAt(FingerToPlay(event.tfinger, mapping), runtime, mapping);
      return true;
    case SDL_FINGERMOTION:
      runtime.GetInput().QueuePointerMove(FingerToPlay(event.tfinger, mapping));
      return true;
    case SDL_FINGERUP:
      ReleaseAt(FingerToPlay(event.tfinger, mapping), runtime);
      return true;
    case SDL_KEYDOWN:
      // Repeats from a held key are dropped, so one press acts once.
      if (event.key.repeat != 0) return true;
      runtime.GetInput().SetLastDevice(InputDevice::kKeyboard);
      // With Alt held, a confirming key does not confirm; it goes on to ForKey, which is given the
      // modifiers too.
      if (Navigate(InputBindings::FocusDirection(event.key.keysym.sym),
                   InputBindings::Confirms(event.key.keysym.sym) && (event.key.keysym.mod & KMOD_ALT) == 0,
                   runtime)) {
        return true;
      }
      Apply(InputBindings::ForKey(event.key.keysym.sym, event.key.keysym.mod), runtime);
      return true;
    case SDL_CONTROLLERBUTTONDOWN: {
      runtime.GetInput().SetLastDevice(InputDevice::kGamepad);
      const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
      // A button that navigation takes must not reach Apply as well, or one press would act twice.
      if (Navigate(InputBindings::FocusDirection(button), button == SDL_CONTROLLER_BUTTON_A, runtime))
        return true;
      Apply(InputBindings::ForPadButton(button), runtime);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      Stick(event.caxis, runtime);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pads_ != nullptr) pads_->Handle(event);
      return true;
    default:
      return true;
  }
}

bool SdlEventPump::Window(const SDL_WindowEvent& event, Runtime& runtime) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return false;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Focus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED, runtime);
      return true;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      Minimize(true, runtime);
      return true;
    // Window managers bring a window back with any of these.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      Minimize(false, runtime);
      return true;
    default:
      return true;
  }
}

void SdlEventPump::Focus(bool focused, Runtime& runtime) {
  // Repeated notices of the same state stop here, so the runtime hears only of changes.
  if (focused_ == static_cast<int>(focused)) return;
  focused_ = focused ? 1 : 0;
  runtime.SetFocus(focused);
}

void SdlEventPump::Minimize(bool minimized, Runtime& runtime) {
  // A window that is minimised and then hidden pauses the runtime once, and the first event that
  // brings it back resumes it.
  if (minimized_ == minimized) return;
  minimized_ = minimized;
  runtime.SetPaused(minimized);
}

void SdlEventPump::PressAt(Vec2 play, Runtime& runtime, const PointerMapping& mapping) {
  if (AdvertShowing()) {
    // The play position is measured from the area's top left corner, so the button is laid out
    // from the size alone.
    const Vec2 area{static_cast<float>(mapping.area.width), static_cast<float>(mapping.area.height)};
    if (AdvertOverlay::CloseButton(area).Contains(play)) ads_->Skip();
    return;
  }
  // The move goes first because a finger has no hover: without it, the press would arrive while
  // the pointer was still at its old place.
  runtime.GetInput().QueuePointerMove(play);
  runtime.GetInput().QueuePointerDown(play);
}

void SdlEventPump::ReleaseAt(Vec2 play, Runtime& runtime) {
  // Under the advert the release is the card's; the game's held button lets
  // go at the next press.
  if (AdvertShowing()) return;
  runtime.GetInput().QueuePointerMove(play);
  runtime.GetInput().QueuePointerUp(play);
}

// Returns true when the input was used up as a menu key. False, as when no menu is being navigated
// or an advert shows, lets the key and button handlers try it as an action.
bool SdlEventPump::Navigate(Vec2 direction, bool confirm, Runtime& runtime) {
  if (AdvertShowing() || (direction.x == 0.0f && direction.y == 0.0f && !confirm)) return false;
  if (!runtime.Ui().Navigating()) return false;
  // Queued, not acted on here, so the frame acts on it and a recording sees it.
  UiKey key = UiKey::kConfirm;
  if (!confirm) {
    // Up is positive y here. The vertical part wins over the horizontal one, so a direction with
    // both moves up or down.
    key = direction.y > 0.0f   ? UiKey::kUp
          : direction.y < 0.0f ? UiKey::kDown
          : direction.x < 0.0f ? UiKey::kLeft
                               : UiKey::kRight;
  }
  runtime.GetInput().QueueUiKey(key);
  return true;
}

void SdlEventPump::Stick(const SDL_ControllerAxisEvent& axis, Runtime& runtime) {
  if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  const bool x = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
  bool& held = x ? stickHeldX_ : stickHeldY_;
  const int value = axis.value;
  // The stick must fall below the release level before it can count again, so a push gives one
  // step however long it is held. Each axis has its own flag.
  if (std::abs(value) < InputBindings::kStickRelease) held = false;
  if (held || std::abs(value) < InputBindings::kStickPush) return;
  // Set whether or not a menu takes the step, so a stick already pushed when a menu opens does not
  // move its focus.
  held = true;
  // Reached only by a full push, so slight drift of a resting stick does not make the gamepad the
  // last used device.
  runtime.GetInput().SetLastDevice(InputDevice::kGamepad);
  const float sign = value > 0 ? 1.0f : -1.0f;
  // The stick's y grows downwards.
  Navigate(x ? Vec2{sign, 0.0f} : Vec2{0.0f, -sign}, false, runtime);
}

void SdlEventPump::Apply(InputAction action, Runtime& runtime) {
  // Checked before the advert, so fullscreen can be switched while one shows. The callback may be
  // empty.
  if (action == InputAction::kToggleFullscreen) {
    if (toggleFullscreen_) toggleFullscreen_();
    return;
  }
  if (AdvertShowing()) {
    // Back closes the advert; other actions are dropped instead of reaching the game behind it.
    if (action == InputAction::kBack) ads_->Skip();
    return;
  }
  Input& input = runtime.GetInput();
  switch (action) {
    case InputAction::kJump:
      // Jumping and switching shape are queued as taps at fixed viewport points, so they take the
      // same route into the game as a touch there.
      input.QueueTapViewport(InputBindings::kJumpTap, false);
      return;
    case InputAction::kSwitchShape:
      input.QueueTapViewport(InputBindings::kSwitchTap, false);
      return;
    case InputAction::kBack:
      input.QueueBack();
      return;
    case InputAction::kActivate:
      input.QueueUiKey(UiKey::kActivate);
      return;
    case InputAction::kFocusNext:
      input.QueueUiKey(UiKey::kNext);
      return;
    case InputAction::kFocusPrevious:
      input.QueueUiKey(UiKey::kPrevious);
      return;
    // The toggle has already returned above and does not get this far.
    case InputAction::kToggleFullscreen:
    case InputAction::kNone:
      return;
  }
}

}  // namespace zorvane
