#pragma once
// The menu's backdrop, behind every panel: the selected level's picture
// filling the view and its cloud layer drifting left across the sky, both
// in the world under the menu's canvases. MenuBackgroudSelector swaps them
// when the level selector changes the selection.
// Objects: "MenuBackdrop" (the picture) and one "MenuClouds<i>" per level,
// each holding its clouds twice side by side ("MenuClouds<i>A", "...B").
#include <vector>

#include "scenes/TrackThemes.h"

namespace zorvane {

class MenuBackgroudSelector;
class MenuManager;
class Runtime;

// Builds the backdrop of these levels (in level order); call during the
// menu scene's build. The menu returns to its home panel after a change.
MenuBackgroudSelector& BuildMenuBackdrop(Runtime& rt, MenuManager& menu,
                                         const std::vector<TrackLevel>& levels);

}  // namespace zorvane
