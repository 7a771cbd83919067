/*
 * Checks the software rasteriser pixel by pixel on an 8 x 8 picture held in a vector, blue to
 * begin with. A test wraps the picture in a target with a clip and an origin, draws rectangles or
 * triangles, and compares ARGB words. Results without rounding have to match exactly; blended or
 * filtered ones may differ slightly in each channel. The expected values follow from two rules: a
 * pixel is judged at its centre, and alpha is straight, not premultiplied.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/SoftRaster.h"

namespace zorvane {
namespace {

constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
// Multiplying by 255 / 255 leaves the texels as they are.
constexpr SDL_Color kNoTint{255, 255, 255, 255};

// A small picture to draw on, blue to begin with.
struct Picture {
  int width = 8;
  int height = 8;
  // The 64 words are width times height; all three have to change together.
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(64, kBlue);
  std::vector<std::uint32_t> scratch = std::vector<std::uint32_t>(16);

  // The target points into this picture's vectors, so the picture has to outlive the rasteriser
  // and the vectors must not be resized meanwhile. The clip is in picture pixels and does not move
  // with the origin.
  SoftTarget Target(SDL_Rect clip = {0, 0, 8, 8}, SDL_Point origin = {0, 0}) {
    return {pixels.data(), width, clip, origin, scratch.data()};
  }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Compares channel by channel, because a difference of one in a low byte of the whole word says
// nothing about the higher channels.
void ExpectNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 1) {
  for (const int shift : {24, 16, 8, 0}) {
    EXPECT_LE(std::abs(Channel(actual, shift) - Channel(expected, shift)), tolerance)
        << std::hex << "0x" << actual << " against 0x" << expected;
  }
}

// The row length is counted in texels, not bytes. The texels are borrowed from the vector, which
// has to live through the draw.
SoftTexels TexelsOf(const std::vector<std::uint32_t>& pixels, int width, int height, bool linear) {
  return {pixels.data(), width, height, width, linear};
}

TEST(SoftRasterTest, ARectangleCoversThePixelsWhoseCentresLieInIt) {
  Picture picture;
  SoftRaster(picture.Target()).Fill({0.5f, 1.4f, 2.0f, 1.2f}, {255, 0, 0, 255}, false);
  // Columns 0 and 1 (centres 0.5, 1.5; 2.5 is the right edge, left out);
  // row 1 only (centre 1.5 in [1.4, 2.6); 2.5 is in too).
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The rectangle spans y 1.4 to 2.6, so the centres of rows 1 and 2 are inside. In x it spans
      // 0.5 to 2.5: a centre on the left edge counts and one on the right edge does not, so
      // rectangles side by side share no column.
      const bool in = x < 2 && (y == 1 || y == 2);
      EXPECT_EQ(picture.At(x, y), in ? kRed : kBlue) << x << "," << y;
    }
  }
}

TEST(SoftRasterTest, NothingIsWrittenOutsideTheClipAndCoordinatesStartAtTheOrigin) {
  Picture picture;
  // Clip and origin are both (2, 2), yet pixels 2 to 4 come out red: a clip counted from the
  // origin would have started at 4.
  SoftRaster(picture.Target({2, 2, 3, 3}, {2, 2}))
      .Fill({-10.0f, -10.0f, 100.0f, 100.0f}, {255, 0, 0, 255}, false);
  SoftRaster(picture.Target({0, 0, 8, 8}, {4, 4})).Fill({0.0f, 0.0f, 1.0f, 1.0f}, {0, 0, 0, 255}, false);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The black pixel is tested first because it also lies in the red square, which was drawn
      // before it.
      const std::uint32_t expected = x == 4 && y == 4                     ? kBlack
                                     : x >= 2 && x < 5 && y >= 2 && y < 5 ? kRed
                                                                          : kBlue;
      EXPECT_EQ(picture.At(x, y), expected) << x << "," << y;
    }
  }
}

TEST(SoftRasterTest, BlendingIsStraightAlphaOverWhatIsThere) {
  Picture picture;
  SoftRaster(picture.Target()).Fill({0, 0, 1, 1}, {255, 0, 0, 128}, true);
  // Red is 255 * 128 / 255 = 128, or 0x80, blue keeps 127, or 0x7F, and the alpha stays full.
  ExpectNear(picture.At(0, 0), 0xFF80007Fu);
  SoftRaster(picture.Target()).Fill({1, 0, 1, 1}, {255, 0, 0, 0}, true);
  // Zero alpha has to leave the pixel exactly as it was, so no tolerance is given.
  EXPECT_EQ(picture.At(1, 0), kBlue);
  // Over a clear pixel the alpha is the source's.
  picture.pixels[2] = 0x00000000u;
  // Alpha 64 is 0x40, and the green is weighted to 255 * 64 / 255 = 64 as well.
  SoftRaster(picture.Target()).Fill({2, 0, 1, 1}, {0, 255, 0, 64}, true);
  ExpectNear(picture.At(2, 0), 0x40004000u);
}

TEST(SoftRasterTest, TexelsDrawnOneForOneAreCopiedExactlyByBothFilters) {
  const std::vector<std::uint32_t> texels{0xFF102030u, 0x80405060u, 0xFF708090u, 0x40A0B0C0u};
  for (const bool linear : {true, false}) {
    Picture picture;
    // At this size the pixel centres fall on texel centres, so the linear filter gives one texel
    // the full weight. With blending off, the half-clear texels are written with their alpha as it
    // is.
    SoftRaster(picture.Target())
        .TexturedRect({3, 3, 2, 2}, {0, 0}, {1, 1}, TexelsOf(texels, 2, 2, linear), kNoTint, false);
    EXPECT_EQ(picture.At(3, 3), texels[0]) << linear;
    EXPECT_EQ(picture.At(4, 3), texels[1]) << linear;
    EXPECT_EQ(picture.At(3, 4), texels[2]) << linear;
    EXPECT_EQ(picture.At(4, 4), texels[3]) << linear;
    EXPECT_EQ(picture.At(5, 4), kBlue);
  }
}

TEST(SoftRasterTest, MagnifiedTexelsAreFilteredAtPixelCentresAndClampedAtTheEdges) {
  // Black and white, drawn four pixels wide: the centres fall at texel
  // positions -0.25, 0.25, 0.75 and 1.25 (GL's sampling).
  const std::vector<std::uint32_t> texels{kBlack, kWhite};
  Picture picture;
  SoftRaster(picture.Target())
      .TexturedRect({0, 0, 4, 1}, {0, 0}, {1, 1}, TexelsOf(texels, 2, 1, true), kNoTint, false);
  ExpectNear(picture.At(0, 0), kBlack);
  // A quarter of the way from black to white is 0.25 * 255 = 64, or 0x40, and three quarters is
  // 191, or 0xBF. The outer positions, -0.25 and 1.25, are clamped to the end texels.
  ExpectNear(picture.At(1, 0), 0xFF404040u);
  ExpectNear(picture.At(2, 0), 0xFFBFBFBFu);
  ExpectNear(picture.At(3, 0), kWhite);
  Picture nearest;
  SoftRaster(nearest.Target())
      .TexturedRect({0, 0, 4, 1}, {0, 0}, {1, 1}, TexelsOf(texels, 2, 1, false), kNoTint, false);
  // Without the filter, pixel 1 reads at 1.5 / 2 = 0.75, in texel 0, and pixel 2 at 2.5 / 2 =
  // 1.25, in texel 1.
  EXPECT_EQ(nearest.At(1, 0), kBlack);
  EXPECT_EQ(nearest.At(2, 0), kWhite);
}

TEST(SoftRasterTest, AClipKeepsThePixelsItLetsThroughAsTheyWereDrawnWhole) {
  const std::vector<std::uint32_t> texels{0xFF102030u, 0xFFE0C0A0u, 0xFF30F010u, 0xFF8000FFu,
                                          0xFFFFFFFFu, 0xFF000000u, 0xFF55AA55u, 0xFF2080C0u};
  for (const bool linear : {true, false}) {
    Picture whole, clipped;
    // The uneven edges give each pixel a fractional texel position. A clipped draw that began
    // sampling at the clip, not at the rectangle's edge, would come out shifted.
    const SDL_FRect rect{0.3f, 0.2f, 7.3f, 7.1f};
    SoftRaster(whole.Target())
        .TexturedRect(rect, {0, 0}, {1, 1}, TexelsOf(texels, 4, 2, linear), kNoTint, false);
    SoftRaster(clipped.Target({3, 5, 5, 3}))
        .TexturedRect(rect, {0, 0}, {1, 1}, TexelsOf(texels, 4, 2, linear), kNoTint, false);
    // Exact equality, over the clip's area alone. Row 7 is blue in both pictures, as its centre
    // 7.5 is past the lower edge at 7.3.
    for (int y = 5; y < 8; ++y) {
      for (int x = 3; x < 8; ++x)
        EXPECT_EQ(clipped.At(x, y), whole.At(x, y)) << x << "," << y << " " << linear;
    }
  }
}

TEST(SoftRasterTest, RowsOfOneTexelAreFilteredDownAndTintedAsAnyOther) {
  // A vertical gradient, drawn twice as wide and twice as high, half
  // transparent over blue: the rows sample 0, 0.25, 0.75 and 1 of the way
  // from the top texels to the bottom ones.
  constexpr std::uint32_t kTop = 0xFF2040C0u, kBottom = 0xFFC08020u;
  const std::vector<std::uint32_t> texels{kTop, kTop, kTop, kBottom, kBottom, kBottom};
  Picture picture;
  SoftRaster(picture.Target())
      .TexturedRect({1, 2, 6, 4}, {0, 0}, {1, 1}, TexelsOf(texels, 3, 2, true), {255, 255, 255, 128}, true);
  // The tint's alpha as a share: about 0.502 of the texel over 0.498 of the blue.
  const double share = 128.0 / 255.0;
  // Two texel rows over four pixel rows give positions -0.25, 0.25, 0.75 and 1.25; the first and
  // last are clamped to 0 and 1.
  const double weights[] = {0.0, 0.25, 0.75, 1.0};
  for (int row = 0; row < 4; ++row) {
    std::uint32_t expected = 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
      const double texel =
          Channel(kTop, shift) + (Channel(kBottom, shift) - Channel(kTop, shift)) * weights[row];
      // For the blue channel of the first row: 192 * 0.502 + 255 * 0.498 is about 223.
      const double over = texel * share + Channel(kBlue, shift) * (1.0 - share);
      expected |= static_cast<std::uint32_t>(over + 0.5) << shift;
    }
    // The tolerance is 2 because filter, tint and blend can each round.
    for (int x = 1; x < 7; ++x) ExpectNear(picture.At(x, 2 + row), expected, 2);
    EXPECT_EQ(picture.At(0, 2 + row), kBlue);
    EXPECT_EQ(picture.At(7, 2 + row), kBlue);
  }
}

TEST(SoftRasterTest, AFlippedRectangleReadsItsTextureBackwards) {
  const std::vector<std::uint32_t> texels{kRed, kBlack};
  Picture picture;
  SoftRaster(picture.Target())
      .TexturedRect({0, 0, 2, 1}, {1, 0}, {0, 1}, TexelsOf(texels, 2, 1, true), kNoTint, false);
  // The texture runs from 1 down to 0 across the rectangle, so pixel 0 reads at 0.75, the centre
  // of the black texel.
  EXPECT_EQ(picture.At(0, 0), kBlack);
  EXPECT_EQ(picture.At(1, 0), kRed);
}

TEST(SoftRasterTest, TheColourMultipliesTheTexelsBeforeTheyBlend) {
  const std::vector<std::uint32_t> texels{kWhite};
  Picture picture;
  SoftRaster(picture.Target())
      .TexturedRect({0, 0, 1, 1}, {0, 0}, {1, 1}, TexelsOf(texels, 1, 1, true), {255, 0, 0, 255}, true);
  // Red at full alpha hides what is below, so the blended result is exact.
  EXPECT_EQ(picture.At(0, 0), kRed);
  SoftRaster(picture.Target())
      .TexturedRect({1, 0, 1, 1}, {0, 0}, {1, 1}, TexelsOf(texels, 1, 1, true), {0, 0, 0, 128}, true);
  // The black tint leaves nothing of the white texel, and the half alpha lets 127 of the blue
  // through.
  ExpectNear(picture.At(1, 0), 0xFF00007Fu);
}

TEST(SoftRasterTest, TwoTrianglesSharingAnEdgeBlendEachPixelOnce) {
  // A square turned 45 degrees, cut along its diagonal, half transparent:
  // a pixel drawn by both would come out darker.
  const SDL_Color half{255, 0, 0, 128};
  const SDL_Vertex top{{4.0f, 0.3f}, half, {0, 0}}, right{{7.7f, 4.0f}, half, {0, 0}},
      bottom{{4.0f, 7.7f}, half, {0, 0}}, left{{0.3f, 4.0f}, half, {0, 0}};
  Picture picture;
  const SoftRaster raster(picture.Target());
  // The triangles meet along the vertical line from top to bottom at x = 4.
  raster.Triangle(top, right, bottom, nullptr, true);
  raster.Triangle(top, bottom, left, nullptr, true);
  int covered = 0;
  for (const std::uint32_t p : picture.pixels) {
    if (p == kBlue) continue;
    ++covered;
    // A pixel blended twice would have about 192 red and 63 blue, far outside the tolerance.
    ExpectNear(p, 0xFF80007Fu);
  }
  // The square's area is 2 * 3.7 * 3.7, about 27 pixels; the bound leaves room for how centres
  // fall along the slanted edges.
  EXPECT_GT(covered, 20);
  EXPECT_NE(picture.At(4, 4), kBlue);
  EXPECT_EQ(picture.At(0, 0), kBlue);
}

TEST(SoftRasterTest, ATriangleMixesItsCornersColoursAndSamplesItsTexture) {
  const std::vector<std::uint32_t> texels{kWhite, kBlack};
  // The three corners share one texture position, so the whole triangle samples one point: 0.25 *
  // 2 texels = 0.5, the centre of texel 0.
  const SDL_Vertex a{{0, 0}, {255, 255, 255, 255}, {0.25f, 0.5f}};
  const SDL_Vertex b{{8, 0}, {255, 255, 255, 255}, {0.25f, 0.5f}};
  const SDL_Vertex c{{0, 8}, {255, 255, 255, 255}, {0.25f, 0.5f}};
  Picture picture;
  const SoftTexels t = TexelsOf(texels, 2, 1, true);
  SoftRaster(picture.Target()).Triangle(a, b, c, &t, false);
  EXPECT_EQ(picture.At(1, 1), kWhite);  // texel 0's centre: white alone
  EXPECT_EQ(picture.At(7, 7), kBlue);   // beyond the long edge
  // Green is at the right corner alone, so its share grows with x: about 0.5 / 8 = 0.06 at pixel 0
  // and 6.5 / 8 = 0.81 at pixel 6. The checks compare the two pixels, not exact values, and red
  // runs the other way.
  const SDL_Vertex red{{0, 0}, {255, 0, 0, 255}, {0, 0}}, green{{8, 0}, {0, 255, 0, 255}, {0, 0}},
      alsoRed{{0, 8}, {255, 0, 0, 255}, {0, 0}};
  SoftRaster(picture.Target()).Triangle(red, green, alsoRed, nullptr, false);
  EXPECT_GT(Channel(picture.At(6, 0), 8), Channel(picture.At(0, 0), 8));
  EXPECT_GT(Channel(picture.At(0, 0), 16), Channel(picture.At(6, 0), 16));
}

}  // namespace
}  // namespace zorvane
