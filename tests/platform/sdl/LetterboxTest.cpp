/*
 * Checks the 16:9 play area fitted into an output of any size, and the mapping of window points
 * into it. The mapping cases first fit the area to the output, then convert a point with it, as
 * the two calls depend on each other.
 */
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace zorvane {
namespace {

TEST(Letterbox, FitsTheLargestCentredSixteenByNine) {
  struct Case {
    int width, height;
    PlayArea expected;
  };
  // Fractions are dropped: 720 wide gives 405 high, with a top bar of 875 / 2 = 437. An area of 1
  // x 1 keeps one pixel of height, and a size of zero or less gives an empty area.
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},      // exact: no bar at all
      {2560, 1440, {0, 0, 2560, 1440}},    // high-DPI output of the same window
      {1920, 1200, {0, 60, 1920, 1080}},   // 16:10: bars above and below
      {2560, 1080, {320, 0, 1920, 1080}},  // ultrawide: bars beside
      {720, 1280, {0, 437, 720, 405}},     // portrait
      {1366, 768, {0, 0, 1365, 768}},      // not quite 16:9: a column to spare
      {1, 1, {0, 0, 1, 1}},
      {0, 720, {}},
      {1280, -5, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Letterbox::Fit(c.width, c.height), c.expected) << c.width << " x " << c.height;
  }
}

TEST(Letterbox, MapsWindowPointsToPlayAreaPixels) {
  struct Case {
    const char* what;
    Vec2 point, window, output;
    Vec2 expected;
  };
  // Points are scaled by output over window, then shifted by the area's corner: (960, 30) doubles
  // to (1920, 60), less a bar of 60 gives (1920, 0). Points on a bar are not clamped.
  const Case cases[] = {
      {"plain window", {640, 360}, {1280, 720}, {1280, 720}, {640, 360}},
      {"high-DPI doubles", {640, 360}, {1280, 720}, {2560, 1440}, {1280, 720}},
      {"bars beside move left", {320, 10}, {2560, 1080}, {2560, 1080}, {0, 10}},
      {"a point on the left bar stays left", {100, 500}, {2560, 1080}, {2560, 1080}, {-220, 500}},
      {"bars above on a high-DPI 16:10", {960, 30}, {960, 600}, {1920, 1200}, {1920, 0}},
  };
  for (const Case& c : cases) {
    const PlayArea area = Letterbox::Fit(static_cast<int>(c.output.x), static_cast<int>(c.output.y));
    const Vec2 got = Letterbox::WindowToPlay(c.point, c.window, c.output, area);
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
  }
}

}  // namespace
}  // namespace zorvane
