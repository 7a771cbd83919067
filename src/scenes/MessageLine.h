#pragma once
// The message line of a scene: the text for showMessage over everything of
// the scene but the curtain, upper middle of a 1280 x 720 reference canvas of
// its own, so it shows over the menu's panels and the run's pause panel
// alike. It takes no presses. Hidden until a message comes.
//
// Colour numbers: 1 white, 2 gold (the colour of "Quests Completed!"); 0 is
// white too and unused.
namespace zorvane {

class Image;
class Label;
class MessageSystem;
class Runtime;
class SceneObject;

inline constexpr int kMessageLineSortingOrder = 50;

// Owned by the runtime; valid as long as the scene.
struct MessageLineObjects {
  MessageSystem& system;
  SceneObject& line;
  Label& text;
  Image& plate;
};

// Call between the scene's BeginBuild and EndBuild.
MessageLineObjects BuildMessageLine(Runtime& runtime);

}  // namespace zorvane
