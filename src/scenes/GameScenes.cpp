/*
 * Fills the scene table with a builder for each scene; all tracks share BuildTrackScene and differ
 * only in their scene number.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TrackScene.h"

namespace zorvane {

void RegisterGameScenes(SceneManager& scenes) {
  scenes.Register(SceneId::kSplash, "Splash", BuildSplashScene);
  scenes.Register(SceneId::kMenu, "Menu", BuildMenuScene);
  for (int level = 0; level < kTrackThemeCount; ++level) {
    const int sceneIndex = SceneId::kFirstTrack + level;
    // The number is captured by value because the builder runs after this loop has ended.
    scenes.Register(sceneIndex, "Track" + std::to_string(level),
                    [sceneIndex](Runtime& rt) { BuildTrackScene(rt, sceneIndex); });
  }
}

}  // namespace zorvane
