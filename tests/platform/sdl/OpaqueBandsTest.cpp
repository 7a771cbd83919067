/*
 * Checks how occluders that together span the view become bands of hidden rows, and how an item's
 * rows are trimmed against them. Each test adds occluders with their place in the draw order,
 * calls Build with the view's width and only then asks Clip. Clip edits top and bottom in place
 * and returns whether anything is left to draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/OpaqueBands.h"

namespace zorvane {
namespace {

constexpr float kWidth = 1280.0f;

// Two ground tiles side by side over rows 500..720, items 5 and 6 of the
// draw order.
OpaqueBands Ground() {
  OpaqueBands bands;
  // Rectangles are x, y, width, height: this tile covers x 640..1540 and the next -260..640. They
  // meet at 640 and run past both ends of 0..1280. The later, right-hand tile is added first, so
  // Build must cope with that order.
  bands.AddOccluder(6, {640.0f, 500.0f, 900.0f, 220.0f});
  bands.AddOccluder(5, {-260.0f, 500.0f, 900.0f, 220.0f});
  bands.Build(kWidth);
  return bands;
}

TEST(OpaqueBands, TilesAcrossTheViewHideTheRowsOfWhatWasDrawnBefore) {
  struct Case {
    const char* name;
    std::size_t index;
    float top, bottom;
    bool drawn;
    float keptTop, keptBottom;
  };
  const std::vector<Case> cases = {
      {"wholly under the ground", 2, 550.0f, 700.0f, false, 0.0f, 0.0f},
      {"reaching into it: cut at its top, half a pixel kept under it", 2, 300.0f, 650.0f, true, 300.0f,
       500.5f},
      {"above it: untouched", 2, 100.0f, 400.0f, true, 100.0f, 400.0f},
      {"drawn between the two tiles: only one of them covers it", 5, 550.0f, 700.0f, true, 550.0f, 700.0f},
      {"drawn after the ground", 7, 550.0f, 700.0f, true, 550.0f, 700.0f},
  };
  const OpaqueBands bands = Ground();
  for (const Case& c : cases) {
    float top = c.top, bottom = c.bottom;
    EXPECT_EQ(bands.Clip(c.index, top, bottom), c.drawn) << c.name;
    // For a hidden item the kept rows in the table are mere fillers, so they are not compared.
    if (!c.drawn) continue;
    EXPECT_FLOAT_EQ(top, c.keptTop) << c.name;
    EXPECT_FLOAT_EQ(bottom, c.keptBottom) << c.name;
  }
}

TEST(OpaqueBands, AGapOrATileOfOtherRowsMakesNoBand) {
  OpaqueBands gap;
  // The tiles end at x 600 and start at 610, leaving ten columns through which the item would
  // show.
  gap.AddOccluder(5, {0.0f, 500.0f, 600.0f, 220.0f});
  gap.AddOccluder(6, {610.0f, 500.0f, 700.0f, 220.0f});
  gap.Build(kWidth);
  OpaqueBands misaligned;
  // These overlap in x, but one starts at row 500 and the other at 510. Rows 550..700 lie under
  // both, yet no band is expected.
  misaligned.AddOccluder(5, {0.0f, 500.0f, 700.0f, 220.0f});
  misaligned.AddOccluder(6, {640.0f, 510.0f, 700.0f, 210.0f});
  misaligned.Build(kWidth);
  for (const OpaqueBands* bands : {&gap, &misaligned}) {
    float top = 550.0f, bottom = 700.0f;
    EXPECT_TRUE(bands->Clip(2, top, bottom));
    EXPECT_FLOAT_EQ(top, 550.0f);
    EXPECT_FLOAT_EQ(bottom, 700.0f);
  }
}

TEST(OpaqueBands, BandsAboveAndBelowLeaveTheMiddleAndClearingStartsAfresh) {
  OpaqueBands bands;
  bands.AddOccluder(4, {0.0f, 0.0f, kWidth, 100.0f});
  bands.AddOccluder(5, {0.0f, 600.0f, kWidth, 120.0f});
  bands.Build(kWidth);
  // Rows 50..650 lose both ends, each cut stopping half a pixel inside its band: 100 - 0.5 and 600
  // + 0.5.
  float top = 50.0f, bottom = 650.0f;
  EXPECT_TRUE(bands.Clip(1, top, bottom));
  EXPECT_FLOAT_EQ(top, 99.5f);
  EXPECT_FLOAT_EQ(bottom, 600.5f);

  bands.Clear();
  bands.Build(kWidth);
  top = 50.0f, bottom = 650.0f;
  EXPECT_TRUE(bands.Clip(1, top, bottom));
  EXPECT_FLOAT_EQ(top, 50.0f);
}

}  // namespace
}  // namespace zorvane
