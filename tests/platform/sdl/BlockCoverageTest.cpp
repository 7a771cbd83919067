#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/BlockCoverage.h"
#include "platform/sdl/SamplePixels.h"

namespace zorvane {
namespace {

using namespace sample_pixels;

// 32 x 20, drawn into a wider buffer so that the stride is not the width:
// the left half clear, the right half opaque but for one half-transparent
// pixel at (20, 3). Its blocks: columns 0-1 clear, 2-3 opaque, the block
// at column 2, row 0 mixed; the last row of blocks is 4 pixels high.
struct Fixture {
  static constexpr int kWidth = 32, kHeight = 20, kStride = 40;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kStride * kHeight, kSolid);
  Fixture() {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth / 2; ++x) pixels[y * kStride + x] = kClear;
    pixels[3 * kStride + 20] = kHalf;
  }
  BlockCoverage Cover() const { return BlockCoverage::Of(pixels.data(), kStride, kWidth, kHeight); }
};

TEST(BlockCoverage, NamesAPartClearOpaqueOrPartialByTheBlocksItTouches) {
  const BlockCoverage cover = Fixture().Cover();
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    Cover expected;
  };
  const Case cases[] = {
      {"the clear half", 0, 0, 15, 19, Cover::kClear},
      {"a few clear pixels", 10, 0, 12, 3, Cover::kClear},
      {"the opaque quarter away from the soft pixel", 24, 0, 31, 19, Cover::kOpaque},
      {"opaque below the soft pixel's block", 16, 8, 23, 19, Cover::kOpaque},
      {"the soft pixel itself", 20, 3, 20, 3, Cover::kPartial},
      {"an opaque pixel beside it is called partial: its block is mixed", 17, 0, 17, 0, Cover::kPartial},
      {"across the halves", 12, 10, 20, 12, Cover::kPartial},
      {"the whole", 0, 0, 31, 19, Cover::kPartial},
      {"the short last row of blocks", 24, 16, 31, 19, Cover::kOpaque},
      {"clamped to the piece", 24, -5, 60, 40, Cover::kOpaque},
      {"wholly outside", -9, -9, -1, -1, Cover::kClear},
      {"past the right edge", 40, 0, 50, 10, Cover::kClear},
      {"an empty range", 20, 10, 19, 10, Cover::kClear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cover.Pixels(c.x0, c.y0, c.x1, c.y1), c.expected);
  }
}

TEST(BlockCoverage, AnEmptyPieceIsClearEverywhere) {
  const BlockCoverage cover = BlockCoverage::Of(nullptr, 0, 0, 0);
  EXPECT_EQ(cover.Pixels(0, 0, 10, 10), Cover::kClear);
}

}  // namespace
}  // namespace zorvane
