/*
 * Checks a Line that joins an anchor to a moving part. Enabling it puts the part on its start
 * marker and keeps the LineRenderer hidden for the first 0.4 game seconds, while its end points
 * already follow the part. Disabling it clears the timer, so each appearance runs the same course.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "track/Line.h"

namespace zorvane {
namespace {

constexpr float kTenth = 0.1f;

class LineTest : public ::testing::Test {
 protected:
  // An anchor at (0, 8) on a set, with a line to a part that starts each
  // appearance on a marker at (2, 1).
  LineTest() {
    // Components are enabled when the build ends, so the fields set below are in place by then.
    rt.BeginBuild();
    set = &rt.CreateObject("Set");
    SceneObject& anchor = rt.CreateObject("Anchor", set);
    anchor.SetLocalPosition({0.0f, 8.0f});
    SceneObject& marker = rt.CreateObject("Start", set);
    marker.SetLocalPosition({2.0f, 1.0f});
    part = &rt.CreateObject("Part", set);
    part->SetLocalPosition({5.0f, 5.0f});
    renderer = &anchor.AddComponent<LineRenderer>();
    line = &anchor.AddComponent<Line>();
    line->obstacleTransform = part;
    line->startGOTransform = &marker;
    line->line = renderer;
    rt.EndBuild();
  }

  void Frames(int count, float seconds = kTenth) {
    for (int i = 0; i < count; ++i) rt.Frame(seconds);
  }
  bool Shown() const { return renderer->IsActiveAndEnabled(); }

  Runtime rt;
  SceneObject* set = nullptr;
  SceneObject* part = nullptr;
  LineRenderer* renderer = nullptr;
  Line* line = nullptr;
};

TEST_F(LineTest, PutsTheMovingPartOnItsMarkerWhenItAppears) {
  EXPECT_EQ(part->Position(), (Vec3{2.0f, 1.0f}));
  set->SetActive(false);
  // Part and set both move while hidden. The marker, at local (2, 1), is then at world (52, 1), so
  // a start position remembered from the first appearance would fail.
  part->SetLocalPosition({-3.0f, 4.0f});
  set->SetPosition(Vec3{50.0f, 0.0f});
  set->SetActive(true);
  EXPECT_EQ(part->Position(), (Vec3{52.0f, 1.0f}));
}

TEST_F(LineTest, IsHiddenForItsFirstFourTenthsThenDrawnFromAnchorToPart) {
  // 3 x 0.13 = 0.39 is just short of 0.4, and 0.02 more makes 0.41; no frame lands on the limit,
  // where rounding would decide.
  Frames(3, 0.13f);
  EXPECT_FALSE(Shown());
  rt.Frame(0.02f);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(line->isVisible);

  part->SetPosition(Vec3{3.0f, 2.5f});
  Frames(1);
  EXPECT_EQ(renderer->GetPosition(0), (Vec3{0.0f, 8.0f}));
  EXPECT_EQ(renderer->GetPosition(1), (Vec3{3.0f, 2.5f}));
}

TEST_F(LineTest, FollowsThePartWhileStillHidden) {
  Frames(1);
  part->SetPosition(Vec3{1.0f, 1.5f});
  Frames(1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(renderer->GetPosition(1), (Vec3{1.0f, 1.5f}));
}

TEST_F(LineTest, EachAppearanceStartsHiddenAgain) {
  Frames(6);
  ASSERT_TRUE(Shown());
  set->SetActive(false);
  // The reset is done on switching off, before the next appearance.
  EXPECT_FALSE(line->isVisible);
  EXPECT_EQ(line->showLineTimer, 0.0f);

  set->SetActive(true);
  Frames(3, 0.13f);
  EXPECT_FALSE(Shown());
  rt.Frame(0.02f);
  EXPECT_TRUE(Shown());
}

TEST_F(LineTest, WaitsInGameSeconds) {
  rt.GetTime().SetTimeScale(0.0f);
  // Two unscaled seconds, five times the wait.
  Frames(20);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace zorvane
