/*
 * Checks where anchored UI elements land on screens of different shapes. Canvas positions have y
 * up, while screen rectangles have y down from the top left; the canvas keeps its 1280 x 720
 * shape, is scaled to fit the screen and is centred between bars. The fixture nests a button in a
 * panel on a canvas, and its tests change the screen, a scale or a position and read rectangles or
 * pivots back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  constexpr float kTolerance = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.width, expected.width, kTolerance);
  EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

// A bottom-half panel inset by 20 x 10 units, holding a 200 x 100 button
// pinned 10 units inside its top right corner.
class RectPlacementTest : public ::testing::Test {
 protected:
  RectPlacementTest() {
    SceneObject& canvasObject = rt.CreateObject("canvas");
    canvasObject.AddComponent<Canvas>();

    panel = &rt.CreateObject("panel", &canvasObject).AddComponent<RectPlacement>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 0.5f};
    // Size is added to the span between the anchors: at 1280 x 720 the panel is 1280 - 40 = 1240
    // wide and 360 - 20 = 340 high. Where both anchors are one point, as for the button, size is
    // the real size.
    panel->size = {-40, -20};

    button = &rt.CreateObject("button", &panel->Object()).AddComponent<RectPlacement>();
    button->anchorMin = button->anchorMax = {1, 1};
    button->pivot = {1, 1};
    button->size = {200, 100};
    button->anchoredPosition = {-10, -10};
  }

  Runtime rt;
  RectPlacement* panel = nullptr;
  RectPlacement* button = nullptr;
};

struct ScreenCase {
  Vec2 screen;
  Rect panel;
  Rect button;
};

TEST_F(RectPlacementTest, NestedAnchorsFollowTheScreenSize) {
  // At 1280 x 720 the panel's top right corner is (1260, 370); 10 units in and down puts the
  // button's pivot at (1250, 380), so its left edge is 1250 - 200 = 1050. At 1920 x 1440 the scale
  // is 1.5 and the panel's top is 180 + 370 * 1.5 = 735.
  const std::vector<ScreenCase> cases = {
      {{1280, 720}, {20, 370, 1240, 340}, {1050, 380, 200, 100}},
      {{2560, 1440}, {40, 740, 2480, 680}, {2100, 760, 400, 200}},
      // 4:3: the canvas is 1920 x 1080 with bars of 180 above and below.
      {{1920, 1440}, {30, 735, 1860, 510}, {1575, 750, 300, 150}},
      // Wider than 16:9: bars of 160 left and right.
      {{1600, 720}, {180, 370, 1240, 340}, {1210, 380, 200, 100}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << " x " << c.screen.y);
    rt.GetInput().SetScreenSize(c.screen);
    ExpectRect(panel->ScreenRect(), c.panel);
    ExpectRect(button->ScreenRect(), c.button);
  }
}

TEST_F(RectPlacementTest, ParentScaleScalesChildrenAboutThePivot) {
  panel->Object().SetLocalScale({0.5f, 0.5f});
  // The panel shrinks about its centre (640, 540) to 620 x 170; the button
  // keeps its corner offset at half size.
  ExpectRect(panel->ScreenRect(), {330, 455, 620, 170});
  // The panel's corner is now (950, 455) and the offset halves to 5, so the pivot is (945, 460)
  // and the left edge 945 - 100 = 845.
  ExpectRect(button->ScreenRect(), {845, 460, 100, 50});
}

TEST_F(RectPlacementTest, ObjectWithoutPlacementFillsItsParent) {
  SceneObject& group = rt.CreateObject("group", &button->Object());
  ExpectRect(RectPlacement::FrameOf(group).rect, button->ScreenRect());
}

TEST_F(RectPlacementTest, CanvasPositionIsTheSameOnEveryScreen) {
  button->SetCanvasPosition({-300, 120});
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1440}, Vec2{3000, 1000}}) {
    rt.GetInput().SetScreenSize(screen);
    EXPECT_NEAR(button->CanvasPosition().x, -300, 1e-3f);
    EXPECT_NEAR(button->CanvasPosition().y, 120, 1e-3f);
  }
}

TEST_F(RectPlacementTest, SetScreenPivotMovesThePivotThere) {
  rt.GetInput().SetScreenSize({1920, 1440});
  button->SetScreenPivot({400, 600});
  EXPECT_NEAR(button->ScreenPivot().x, 400, 1e-3f);
  EXPECT_NEAR(button->ScreenPivot().y, 600, 1e-3f);
}

TEST_F(RectPlacementTest, WorldPositionIsWhereTheMainCameraSeesThePivot) {
  SceneObject& cameraObject = rt.CreateObject("camera");
  cameraObject.SetPosition({10, 2, -10});
  cameraObject.AddComponent<Camera>().orthographicSize = 5;

  button->SetCanvasPosition({0, 0});
  EXPECT_NEAR(button->WorldPosition().x, 10, 1e-4f);
  EXPECT_NEAR(button->WorldPosition().y, 2, 1e-4f);

  // Half the view is 5 high and 5 * 16 / 9 = 8.89 wide, measured from the camera at (10, 2); world
  // y grows upwards, so the top edge is screen y 0.
  button->SetWorldPosition({10 + 5 * 16.0f / 9.0f, 7});  // the top right corner of the view
  EXPECT_NEAR(button->ScreenPivot().x, 1280, 1e-2f);
  EXPECT_NEAR(button->ScreenPivot().y, 0, 1e-2f);
}

TEST(CanvasFit, KeepsTheReferenceAspectCentred) {
  struct Case {
    Vec2 screen;
    Rect expected;
  };
  // The smaller scale wins: 1024 x 768 is limited by its width, which gives 1024 * 9 / 16 = 576 in
  // height and bars of (768 - 576) / 2 = 96. A screen without width gives an empty rectangle.
  const std::vector<Case> cases = {
      {{1280, 720}, {0, 0, 1280, 720}},
      {{1024, 768}, {0, 96, 1024, 576}},
      {{2400, 1080}, {240, 0, 1920, 1080}},
      {{0, 720}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << " x " << c.screen.y);
    ExpectRect(Canvas::FitToScreen(c.screen), c.expected);
  }
}

}  // namespace
}  // namespace zorvane
