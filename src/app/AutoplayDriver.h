#pragma once
// --autoplay: plays the game through the same input a person gives, for
// demos, soak runs and benchmarks. The app calls BeforeFrame before every
// Runtime::Frame, whatever the backend; the driver only queues Input presses
// (taps on the screen halves, and presses on UI controls at their screen
// position) and never writes game state.
//
// The scene flow it follows, pressing what a person would press once it
// shows and a press there would reach it (nothing covers it):
//   menu            the play control (MenuManager::instance->playBtn);
//   tutorial panel  next until play shows, then play (never the
//                   never-show-again control, so the pages stay on);
//   track           the figure, through AutoplayPilot, from startGame on;
//   end panel       restart (GameManager::btns entry 1) once it shows.
// The splash and the count-in need no press. Presses on controls are at
// least kPressSpacing real seconds apart, so a control that takes a moment to
// go away is not pressed twice.
//
// Lifetime: made once the runtime exists, before the first scene; it lives
// across scene loads, hearing startGame and loadLevel on the event hub to
// know when the track's objects it looks at are there and when they go. It
// subscribes when made and unsubscribes when destroyed.
#include <cstdint>

#include "app/AutoplayPilot.h"

namespace zorvane {

class Button;
class GameManager;
class Runtime;
class SceneObject;

class AutoplayDriver {
 public:
  static constexpr float kPressSpacing = 0.5f;  // real seconds

  explicit AutoplayDriver(Runtime& rt);
  ~AutoplayDriver();
  AutoplayDriver(const AutoplayDriver&) = delete;
  AutoplayDriver& operator=(const AutoplayDriver&) = delete;

  // Looks at the scene and queues this frame's presses; frameSeconds: the
  // real seconds the coming Runtime::Frame stands for.
  void BeforeFrame(float frameSeconds);

  // Controls pressed so far (menu, tutorial and end panel), for tests.
  std::uint64_t ControlPresses() const { return controlPresses_; }
  const AutoplayPilot& Pilot() const { return pilot_; }

  // Handlers of startGame and loadLevel.
  void TrackStarted();
  void SceneLeaving(int level);

 private:
  bool PressEndPanel();
  bool PressTutorial();
  bool PressMenu();
  // Queues a press at the control's centre if it is shown, interactable and
  // a press there lands on it.
  bool Press(const SceneObject* control);

  Runtime& rt_;
  AutoplayPilot pilot_;
  // The track's run controller, from startGame until the scene is left.
  const GameManager* run_ = nullptr;
  // A scene load is under way: its tutorial panel may show.
  bool loading_ = false;
  double nextPressAt_ = 0.0;
  std::uint64_t controlPresses_ = 0;
};

}  // namespace zorvane
