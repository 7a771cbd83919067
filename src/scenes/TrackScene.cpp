#include "scenes/TrackScene.h"

#include "core/GameManager.h"
#include "core/RunStatsRecorder.h"
#include "game/Pool.h"
#include "hud/RunResult.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "progression/AchievementMonitor.h"
#include "progression/QuestManager.h"
#include "scenes/HudMoments.h"
#include "scenes/QuestList.h"
#include "scenes/RunPanels.h"
#include "scenes/SceneCommon.h"
#include "scenes/TrackHud.h"
#include "scenes/TrackLayout.h"
#include "scenes/TrackPoolTemplates.h"
#include "scenes/TrackPowerUpHud.h"
#include "scenes/TrackThemes.h"
#include "services/AdsManager.h"

namespace zorvane {
namespace {

// Where the figure appears at the start and after a revive, world units.
constexpr Vec3 kSpawnPosition{0.0f, 1.0f, 0.0f};
// The quest list in the pause / end panel, between its header and its row
// of controls; canvas units from the panel's centre.
constexpr Vec2 kQuestListOffset{0.0f, -80.0f};  // under the run's result
constexpr Vec2 kQuestListSize{640.0f, 210.0f};

}  // namespace

void BuildTrackScene(Runtime& rt, int sceneIndex) {
  rt.BeginBuild();

  SceneObject& runController = rt.CreateObject("GameManager");
  GameManager& run = runController.AddComponent<GameManager>();
  runController.AddComponent<RunStatsRecorder>();

  BuildLevelLoader(rt);

  SceneObject& poolObject = rt.CreateObject("Pool");
  Pool& pool = poolObject.AddComponent<Pool>();
  pool.templates = TrackPoolTemplates(ObstacleLook::ForTheme(TrackThemes::ForScene(sceneIndex)));
  pool.initialize = true;
  pool.initializationCounts = TrackPoolCounts();

  SceneObject& spawnPosition = rt.CreateObject("SpawnPosition");
  spawnPosition.SetPosition(kSpawnPosition);

  // The track, its scenery and the camera; the spawn point rides with the
  // camera so that a revived figure appears where the run stopped.
  BuildTrackLayout(rt, sceneIndex, spawnPosition);

  const RunPanels ui = BuildRunPanels(rt, run, sceneIndex);

  // The quests, listed in the pause / end panel, which their manager shows
  // and hides at every turnOnQuestUI.
  QuestManager& quests = rt.CreateObject("QuestManager").AddComponent<QuestManager>();
  quests.questUI = ui.panel;
  BuildQuestList(rt, *ui.panel, quests, kQuestListOffset, kQuestListSize);

  // The power-up timers and the shape strip.
  BuildTrackPowerUpHud(rt, ui);

  // The run's counters, the message line and the rewards raised during a run.
  const TrackHud hud = BuildTrackHud(rt, *ui.gameplayHUD);
  ui.result->score = &hud.score;
  // The shape-unlocked banner and the "New best!" moment.
  BuildHudMoments(rt, hud.score);

  // Started in the track (--scene 2), no menu has left its ads glue here:
  // the track makes one, so that the revive offer works.
  if (AdsManager::instance == nullptr) {
    rt.CreateObject("AdsManager").AddComponent<AdsManager>().initializeOutsideMenu = true;
  }
  // Likewise the achievement counting, which a menu entered before leaves
  // running.
  if (AchievementMonitor::instance == nullptr) {
    rt.CreateObject("AchievementMonitor").AddComponent<AchievementMonitor>();
  }

  run.spawnPosition = &spawnPosition;
  run.gameplayHUD = ui.gameplayHUD;
  run.powerUpHUD = ui.powerUpHUD;
  run.headerText = ui.headerText;
  run.btns = ui.btns;

  rt.EndBuild();
}

}  // namespace zorvane
