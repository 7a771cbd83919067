#pragma once
// --autoplay: plays the game through the same input a person gives, for
// demos, soak runs and benchmarks. The app calls BeforeFrame before every
// Runtime::Frame, whatever the backend; the driver only queues Input presses
// (taps on the screen halves, and clicks, a press and its release in one
// frame, on UI controls at their screen position) and never writes game
// state.
//
// The scene flow it follows, pressing what a person would press once it
// shows and a press there would reach it (nothing covers it):
//   menu            the play control (MenuManager::instance->playBtn);
//   tutorial panel  next until play shows, then play (never the
//                   never-show-again control, so the pages stay on);
//   track           the figure, through AutoplayPilot, from startGame on;
//   end panel       restart (GameManager::btns entry 1) once it shows.
// The splash and the count-in need no press.
//
// Below full skill (the pilot then dies now and then) it goes on as a
// person would: at the first end panel it mostly asks for the revive
// (btns entry 3), else restarts or leaves for the menu (entry 2); at a
// game over it restarts or leaves; a revive advert it watches to the end
// or closes after a while (LocalAdService::Skip, as the card's close
// button does); when a revive asked for shows no advert, it restarts.
// Its choices draw from its own random sequence, seeded from the run's. Presses on controls are at
// least kPressSpacing real seconds apart, so a control that takes a moment to
// go away is not pressed twice.
//
// Lifetime: made once the runtime exists, before the first scene; it lives
// across scene loads, hearing startGame and loadLevel on the event hub to
// know when the track's objects it looks at are there and when they go. It
// subscribes when made and unsubscribes when destroyed.
#include <cstdint>

#include "app/AutoplayPilot.h"
#include "platform/Random.h"

namespace zorvane {

class Button;
class GameManager;
class LocalAdService;
class Runtime;
class SceneObject;

class AutoplayDriver {
 public:
  static constexpr float kPressSpacing = 0.5f;  // real seconds

  // Chances of each choice below full skill.
  static constexpr float kReviveChance = 0.7f;  // at the first end panel
  static constexpr float kMenuChance = 0.25f;   // of the others: leave, not restart
  static constexpr float kCloseAdvertChance = 0.35f;
  // Real seconds a closed advert is looked at first.
  static constexpr float kCloseAfterMin = 0.3f;
  static constexpr float kCloseAfterMax = 2.5f;

  // skill 0..1 for the pilot; seed: the run's; ads: the advert on screen,
  // may be null (no advert to watch or close).
  explicit AutoplayDriver(Runtime& rt, double skill = 1.0, std::uint64_t seed = 0,
                          LocalAdService* ads = nullptr);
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
  // Below full skill: the end panel's control chosen for this panel.
  const SceneObject* ChosenEndPanelControl();
  // Watches or closes the advert on screen; true while one shows.
  bool HandleAdvert(double now);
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
  double skill_;
  LocalAdService* ads_;
  Random choices_;
  // The end panel's choice: a btns entry, -1 until made for this panel.
  int endPanelChoice_ = -1;
  int endPanelsSeen_ = 0;  // collisionCounter the choice was made for
  bool advertSeen_ = false;
  double closeAdvertAt_ = -1.0;  // real seconds; < 0: watch it to the end
};

}  // namespace zorvane
