/*
 * Paints the same text twice, once with its halo composed into one picture and once layer by
 * layer, and compares the two results pixel by pixel. The parameterised fixture builds the whole
 * painting chain on an offscreen target, and its Draw clears, paints, flushes and reads back.
 * Opaque text may differ by a few rounding steps, while fading text must match exactly. A separate
 * test checks the composed picture's size and layout on a single pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/AtlasImage.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextHalo.h"
#include "platform/sdl/UiPainter.h"

namespace zorvane {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 160;

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores. The backdrop's alpha is not used, as Draw clears to an opaque colour.
struct HaloCase {
  const char* name;
  int lineHeight;
  Color backdrop;
};

// Light text drawn by the software renderer with its halo composed must
// look as it does with the halo's nine layers drawn one by one.
class TextHaloTest : public ::testing::TestWithParam<HaloCase> {
 protected:
  void SetUp() override {
    std::string error;
    library = SdlLibrary::Open(SdlLibrary::Use::kOffscreen, error);
    ASSERT_TRUE(library) << error;
    target = OffscreenTarget::Create(kWidth, kHeight, error);
    ASSERT_TRUE(target) << error;
    fonts = FontSet::OpenGameFonts(error);
    ASSERT_TRUE(fonts) << error;
    AtlasImage art = AtlasImage::Render(ArtRegistry());
    atlas = SpriteAtlas::Create(target->GetCanvas(), art, error);
    ASSERT_TRUE(atlas) << error;
    batch = std::make_unique<GeometryBatch>(target->GetCanvas());
    cache = std::make_unique<TextCache>(target->GetCanvas(), *fonts);
    cache->SetKeepsPixels(true);
    painter = std::make_unique<UiPainter>(target->GetCanvas(), *atlas, *batch, *cache);
  }

  // Clears the whole target first, so nothing of an earlier call remains, and flushes the batch
  // before reading pixels. The result is row by row: pixel (x, y) is at y * kWidth + x.
  std::vector<std::uint32_t> Draw(bool composed, Color colour) {
    const Color back = GetParam().backdrop;
    // The casts cut off the fraction: 0.55 * 255 = 140.25 becomes 140.
    target->GetCanvas().Clear({static_cast<Uint8>(back.r * 255), static_cast<Uint8>(back.g * 255),
                               static_cast<Uint8>(back.b * 255), 255});
    painter->SetComposesHalos(composed);
    painter->PaintText("Zorvane 42", {10.0f, 10.0f, kWidth - 20.0f, kHeight - 20.0f}, GetParam().lineHeight,
                       colour);
    batch->Flush();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(target->PixelAt(x, y));
    return pixels;
  }

  // Gives the largest gap in any one 8-bit channel, not their sum: 0xFF204060 against 0xFF234061
  // gives 3. The casts to int come before the subtraction, which would wrap around if unsigned.
  static int Difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16, 24})
      most = std::max(
          most, std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)));
    return most;
  }

  // Destroyed from the last to the first, so the painter goes before the cache, batch and atlas it
  // was built from, and the library outlives them all.
  std::unique_ptr<SdlLibrary> library;
  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<FontSet> fonts;
  std::unique_ptr<SpriteAtlas> atlas;
  std::unique_ptr<GeometryBatch> batch;
  std::unique_ptr<TextCache> cache;
  std::unique_ptr<UiPainter> painter;
};

TEST_P(TextHaloTest, ComposedHaloLooksAsItsNineLayersDo) {
  const Color gold{1.0f, 0.84f, 0.25f, 1.0f};
  const std::vector<std::uint32_t> layered = Draw(false, gold);
  const std::vector<std::uint32_t> composed = Draw(true, gold);
  // Pixel (0, 0) lies outside the text box, which starts at (10, 10), so it shows the bare
  // backdrop.
  const std::uint32_t backdrop = layered.front();
  int darkened = 0;
  int worst = 0;
  for (std::size_t i = 0; i < layered.size(); ++i) {
    worst = std::max(worst, Difference(layered[i], composed[i]));
    // The outline and shadow make pixels darker than the backdrop.
    const std::uint32_t p = composed[i];
    // Compares bits 8 to 15 only. Against a backdrop value of 204, a pixel counts from 195 down.
    // The margin is added on the left because subtracting it from a small unsigned value could
    // wrap around.
    if (((p >> 8) & 0xFFu) + 8 < ((backdrop >> 8) & 0xFFu)) ++darkened;
  }
  // Each of the nine layers SDL blends rounds down in eight bits; the
  // composed halo is rounded once.
  EXPECT_LE(worst, 4) << "a few steps of rounding at most";
  // Over the night sky the dark outline barely shows.
  if (GetParam().backdrop.g > 0.5f) {
    // Reached for the sky and white backdrops, with green at 0.8 and 1.0, but not for the night
    // one at 0.09.
    EXPECT_GT(darkened, 50) << "the halo was drawn";
  }
}

// At alpha 0.5 the composing switch must change nothing, so the two drawings are compared without
// tolerance.
TEST_P(TextHaloTest, FadingTextKeepsItsLayers) {
  const Color fading{1.0f, 1.0f, 1.0f, 0.5f};
  EXPECT_EQ(Draw(true, fading), Draw(false, fading));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextHaloTest,
                         ::testing::Values(HaloCase{"SmallOnSky", 14, {0.55f, 0.8f, 1.0f, 1.0f}},
                                           HaloCase{"TitleOnSky", 96, {0.55f, 0.8f, 1.0f, 1.0f}},
                                           HaloCase{"TitleOnNight", 96, {0.08f, 0.09f, 0.16f, 1.0f}},
                                           HaloCase{"TitleOnWhite", 120, {1.0f, 1.0f, 1.0f, 1.0f}}),
                         [](const ::testing::TestParamInfo<HaloCase>& info) { return info.param.name; });

TEST(TextHaloShapeTest, ComposedPictureHoldsTheRingAndTheDrop) {
  TextHalo halo;
  halo.ring = 3;
  halo.diagonal = 2;
  halo.drop = 5;
  halo.shadow = {0, 0, 0, 255};
  halo.ink = {255, 0, 0, 255};
  // One fully covered pixel.
  SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(dot, nullptr);
  *static_cast<std::uint32_t*>(dot->pixels) = 0xFFFFFFFFu;
  // The source is freed right after this call, so the checks below also need the result to hold
  // pixels of its own. The test frees the result itself.
  SDL_Surface* out = halo.Compose(*dot);
  SDL_FreeSurface(dot);
  ASSERT_NE(out, nullptr);
  // The ring adds 3 columns on each side, giving 7. In height it adds 3 rows above, while the drop
  // of 5 reaches further down than the ring, giving 9.
  EXPECT_EQ(out->w, 1 + 2 * 3);
  EXPECT_EQ(out->h, 1 + 3 + 5);
  // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels.
  const auto at = [out](int x, int y) {
    return static_cast<const std::uint32_t*>(out->pixels)[y * out->pitch / 4 + x];
  };
  // The text sits at (3, 3): ring pixels are red, the shadow's black, the
  // text's own place uncovered (the text is drawn over it).
  EXPECT_EQ(at(0, 3), 0xFFFF0000u);
  EXPECT_EQ(at(6, 3), 0xFFFF0000u);
  EXPECT_EQ(at(3, 0), 0xFFFF0000u);
  EXPECT_EQ(at(3, 6), 0xFFFF0000u);
  // Diagonal ring pixels lie 2 away on both axes: 3 - 2 = 1 here and 3 + 2 = 5 below.
  EXPECT_EQ(at(1, 1), 0xFFFF0000u);
  EXPECT_EQ(at(5, 5), 0xFFFF0000u);
  // The drop puts the shadow at row 3 + 5 = 8, beyond the ring's last row, 6.
  EXPECT_EQ(at(3, 8), 0xFF000000u);
  EXPECT_EQ(at(3, 3), 0x00000000u);
  EXPECT_EQ(at(0, 0), 0x00000000u);
  SDL_FreeSurface(out);
}

}  // namespace
}  // namespace zorvane
