#include "scenes/GameScenes.h"

#include <string>

#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TrackScene.h"

namespace zorvane {

void RegisterGameScenes(SceneManager& scenes) {
  scenes.Register(kSplashSceneIndex, "Splash", BuildSplashScene);
  scenes.Register(kMenuSceneIndex, "Menu", BuildMenuScene);
  for (int level = 0; level < kTrackThemeCount; ++level) {
    const int sceneIndex = SaveKeys::kFirstTrackScene + level;
    scenes.Register(sceneIndex, "Track" + std::to_string(level),
                    [sceneIndex](Runtime& rt) { BuildTrackScene(rt, sceneIndex); });
  }
}

}  // namespace zorvane
