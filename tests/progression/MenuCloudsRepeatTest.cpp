/*
 * Checks the horizontal offset of a repeating cloud layer, first as a plain function of time,
 * speed and width, then on a layer inside a running scene that is paused and resumed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "progression/MenuCloudsRepeat.h"

namespace zorvane {
namespace {

TEST(MenuCloudsRepeatTest, TheLayerSlidesLeftOverOneWidthAndJumpsBack) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    double t;
    float multiplier;
    float width;
    float x;
  };
  // The distance t * multiplier is wrapped into one width and negated: 6 s at 2 is 12, which wraps
  // to 2 and gives -2. A speed of -2 for 2 s is -4, which wraps to 6 and gives -6.
  const Case cases[] = {
      {"at the start", 0.0, 2.0f, 10.0f, 0.0f},
      {"after 2 s", 2.0, 2.0f, 10.0f, -4.0f},
      {"after 6 s, past one width", 6.0, 2.0f, 10.0f, -2.0f},
      {"exactly one width", 5.0, 2.0f, 10.0f, 0.0f},
      {"just short of one width", 4.999, 2.0f, 10.0f, -9.998f},
      {"after a day", 86400.25, 1.0f, 16.0f, -0.25f},
      {"standing still", 8.0, 0.0f, 10.0f, 0.0f},
      {"a negative speed slides right the same way", 2.0, -2.0f, 10.0f, -6.0f},
      // A layer with no width does not repeat: no division by 0.
      {"a width of 0", 3.0, 2.0f, 0.0f, 0.0f},
      {"a negative width", 3.0, 2.0f, -10.0f, 0.0f},
      {"a width that is not a number", 3.0, 2.0f, kNaN, 0.0f},
      {"a speed that is not a number", 3.0, kNaN, 10.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float x = MenuCloudsRepeat::OffsetAt(c.t, c.multiplier, c.width);
    EXPECT_NEAR(x, c.x, 1e-3f);
    // The offset stays in (-width, 0]. Writing !(width > 0) instead of width <= 0 also lets the
    // NaN width through, since comparisons with NaN are false.
    EXPECT_TRUE(x <= 0.0f && (!(c.width > 0.0f) || x > -c.width));
  }
}

TEST(MenuCloudsRepeatTest, EachFrameMovesOnlyTheLayersLocalXByTheGameTime) {
  Runtime rt;
  SceneObject& parent = rt.CreateObject("Backdrop");
  // The parent stands away from the origin, so a world position written by mistake would show up
  // in the local x.
  parent.SetPosition({100.0f, 50.0f});
  SceneObject& layer = rt.CreateObject("Clouds", &parent);
  layer.SetLocalPosition({0.0f, 3.0f, 1.5f});
  auto& clouds = layer.AddComponent<MenuCloudsRepeat>();
  clouds.multiplier = 2.0f;
  clouds.spriteWidth = 10.0f;
  for (int i = 0; i < 8; ++i) rt.Frame(0.25f);  // 2 game seconds
  EXPECT_NEAR(layer.LocalPosition().x, -4.0f, 1e-4f);
  EXPECT_EQ(layer.LocalPosition().y, 3.0f);
  EXPECT_EQ(layer.LocalPosition().z, 1.5f);
  // Paused, the clouds stand still with the game time.
  rt.GetTime().SetTimeScale(0.0f);
  for (int i = 0; i < 8; ++i) rt.Frame(0.25f);
  EXPECT_NEAR(layer.LocalPosition().x, -4.0f, 1e-4f);
  rt.GetTime().SetTimeScale(1.0f);
  // 16 frames add 4 s to the first 2 s, so 12 units wrap to 2. Had the 2 paused seconds counted,
  // 16 units would wrap to 6 and give -6.
  for (int i = 0; i < 16; ++i) rt.Frame(0.25f);  // 6 game seconds in all
  EXPECT_NEAR(layer.LocalPosition().x, -2.0f, 1e-4f);
}

}  // namespace
}  // namespace zorvane
