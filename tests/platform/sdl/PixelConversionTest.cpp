#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/PixelConversion.h"

namespace zorvane {
namespace {

TEST(PixelConversion, PremultipliedBecomesStraight) {
  struct Case {
    std::uint32_t premultiplied, straight;
  };
  const Case cases[] = {
      {0xFF123456u, 0xFF123456u},  // opaque: as it was
      {0x00000000u, 0x00000000u},  // invisible
      {0x80808080u, 0x80FFFFFFu},  // half-covered white: white, not grey
      {0x80400000u, 0x80800000u},
      {0x40102030u, 0x404080BFu},  // rounded to nearest: 0x30 * 255 / 0x40 = 191.25
      {0x01010101u, 0x01FFFFFFu},
      {0x02FF0000u, 0x02FF0000u},  // out of range input is clamped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Unpremultiply(c.premultiplied), c.straight) << std::hex << c.premultiplied;
  }
}

TEST(PixelConversion, PremultiplyingTheStraightColourComesBackWithinRounding) {
  for (std::uint32_t alpha : {1u, 17u, 128u, 200u, 254u}) {
    for (std::uint32_t value : {0u, 1u, 77u, 128u, 255u}) {
      const std::uint32_t channel = value * alpha / 255u;
      const std::uint32_t premultiplied = (alpha << 24) | (channel << 16) | (channel << 8) | channel;
      const std::uint32_t back = Premultiply(Unpremultiply(premultiplied));
      EXPECT_NEAR(static_cast<int>(back & 0xFF), static_cast<int>(channel), 1) << alpha << " " << value;
      EXPECT_EQ(back >> 24, alpha);
    }
  }
}

TEST(PixelConversion, InvisiblePixelsNextToVisibleOnesTakeTheirColour) {
  // A red pixel in the middle of a 5 x 5 transparent patch.
  std::vector<std::uint32_t> pixels(25, 0);
  pixels[12] = 0xFFFF0000u;
  BleedIntoTransparent(pixels.data(), 5, {0, 0, 5, 5}, 1);
  EXPECT_EQ(pixels[12], 0xFFFF0000u);
  for (int i : {6, 7, 8, 11, 13, 16, 17, 18}) EXPECT_EQ(pixels[i], 0x00FF0000u) << i;  // red, still invisible
  for (int i : {0, 4, 20, 24}) EXPECT_EQ(pixels[i], 0u) << "one pass reaches one pixel, " << i;
}

TEST(PixelConversion, NearlyInvisiblePixelsTakeTheirNeighboursColourToo) {
  // Alpha 1 left of opaque white: once straight its colour is noise (green).
  std::vector<std::uint32_t> pixels{Unpremultiply(0x01000100u), 0xFFFFFFFFu};
  ASSERT_EQ(pixels[0], 0x0100FF00u);
  BleedIntoTransparent(pixels.data(), 2, {0, 0, 2, 1}, 1);
  EXPECT_EQ(pixels[0], 0x01FFFFFFu) << "white, and as faint as it was";
}

TEST(PixelConversion, EdgesAreCopiedOutwardsIntoTheGutter) {
  // A 2 x 2 sprite at (1, 1) in a 4 x 4 buffer with a gutter of 1.
  std::vector<std::uint32_t> pixels(16, 0);
  pixels[5] = 1, pixels[6] = 2, pixels[9] = 3, pixels[10] = 4;
  ExtrudeEdges(pixels.data(), 4, {1, 1, 2, 2}, 1);
  const std::vector<std::uint32_t> expected{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
  EXPECT_EQ(pixels, expected);
}

}  // namespace
}  // namespace zorvane
