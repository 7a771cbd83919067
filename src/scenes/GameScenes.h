#pragma once
// The game's scene table: 0 the splash, 1 the menu, 2 and up one track per
// theme (level index i is scene i + 2), kTrackThemeCount of them. The app calls this once, before it
// loads the first scene; the game starts at the splash.
#include "scenes/TrackThemes.h"

namespace zorvane {

class SceneManager;

void RegisterGameScenes(SceneManager& scenes);

}  // namespace zorvane
