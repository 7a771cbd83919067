#pragma once
// The game's scene table: 0 the splash, 1 the menu, 2 and up one track per
// theme. The app calls this once, before it loads the first scene.
namespace zorvane {

class SceneManager;

void RegisterGameScenes(SceneManager& scenes);

}  // namespace zorvane
