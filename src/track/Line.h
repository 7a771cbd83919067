#pragma once
// The guide line of an obstacle with a moving part: a two-point line from
// this component's object (the anchor) to the moving part. Each appearance
// puts the moving part back at its start marker and keeps the line hidden
// for its first kHiddenSeconds game seconds, so that a set spawned behind
// the figure and moved to the front of the track never shows a line
// stretched across the screen.
//
// The moving part, the marker and the line renderer are the scene's; what
// moves the part is up to the scene (a Saw, for instance).
#include "platform/Component.h"

namespace zorvane {

class LineRenderer;
class SceneObject;

class Line : public Component {
 public:
  // Game seconds the line stays hidden after each switch-on.
  static constexpr float kHiddenSeconds = 0.4f;

  // Scene settings: the end of the line, where that part starts each
  // appearance, and the renderer that draws the line.
  SceneObject* obstacleTransform = nullptr;
  SceneObject* startGOTransform = nullptr;
  LineRenderer* line = nullptr;
  // Game seconds since the obstacle appeared.
  float showLineTimer = 0.0f;
  // Whether the line has been shown in this appearance.
  bool isVisible = false;

  // Puts the moving part at its start marker; the line starts hidden.
  void OnEnabled() override;
  // Shows the line once past kHiddenSeconds, then lays it from the anchor
  // to the moving part, every frame.
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void ShowLine(bool on);
};

}  // namespace zorvane
