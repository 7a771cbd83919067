#pragma once
// The UI of a track scene, under one canvas:
//   GameplayHUD  the in-run HUD: the pause control (top right); the distance,
//                coin and gem counters go here too
//   PowerUpHUD   the root of the power-up timers
//   RunPanel     the pause / end panel, hidden at the start: its header, the
//                run's result at the end of a run ("RunResult": "New best!"
//                and the distance, coins, gems and best cells), the resume
//                control (btns 0), restart (1), leave to the menu (2) and
//                revive (3). It is the panel the `turnOnQuestUI` toggle
//                shows and hides (the quest panel), so the quest list is
//                added inside it.
// The controls are bound to the given GameManager; the pointers stay valid
// as long as the scene.
#include <vector>

namespace zorvane {

class Button;
class GameManager;
class Label;
class RunResult;
class Runtime;
class SceneObject;

struct RunPanels {
  SceneObject* canvas = nullptr;
  SceneObject* gameplayHUD = nullptr;
  Button* pauseButton = nullptr;
  SceneObject* powerUpHUD = nullptr;
  SceneObject* panel = nullptr;
  Label* headerText = nullptr;
  // The run's result under the header, shown at the end of a run; its
  // score counter is wired once the HUD is built.
  RunResult* result = nullptr;
  // The panel's controls in GameManager::btns order.
  std::vector<SceneObject*> btns;
};

// Builds the canvas and binds its controls: pause and resume to PauseBtn,
// restart to RestartLvl(sceneIndex), leave to LoadLevel(menu), revive to
// ReviveBtn.
RunPanels BuildRunPanels(Runtime& runtime, GameManager& run, int sceneIndex);

}  // namespace zorvane
