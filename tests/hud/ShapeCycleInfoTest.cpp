/*
 * Checks the strip of shape icons in the run's HUD: which icons are shown and where the highlight
 * is. The fixture builds the strip with the function that sets up the HUD, under a canvas and a
 * camera. Tests set the shape count and the figure's shape number, raise the change event and step
 * frames. Positions are compared in world units, so a highlight counts as being on an icon when
 * the distance between them is almost zero.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "hud/ShapeCycleInfo.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectPlacement.h"
#include "player/PlayerController.h"
#include "scenes/RunPanels.h"
#include "scenes/TrackPowerUpHud.h"
#include "support/PickupTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kNear = 1e-3f;  // world units

class ShapeCycleInfoTest : public ::testing::Test {
 protected:
  ShapeCycleInfoTest() {
    rt.BeginBuild();
    // The view moves with the figure; the strip must keep its place on screen.
    camera = &rt.CreateObject("Main Camera").AddComponent<Camera>();
    camera->orthographicSize = 6.0f;
    SceneObject& canvas = rt.CreateObject("RunCanvas");
    canvas.AddComponent<Canvas>();
    RunPanels panels;
    panels.canvas = &canvas;
    panels.gameplayHUD = &rt.CreateObject("GameplayHUD", &canvas);
    panels.powerUpHUD = &rt.CreateObject("PowerUpHUD", &canvas);
    strip = &BuildTrackPowerUpHud(rt, panels).shapeStrip;
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  // Collects indices in ascending order, so the result can be compared directly with a list of the
  // expected icons.
  std::vector<int> ShownIcons() const {
    std::vector<int> shown;
    for (int i = 0; i < ShapeCycleInfo::kShapeCount; ++i) {
      if (strip->shapesGO[static_cast<std::size_t>(i)]->ActiveSelf()) shown.push_back(i);
    }
    return shown;
  }

  Vec2 Highlight() const { return strip->shapeHighlight->WorldPosition(); }
  Vec2 Icon(int shape) const {
    return strip->shapesTransforms[static_cast<std::size_t>(shape)]->WorldPosition();
  }
  float FromIcon(int shape) const { return (Highlight() - Icon(shape)).Length(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }

  // Raised by the figure after a switch, or by the difficulty controller.
  void ChangeShapeTo(int shape) {
    // The number is set before the event is raised, so that whoever handles the event already
    // finds the new shape.
    PlayerController::shapeNumber = shape;
    EventBroker::CallChangeShape();
  }

  Runtime rt;
  Camera* camera = nullptr;
  ShapeCycleInfo* strip = nullptr;
};

TEST_F(ShapeCycleInfoTest, TheShapesEveryRunStartsWithAreShownFromTheStart) {
  EXPECT_EQ(ShownIcons(), (std::vector<int>{0, 1}));
  EXPECT_LT(FromIcon(0), kNear);
}

// A shape count of n shows the icons 0 to n, one more than the count, so 5 shows all six. Falling
// back to 1 must leave the six as they are.
TEST_F(ShapeCycleInfoTest, EachUnlockShowsOneMoreIconAndNoneIsHiddenAgain) {
  const std::vector<std::vector<int>> expected = {
      {0, 1}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}};
  for (int shapeCount = 1; shapeCount <= 5; ++shapeCount) {
    EventBroker::shapeCount = shapeCount;
    EventBroker::CallChangeShape();
    EXPECT_EQ(ShownIcons(), expected[static_cast<std::size_t>(shapeCount - 1)])
        << "shapeCount " << shapeCount;
  }
  EventBroker::shapeCount = 1;
  EventBroker::CallChangeShape();
  EXPECT_EQ(ShownIcons().size(), 6u);
}

TEST_F(ShapeCycleInfoTest, TheHighlightGlidesToTheFiguresShapeAndStaysThere) {
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f}, false);
  EventBroker::shapeCount = 5;
  ChangeShapeTo(4);

  const Vec2 before = Highlight();
  rt.Frame(kFrame);
  // 20 units per second over a sixtieth of a second is about 0.33 units. The first check measures
  // the length of the move. The second requires the distance to the icon to shrink by the same
  // amount, which only a move straight towards it can do.
  const float step = ShapeCycleInfo::kGlideSpeed * kFrame;
  EXPECT_NEAR((Highlight() - before).Length(), step, kNear) << "20 world units per game second";
  EXPECT_NEAR(FromIcon(4), (Icon(4) - before).Length() - step, kNear) << "straight at the icon";

  Frames(60);
  EXPECT_LT(FromIcon(4), kNear);
  // The camera follows the figure; the highlight keeps to its icon.
  camera->Object().SetPosition(Vec3{37.5f, 1.25f, -10.0f});
  // Five frames of gliding cover less than 2 units, far short of the camera's jump of 37.5. The
  // highlight can be on its icon now only if it was carried along with the view.
  Frames(5);
  EXPECT_LT(FromIcon(4), kNear);
}

TEST_F(ShapeCycleInfoTest, ItStandsStillWhileTheGameIsPaused) {
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f}, false);
  EventBroker::shapeCount = 5;
  ChangeShapeTo(5);
  rt.GetTime().SetTimeScale(0.0f);
  const Vec2 before = Highlight();
  // At normal speed these 30 frames would allow a glide of 10 units.
  Frames(30);
  EXPECT_LT((Highlight() - before).Length(), kNear);
}

TEST_F(ShapeCycleInfoTest, WithoutAFigureInPlayItHeadsForTheFirstIcon) {
  SceneObject& figure = testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f}, false);
  EventBroker::shapeCount = 3;
  ChangeShapeTo(3);
  Frames(60);
  ASSERT_LT(FromIcon(3), kNear);

  // The figure went back to the pool at a death; an unlock still comes.
  figure.SetActive(false);
  // The test leaves the shape number at 3, so it is the missing figure that sends the highlight to
  // icon 0.
  EventBroker::CallChangeShape();
  Frames(60);
  EXPECT_LT(FromIcon(0), kNear);
}

TEST_F(ShapeCycleInfoTest, AReviveHeadsBackForTheFirstIcon) {
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f}, false);
  EventBroker::shapeCount = 2;
  ChangeShapeTo(2);
  Frames(60);
  EventBroker::CallRevive();
  Frames(60);
  EXPECT_LT(FromIcon(0), kNear);
}

}  // namespace
}  // namespace zorvane
