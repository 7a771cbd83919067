/*
 * Times how long the obstacle has been switched on and, after the hidden stretch, shows its
 * two-point line; switching off clears the state for the next appearance.
 */
#include "track/Line.h"

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/LineRenderer.h"

namespace zorvane {

void Line::OnEnabled() {
  if (obstacleTransform != nullptr && startGOTransform != nullptr) {
    obstacleTransform->SetPosition(startGOTransform->Position());
  }
  // A line built switched on would otherwise show from the first frame.
  ShowLine(false);
}

void Line::OnFrame() {
  showLineTimer += Rt().GetTime().DeltaTime();
  // isVisible lets this run once per appearance; the end points are laid below in the same frame.
  if (showLineTimer > kHiddenSeconds && !isVisible) {
    ShowLine(true);
    isVisible = true;
  }
  if (line == nullptr) return;
  line->SetPosition(0, Object().Position());
  if (obstacleTransform != nullptr) line->SetPosition(1, obstacleTransform->Position());
}

void Line::OnDisabled() {
  ShowLine(false);
  isVisible = false;
  showLineTimer = 0.0f;
}

void Line::ShowLine(bool on) {
  if (line != nullptr) line->SetEnabled(on);
}

}  // namespace zorvane
