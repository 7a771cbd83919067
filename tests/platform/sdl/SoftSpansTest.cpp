#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/SoftPixels.h"
#include "platform/sdl/SoftSpans.h"

namespace zorvane::soft {
namespace {

// Random pixels, with the alphas that take shortcuts one pixel at a time
// (clear, opaque) among them.
std::vector<std::uint32_t> Pixels(std::mt19937& random, int count) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count));
  for (std::uint32_t& p : pixels) {
    p = static_cast<std::uint32_t>(random());
    const std::uint32_t kind = p % 4;
    if (kind == 0) p &= 0x00FFFFFFu;
    if (kind == 1) p |= 0xFF000000u;
  }
  return pixels;
}

// Every count up to two blocks of four and a tail, so the four-at-a-time
// loops and the one-at-a-time rest both run.
constexpr int kMostPixels = 11;

TEST(SoftSpansTest, RowsOfLerpAndOverMatchThePixelFunctionsToTheBit) {
  std::mt19937 random(7);
  for (int count = 0; count <= kMostPixels; ++count) {
    for (const std::uint32_t weight : {0u, 1u, 77u, 128u, 255u}) {
      const std::vector<std::uint32_t> a = Pixels(random, count), b = Pixels(random, count);
      std::vector<std::uint32_t> lerped(a.size()), over = b;
      LerpRow(lerped.data(), a.data(), b.data(), count, weight);
      OverRow(over.data(), a.data(), count);
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(lerped[i], Lerp(a[i], b[i], weight)) << count << " " << weight << " " << i;
        EXPECT_EQ(over[i], Over(a[i], b[i])) << count << " " << i;
      }
    }
  }
}

TEST(SoftSpansTest, AFilteredRowIsEachPixelsTwoTexelsMixedAndBlendedToTheBit) {
  std::mt19937 random(11);
  constexpr int kWidth = 9;
  // line is readable from -1 to kWidth.
  const std::vector<std::uint32_t> texels = Pixels(random, kWidth + 2);
  const std::uint32_t* line = texels.data() + 1;
  struct Case {
    std::int64_t at;
    std::int64_t step;
  };
  // Magnified from before the first texel, minified, flipped from the last,
  // and walking past the right edge.
  for (const Case c :
       {Case{-40000, 29000}, Case{3000, 150000}, Case{8 << 16, -47000}, Case{5 << 16, 52000}}) {
    for (const bool blend : {false, true}) {
      for (int count = 0; count <= kMostPixels; ++count) {
        const std::vector<std::uint32_t> under = Pixels(random, count);
        std::vector<std::uint32_t> out = under;
        FilteredRow(out.data(), count, line, {c.at, c.step}, kWidth, blend);
        std::int64_t at = c.at;
        for (int x = 0; x < count; ++x, at += c.step) {
          const int i = std::clamp(static_cast<int>(at >> kFraction), -1, kWidth - 1);
          const std::uint32_t p = Lerp(line[i], line[i + 1], static_cast<std::uint32_t>((at >> 8) & 0xFF));
          EXPECT_EQ(out[x], blend ? Over(p, under[x]) : p)
              << c.at << " " << blend << " " << count << " " << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvane::soft
