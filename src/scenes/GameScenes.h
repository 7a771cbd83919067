#pragma once
// The game's scene table: 0 the splash, 1 the menu, 2 and up one track per
// theme (level index i is scene i + 2). The app calls this once, before it
// loads the first scene; the game starts at the splash.
namespace zorvane {

class SceneManager;

// Track themes with a scene of their own.
inline constexpr int kTrackThemeCount = 1;

void RegisterGameScenes(SceneManager& scenes);

}  // namespace zorvane
