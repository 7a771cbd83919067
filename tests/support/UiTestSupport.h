#pragma once
// Pressing on-screen controls in tests the way a player does: a pointer
// press and its release at the control's place on the screen, routed by the
// UI at the start of the next frame, so covering panels, switched-off canvases and
// non-interactable buttons behave as in play.
//
//   EXPECT_TRUE(testing::Tap(rt, *menu.playBtn));
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"

namespace zorvane::testing {

constexpr float kTapFrameSeconds = 1.0f / 60.0f;

// The screen centre of an object's UI rectangle, in pixels.
inline Vec2 ScreenCentre(const SceneObject& object) { return RectPlacement::FrameOf(object).rect.Center(); }

// Queues a click (press and release) at the button's centre. Fails, with the press still queued,
// when the press would not land on this button (off screen, covered, or
// switched off), so a test that means to tap it learns why nothing happened.
inline ::testing::AssertionResult QueueTap(Runtime& rt, const Button& button) {
  const Vec2 centre = ScreenCentre(button.Object());
  rt.GetInput().QueueClick(centre);
  const UiSystem::Hit hit = rt.Ui().HitTest(centre);
  if (hit.button == &button) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "a press at (" << centre.x << ", " << centre.y << ") on button '" << button.Object().Name()
         << "' lands on "
         << (hit.button != nullptr    ? "button '" + hit.button->Object().Name() + "'"
             : hit.blocker != nullptr ? "a blocking image"
                                      : "nothing");
}

// Queues the tap and runs the frame that routes it.
inline ::testing::AssertionResult Tap(Runtime& rt, const Button& button,
                                      float frameSeconds = kTapFrameSeconds) {
  ::testing::AssertionResult result = QueueTap(rt, button);
  rt.Frame(frameSeconds);
  return result;
}

// A click at a screen point that the UI may take, and the frame that routes it.
inline void TapAt(Runtime& rt, Vec2 screenPixels, float frameSeconds = kTapFrameSeconds) {
  rt.GetInput().QueueClick(screenPixels);
  rt.Frame(frameSeconds);
}

}  // namespace zorvane::testing
