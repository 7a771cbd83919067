#pragma once
// Drives one run in a track scene: the count-in, the figure's spawn, pause
// with its resume countdown, the end panel after a death ("Resume" the first
// time, "Game Over!" after that), the revive after a watched advert, restart
// and leave, device vibration, and the daily-reward reminders scheduled while
// the application is out of focus. One per track scene; it lives and dies
// with the scene, so every field starts afresh at each load.
//
// The count-in and the resume and revive countdowns run in real seconds
// (they go on while the time scale is 0); the dying delay runs in game
// seconds. Everything it does to other components goes through the event
// hub, Pool::instance and AdsManager::instance.
//
// Scene references are not owned and live with the scene. A missing one is
// skipped, so a partly wired scene does not crash.
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class Label;
class SceneObject;

class GameManager : public Component {
 public:
  // Real seconds between two digits of a countdown.
  static constexpr float kCountdownStepSeconds = 1.0f;
  // Game seconds from a death to the end panel.
  static constexpr float kEndPanelDelaySeconds = 2.0f;
  // Entries of btns the code shows and hides.
  static constexpr int kResumeBtn = 0;
  static constexpr int kReviveBtn = 3;

  // Scene settings.
  // Only its position is used: where the figure appears.
  SceneObject* spawnPosition = nullptr;
  // Hidden on pause and at the end panel, shown again by the countdowns.
  SceneObject* gameplayHUD = nullptr;
  SceneObject* powerUpHUD = nullptr;
  // Header of the pause / end panel.
  Label* headerText = nullptr;
  // At least four entries: 0 the resume control, 3 the revive control;
  // entries 1 and 2 are not touched.
  std::vector<SceneObject*> btns;

  // Run state. The sequence fields count the sequences of each kind started
  // so far (0: never started); StopAllSequences is the only way one is ended.
  int startSequence = 0;
  int unpauseSequence = 0;
  int reviveSequence = 0;
  // End panels shown in this scene.
  int collisionCounter = 0;
  // True while the run is not in play: the count-in, and from a death until
  // the figure is back. The pause control and the back key do nothing then.
  bool death = false;
  // The figure has been spawned at least once: there is a run to save.
  bool runBegun = false;

  void OnEnabled() override;
  void OnDisabled() override;
  // Counts the run in with the time scale at 1.
  void OnFirstFrame() override;
  // The back key pauses or resumes unless `death`.
  void OnFrame() override;
  // Gained: pending reminders are cancelled. Lost: three are scheduled, and
  // a run in play pauses as the pause control would (not during the
  // count-in, a countdown or the end panel), so the figure cannot die
  // unseen; the player comes back to the pause panel.
  void OnFocusChanged(bool focused) override;
  // Minimised or hidden: a run in play pauses, as on a loss of focus.
  void OnPauseChanged(bool paused) override;

  // Handlers of startGame, pauseGame, askingToRevive and vibrate.
  // Takes the figure (pool ID 4) from the pool at spawnPosition.
  void SpawnPlayer();
  void PauseGame(bool pause);
  void AskToRevive();
  // One device vibration, unless switched off under "Vibrations".
  void Vibration();

  // Bound to controls of the scene.
  // Pauses while running; while paused, starts the resume countdown afresh.
  void PauseBtn();
  void RestartLvl(int level);
  void LoadLevel(int level);
  // Asks AdsManager::instance for the revive advert; nothing without one.
  void ReviveBtn();
  // Called by the ads glue when the revive advert was watched to the end.
  // Starts the revive countdown (afresh if one runs). Ignored unless the
  // offer stands: from the first end panel until the figure is back.
  void ReviveMethod();
  void ChangeHeaderText(std::string_view header);

  // The only way a track is left or restarted: CallsToEndRun, then
  // loadLevel(level). Needs no instance.
  static void CallsToRestartLevel(int level);
  // Ends the run as leaving it does, without going anywhere: saveStats (the
  // score counter writes the run's totals, once per run however often it
  // hears it), then the three power-up events with false.
  static void CallsToEndRun();
  // The application is quitting (window closed, the menu's Exit, a stop
  // signal, the end of --seconds): a run that has begun is ended as
  // leaving it would; the scene's components are disabled afterwards, when
  // the runtime goes.
  void QuitRun();

 private:
  Sequence StartGame();
  Sequence Unpause();
  Sequence EndHUDDelay();
  Sequence Revive();

  // Pauses through PauseBtn when the run is in play and not paused.
  void PauseWhileAway();
  // The pause / end panel (the quest panel, toggled by turnOnQuestUI) is
  // shown exactly while the run is paused or at its end panel: the toggle
  // is raised only when the panel's state is to change.
  void ShowQuestPanel(bool shown);
  static void ShowCountdownDigit(std::string_view digit);
  void ShowRunHUD(bool shown) const;
  void ShowBtn(int entry, bool shown) const;
  void ScheduleReminders() const;

  bool questPanelShown_ = false;
};

}  // namespace zorvane
