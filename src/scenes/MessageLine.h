#pragma once
// The message line of a scene: the text for showMessage over everything of
// the scene but the curtain, on a 1280 x 720 reference canvas of its own, so
// it shows over the menu's panels and the run's pause panel alike: in the
// upper middle, or where the scene names a free band. It takes no presses.
// Hidden until a message comes.
//
// Colour numbers: 1 white, 2 gold (the colour of "Quests Completed!"); 0 is
// white too and unused.
#include "scenes/ui/UiPlace.h"

namespace zorvane {

class Image;
class Label;
class MessageSystem;
class Runtime;
class SceneObject;

inline constexpr int kMessageLineSortingOrder = 50;
// Above the middle, clear of the run's counters along the top and of the
// controls along the bottom; tall enough for the countdown's size 70.
inline constexpr UiPlace kMessageLinePlace =
    UiPlace::At(UiAnchor::kCentre, {0.0f, 100.0f}, {1100.0f, 120.0f});

// Owned by the runtime; valid as long as the scene.
struct MessageLineObjects {
  MessageSystem& system;
  SceneObject& line;
  Label& text;
  Image& plate;
};

// Call between the scene's BeginBuild and EndBuild.
MessageLineObjects BuildMessageLine(Runtime& runtime, const UiPlace& place = kMessageLinePlace);

}  // namespace zorvane
