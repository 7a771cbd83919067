/*
 * Checks the per-frame plan that splits large sprites into runs of screen cells, so that hidden or
 * clear cells are not drawn and opaque ones need no blending. Begin starts a frame with the play
 * area and the number of items; sprites are then added from front to back, and RunsOf gives what
 * is left to draw of each. Art coverage, the sprite's rectangle and its solid flag together decide
 * what a cell hides. The helpers build uniform or half-clear art and sum up the resulting runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sdl/OcclusionPlan.h"
#include "platform/sdl/SamplePixels.h"

namespace zorvane {
namespace {

using namespace sample_pixels;
constexpr int kArt = 64;    // pixels a side of every piece of art here
constexpr int kView = 256;  // a play area of 8 x 8 cells, the art drawn 4 times its size

// Art of kArt x kArt pixels: each pixel from its column.
BlockCoverage Art(std::uint32_t (*pixel)(int x)) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kArt; ++y)
    for (int x = 0; x < kArt; ++x) pixels.push_back(pixel(x));
  // The pixel buffer is gone once this returns, so the coverage must not refer back to it.
  return BlockCoverage::Of(pixels.data(), kArt, kArt, kArt);
}

struct Arts {
  BlockCoverage opaque = Art([](int) { return kSolid; });
  BlockCoverage soft = Art([](int) { return kHalf; });
  BlockCoverage leftClear = Art([](int x) { return x < kArt / 2 ? kClear : kSolid; });
};

// Shows the whole art in rect. The shape keeps a pointer to the coverage, so the Arts object must
// outlive it.
SpriteShape Shape(const BlockCoverage& art, SDL_FRect rect, bool flipX = false) {
  SpriteShape shape;
  shape.rect = rect;
  shape.art.u1 = shape.art.v1 = 1.0f;
  shape.art.width = shape.art.height = static_cast<float>(kArt);
  shape.art.cover = &art;
  shape.flipX = flipX;
  return shape;
}

// Run ends are exclusive. Overlapping runs would count twice, so a matching total speaks for the
// runs only if they are disjoint.
long Area(std::span<const OcclusionPlan::Run> runs) {
  long area = 0;
  for (const OcclusionPlan::Run& run : runs) area += long{run.x1 - run.x0} * (run.y1 - run.y0);
  return area;
}

// Returns kView, one past the last column, when there are no runs.
int LeftMost(std::span<const OcclusionPlan::Run> runs) {
  int left = kView;
  for (const OcclusionPlan::Run& run : runs) left = std::min(left, run.x0);
  return left;
}

constexpr SDL_FRect kWhole{0, 0, kView, kView};

TEST(OcclusionPlan, LeavesOutOfASpriteTheCellsThatOpaqueOnesInFrontFillWhole) {
  const Arts arts;
  struct Case {
    const char* name;
    SpriteShape front;
    bool solid;
    long backArea;  // of the whole sprite behind, kView x kView
    int backLeft;   // its first column drawn
  };
  // Cells are 32 pixels a side. A front 112 wide fills three cells, 96 pixels, and half of the
  // fourth; that fourth cell must still be drawn behind it, leaving 256 - 96 = 160 columns.
  const Case cases[] = {
      {"an opaque front over the left half", Shape(arts.opaque, {0, 0, 128, kView}), true, 128 * kView, 128},
      {"a front of a faded colour hides nothing", Shape(arts.opaque, {0, 0, 128, kView}), false,
       kView * kView, 0},
      {"soft art hides nothing", Shape(arts.soft, {0, 0, 128, kView}), true, kView * kView, 0},
      {"a front that fills three cells and half the next hides only the three",
       Shape(arts.opaque, {0, 0, 112, kView}), true, 160 * kView, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OcclusionPlan plan;
    plan.Begin(kView, kView, 2);
    // The front sprite has the higher index but is added first: a sprite loses only cells hidden
    // by those added before it.
    ASSERT_TRUE(plan.Add(1, c.front, c.solid));
    ASSERT_TRUE(plan.Add(0, Shape(arts.opaque, kWhole), true));
    EXPECT_EQ(Area(plan.RunsOf(0)), c.backArea);
    EXPECT_EQ(LeftMost(plan.RunsOf(0)), c.backLeft);
    // The front's own runs end at its rectangle, at 112 and not at the cell edge of 128.
    EXPECT_EQ(Area(plan.RunsOf(1)), long{static_cast<int>(c.front.rect.w)} * kView);
  }
}

TEST(OcclusionPlan, DrawsOpaqueCellsUnblendedSoftOnesBlendedAndClearOnesNot) {
  const Arts arts;
  struct Case {
    const char* name;
    SpriteShape shape;
    std::vector<OcclusionPlan::Run> firstRow;
  };
  // The art's clear half ends at texel 32, screen column 128. Filtering,
  // and a texel more for rounding, reach across that edge, so the cells on
  // both sides of it are blended.
  const Case cases[] = {
      {"opaque all over: one run a row", Shape(arts.opaque, kWhole), {{0, 0, 256, 32, true}}},
      {"soft all over", Shape(arts.soft, kWhole), {{0, 0, 256, 32, false}}},
      {"clear left half", Shape(arts.leftClear, kWhole), {{96, 0, 160, 32, false}, {160, 0, 256, 32, true}}},
      {"mirrored", Shape(arts.leftClear, kWhole, true), {{0, 0, 96, 32, true}, {96, 0, 160, 32, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OcclusionPlan plan;
    plan.Begin(kView, kView, 1);
    ASSERT_TRUE(plan.Add(0, c.shape, true));
    const std::span<const OcclusionPlan::Run> runs = plan.RunsOf(0);
    // Neighbouring cells of one kind join into a run along a row, but rows are not joined, so even
    // fully opaque art gives eight runs.
    ASSERT_EQ(runs.size(), c.firstRow.size() * 8);  // the same in each of the 8 rows
    for (std::size_t i = 0; i < c.firstRow.size(); ++i) {
      EXPECT_EQ(runs[i].x0, c.firstRow[i].x0);
      EXPECT_EQ(runs[i].x1, c.firstRow[i].x1);
      EXPECT_EQ(runs[i].y1, c.firstRow[i].y1);
      EXPECT_EQ(runs[i].opaque, c.firstRow[i].opaque);
    }
  }
}

TEST(OcclusionPlan, KeepsToThePlayAreaAndLeavesSmallOrUnknownSpritesAlone) {
  const Arts arts;
  OcclusionPlan plan;
  plan.Begin(kView, kView, 5);
  // A refused sprite has no plan at all, which differs from a planned one with nothing to draw;
  // Planned tells the two apart, since RunsOf is empty for both.
  EXPECT_FALSE(plan.Add(0, Shape(arts.opaque, {0, 0, 100, 100}), true)) << "too small to be worth it";
  EXPECT_FALSE(plan.Planned(0));
  EXPECT_TRUE(plan.RunsOf(0).empty());

  SpriteShape noCoverage = Shape(arts.opaque, kWhole);
  noCoverage.art.cover = nullptr;
  EXPECT_FALSE(plan.Add(1, noCoverage, true));

  // Accepted with no runs: it starts at x = 300, beyond the 256-wide area.
  ASSERT_TRUE(plan.Add(2, Shape(arts.opaque, {300, 0, kView, kView}), true)) << "off the play area";
  EXPECT_TRUE(plan.Planned(2));
  EXPECT_TRUE(plan.RunsOf(2).empty());

  ASSERT_TRUE(plan.Add(3, Shape(arts.opaque, {-100, 40, 600, 600}), true)) << "over its edges";
  // The rectangle spans x -100 to 500 and y 40 to 640; cut to the area it leaves 256 x 216,
  // starting inside a row of cells.
  EXPECT_EQ(Area(plan.RunsOf(3)), long{kView} * (kView - 40));

  // The frame was begun with five items, so index 7 must be refused.
  EXPECT_FALSE(plan.Add(7, Shape(arts.opaque, kWhole), true)) << "past the items the frame has";
}

TEST(OcclusionPlan, ANewFrameForgetsWhatTheLastOneHid) {
  const Arts arts;
  OcclusionPlan plan;
  plan.Begin(kView, kView, 2);
  plan.Add(1, Shape(arts.opaque, kWhole), true);
  plan.Add(0, Shape(arts.opaque, kWhole), true);
  // The front covers the whole area, so nothing of the sprite behind remains.
  EXPECT_EQ(Area(plan.RunsOf(0)), 0);
  // The new frame has one item. Cells still marked as hidden would leave sprite 0 without runs,
  // and item 1 must not keep its old plan.
  plan.Begin(kView, kView, 1);
  plan.Add(0, Shape(arts.opaque, kWhole), true);
  EXPECT_EQ(Area(plan.RunsOf(0)), long{kView} * kView);
  EXPECT_FALSE(plan.Planned(1));
}

}  // namespace
}  // namespace zorvane
