/*
 * Checks how an orthographic camera converts between screen pixels, world positions and viewport
 * fractions. The fixture puts one camera at (4, 1) with a half height of 5, so the view runs from
 * y = -4 to y = 6. Tests change the screen size through the runtime's input, and the camera's view
 * width follows it. The last test covers which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"

namespace zorvane {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    SceneObject& o = rt.CreateObject("camera");
    o.SetPosition({4, 1, -10});
    camera = &o.AddComponent<Camera>();
    camera->orthographicSize = 5;
  }

  Runtime rt;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheView) {
  struct Case {
    Vec2 screen;
    Vec2 world;
    Vec2 viewport;
  };
  // The default screen is 1280 by 720, so the half width is 5 * 16 / 9, about 8.89.
  const float halfWidth = 5 * 16.0f / 9.0f;
  // Screen y grows downwards while world and viewport y grow upwards. Pixel 540 is three quarters
  // of the way down, which gives viewport 0.25 and world 6 - 7.5 = -1.5.
  const std::vector<Case> cases = {
      {{640, 360}, {4, 1}, {0.5f, 0.5f}},
      {{0, 0}, {4 - halfWidth, 6}, {0, 1}},
      {{1280, 720}, {4 + halfWidth, -4}, {1, 0}},
      {{320, 540}, {4 - halfWidth / 2, -1.5f}, {0.25f, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen " << c.screen.x << ", " << c.screen.y);
    EXPECT_NEAR(camera->ScreenToWorld(c.screen).x, c.world.x, 1e-4f);
    EXPECT_NEAR(camera->ScreenToWorld(c.screen).y, c.world.y, 1e-4f);
    EXPECT_NEAR(camera->ScreenToViewport(c.screen).x, c.viewport.x, 1e-6f);
    EXPECT_NEAR(camera->ScreenToViewport(c.screen).y, c.viewport.y, 1e-6f);
  }
}

TEST_F(CameraTest, ConversionsRoundTripOnAnyScreen) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{1080, 2400}}) {
    rt.GetInput().SetScreenSize(screen);
    // The pixel at y = 903 lies below the 720 high screen, so conversions must not clamp to the
    // view.
    for (Vec2 px : {Vec2{0, 0}, Vec2{17, 903}, Vec2{1000, 700}}) {
      const Vec2 back = camera->WorldToScreen(camera->ScreenToWorld(px));
      EXPECT_NEAR(back.x, px.x, 1e-2f);
      EXPECT_NEAR(back.y, px.y, 1e-2f);
    }
    const Vec2 world{-3.5f, 2.25f};
    const Vec2 again = camera->ViewportToWorld(camera->WorldToViewport(world));
    EXPECT_NEAR(again.x, world.x, 1e-4f);
    EXPECT_NEAR(again.y, world.y, 1e-4f);
  }
}

TEST_F(CameraTest, ViewportAgreesWithThePointerViewport) {
  rt.GetInput().SetScreenSize({1080, 2400});
  rt.GetInput().QueuePointerDown({270, 600});
  // The queued press takes effect in a frame. It then sits at viewport (0.25, 0.75), as 600 of
  // 2400 pixels is a quarter of the way down.
  rt.Frame(1.0f / 60);
  const Vec2 fromInput = rt.GetInput().PointerViewport();
  const Vec2 fromCamera = camera->ScreenToViewport(rt.GetInput().PointerPosition());
  EXPECT_FLOAT_EQ(fromCamera.x, fromInput.x);
  EXPECT_FLOAT_EQ(fromCamera.y, fromInput.y);
}

TEST_F(CameraTest, ViewWidthFollowsTheScreenAspect) {
  rt.GetInput().SetScreenSize({1080, 2400});
  EXPECT_NEAR(camera->HalfExtents().x, 5 * 1080.0f / 2400.0f, 1e-5f);
  EXPECT_FLOAT_EQ(camera->HalfExtents().y, 5);
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
  Camera& second = rt.CreateObject("second").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(rt), camera);

  camera->Object().SetActive(false);
  EXPECT_EQ(Camera::Main(rt), &second);

  // Switching off just the component must rule a camera out too, as switching off its object did
  // above.
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(rt), nullptr);
}

}  // namespace
}  // namespace zorvane
