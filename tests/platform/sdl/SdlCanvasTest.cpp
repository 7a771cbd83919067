/*
 * Draws through the canvas of an offscreen target and reads pixels back to check clearing,
 * filling, triangles, textures and the read-out itself. The fixture opens the library, creates a
 * 64 x 48 target and borrows its canvas, in that order, afresh for each test. A viewport or clip
 * set in a test stays in force for the calls after it, while PixelAt counts from the output's own
 * corner. Colours are compared as ARGB words with alpha in the top byte.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlLibrary.h"

namespace zorvane {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

class SdlCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library = SdlLibrary::Open(SdlLibrary::Use::kOffscreen, error);
    ASSERT_TRUE(library) << error;
    target = OffscreenTarget::Create(kWidth, kHeight, error);
    ASSERT_TRUE(target) << error;
    canvas = &target->GetCanvas();
  }

  // A plain colour triangle over the rectangle's top left half: one
  // triangle, so that SDL's software renderer takes no short cut for a
  // rectangle.
  void PlainTriangle(const SDL_FRect& r, SDL_Color colour) {
    // The texture coordinates play no part, as Geometry gets no texture. A pixel is inside while x
    // / w + y / h of its centre, counted from the rectangle's corner, stays below 1.
    const std::array<SDL_Vertex, 3> v{{{{r.x, r.y}, colour, {0, 0}},
                                       {{r.x + r.w, r.y}, colour, {0, 0}},
                                       {{r.x, r.y + r.h}, colour, {0, 0}}}};
    const std::array<int, 3> indices{0, 1, 2};
    canvas->Geometry(nullptr, v.data(), 3, indices.data(), 3);
  }

  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;
  // Members go in reverse order, so the target is destroyed before the library it was made under.
  // The canvas belongs to the target and is not deleted here.
  std::unique_ptr<SdlLibrary> library;
  std::unique_ptr<OffscreenTarget> target;
  RenderCanvas* canvas = nullptr;
};

TEST_F(SdlCanvasTest, FillCoversTheClipWithinTheViewportThenPlainColourBlendsAgain) {
  canvas->Clear({0, 0, 0, 255});
  const SDL_Rect viewport{8, 8, 40, 30};
  const SDL_Rect clip{4, 4, 10, 10};
  canvas->SetViewport(&viewport);
  canvas->SetClip(&clip);
  canvas->Fill({0, 0, 255, 255}, SDL_BLENDMODE_NONE);
  // The clip counts from the viewport's corner: 8 + 4 = 12 is its first column and 12 + 10 - 1 =
  // 21 its last, so 11 and 22 keep the clear colour.
  EXPECT_EQ(target->PixelAt(12, 12), kBlue);
  EXPECT_EQ(target->PixelAt(21, 21), kBlue);
  EXPECT_EQ(target->PixelAt(11, 12), 0xFF000000u);
  EXPECT_EQ(target->PixelAt(22, 21), 0xFF000000u);

  // Half-clear red over the fill: blended, not written as it is.
  PlainTriangle({0, 0, 40, 30}, {255, 0, 0, 128});
  // Red gives 255 * 128 / 255 = 128 and the blue below keeps 255 * 127 / 255 = 127. Were the
  // fill's SDL_BLENDMODE_NONE still in force, red would read 255 and blue 0.
  const std::uint32_t mixed = target->PixelAt(13, 13);
  EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), 128, 2);
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 127, 2);
  EXPECT_EQ(target->PixelAt(23, 13), 0xFF000000u) << "the triangle is clipped too";
}

TEST_F(SdlCanvasTest, ClearPaintsTheWholeOutputWhateverTheViewportAndClip) {
  const SDL_Rect viewport{20, 20, 10, 10};
  const SDL_Rect clip{2, 2, 4, 4};
  canvas->SetViewport(&viewport);
  canvas->SetClip(&clip);
  canvas->Clear({0, 255, 0, 255});
  // The two corners lie outside the viewport, and (23, 23) inside the clip, which covers 22 to 25.
  EXPECT_EQ(target->PixelAt(0, 0), kGreen);
  EXPECT_EQ(target->PixelAt(kWidth - 1, kHeight - 1), kGreen);
  EXPECT_EQ(target->PixelAt(23, 23), kGreen);
}

TEST_F(SdlCanvasTest, ReadPixelsReadsTheWholeOutputAndKeepsTheViewport) {
  canvas->Clear({255, 0, 0, 255});
  const SDL_Rect viewport{10, 10, 20, 20};
  canvas->SetViewport(&viewport);
  canvas->Fill({0, 255, 0, 255}, SDL_BLENDMODE_NONE);
  const SDL_Point size = canvas->OutputSize();
  ASSERT_EQ(size.x, kWidth);
  ASSERT_EQ(size.y, kHeight);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth * kHeight), 0);
  ASSERT_TRUE(canvas->ReadPixels(pixels.data(), kWidth * 4)) << SDL_GetError();
  EXPECT_EQ(pixels[0], kRed);
  // Pixel (15, 15) is inside the viewport, which covers 10 to 29; the first and last pixels are
  // outside it.
  EXPECT_EQ(pixels[static_cast<std::size_t>(15 * kWidth + 15)], kGreen);
  EXPECT_EQ(pixels.back(), kRed);

  // Drawing after the read still lands in the viewport.
  canvas->Fill({0, 0, 255, 255}, SDL_BLENDMODE_NONE);
  EXPECT_EQ(target->PixelAt(5, 5), kRed);
  EXPECT_EQ(target->PixelAt(10, 10), kBlue);
}

TEST_F(SdlCanvasTest, TexturesTakeArgbWordsAndAreCopiedWholeFromTheViewportsCorner) {
  SDL_Texture* texture = canvas->CreateTexture(2, 2);
  ASSERT_NE(texture, nullptr) << SDL_GetError();
  Uint32 format = 0;
  int access = -1;
  SDL_QueryTexture(texture, &format, &access, nullptr, nullptr);
  EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
  EXPECT_EQ(access, SDL_TEXTUREACCESS_STATIC);
  const std::array<std::uint32_t, 4> texels{kRed, kGreen, kBlue, 0xFFFFFFFFu};
  ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, texels.data(), 8), 0);
  // Without blending between texels each one becomes a plain 2 x 2 block when 2 x 2 texels are
  // drawn 4 x 4.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);

  canvas->Clear({0, 0, 0, 255});
  const SDL_Rect viewport{8, 8, 40, 30};
  canvas->SetViewport(&viewport);
  canvas->Copy(texture, {2.0f, 2.0f, 4.0f, 4.0f});
  // The copy starts at 8 + 2 = 10 and ends before 14, so (13, 13) is its last pixel and (14, 14)
  // is still background.
  EXPECT_EQ(target->PixelAt(10, 10), kRed);
  EXPECT_EQ(target->PixelAt(13, 10), kGreen);
  EXPECT_EQ(target->PixelAt(10, 13), kBlue);
  EXPECT_EQ(target->PixelAt(13, 13), 0xFFFFFFFFu);
  EXPECT_EQ(target->PixelAt(14, 14), 0xFF000000u);
  SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace zorvane
