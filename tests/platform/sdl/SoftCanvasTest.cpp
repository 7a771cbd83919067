/*
 * Runs the software canvas on a 16 x 16 surface in memory and compares pixels read back from it.
 * The canvas gets the surface and the act of presenting through two callbacks, so no window is
 * needed. Each test starts from a blue surface, so a blue pixel is one that nothing was drawn on.
 * The surface belongs to the fixture and is freed after the canvas.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SoftCanvas.h"

namespace zorvane {
namespace {

constexpr int kSize = 16;

// A canvas over a window-like surface: 32 bits, no alpha.
class SoftCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface_, nullptr);
    std::string error;
    // The second callback counts the presents and reports success, since the raised count is above
    // zero.
    canvas_ = SoftCanvas::Create([this] { return surface_; }, [this] { return ++presents_ > 0; }, error);
    ASSERT_NE(canvas_, nullptr) << error;
    canvas_->Clear({0, 0, 255, 255});
  }
  void TearDown() override {
    // The canvas is dropped first, as it draws on the surface that is freed next.
    canvas_.reset();
    SDL_FreeSurface(surface_);
  }

  // Copies out the whole canvas for one pixel, 16 * 4 = 64 bytes a row. Alpha reads as 0xFF
  // although the surface stores none. The check is an EXPECT because gtest's fatal ASSERT cannot
  // be used in a function that returns a value.
  std::uint32_t At(int x, int y) {
    std::vector<std::uint32_t> pixels(kSize * kSize);
    EXPECT_TRUE(canvas_->ReadPixels(pixels.data(), kSize * 4));
    return pixels[static_cast<std::size_t>(y * kSize + x)];
  }

  // The caller destroys the texture, and has to do so before TearDown drops the canvas.
  SDL_Texture* Texture(const std::vector<std::uint32_t>& pixels, int width, int height) {
    SDL_Texture* texture = canvas_->CreateTexture(width, height);
    EXPECT_NE(texture, nullptr) << SDL_GetError();
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    return texture;
  }

  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<SoftCanvas> canvas_;
  int presents_ = 0;
};

TEST_F(SoftCanvasTest, AQuadAsThePaintersSendItDrawsItsTextureUpright) {
  SDL_Texture* texture = Texture({0xFFFF0000u, 0xFF00FF00u, 0xFF000000u, 0xFFFFFFFFu}, 2, 2);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  const SDL_Color white{255, 255, 255, 255};
  // Flipped across: the texture's right column on the left.
  const std::array<SDL_Vertex, 4> corners{
      SDL_Vertex{{2, 2}, white, {1, 0}}, SDL_Vertex{{6, 2}, white, {0, 0}}, SDL_Vertex{{6, 6}, white, {0, 1}},
      SDL_Vertex{{2, 6}, white, {1, 1}}};
  // Two triangles share the diagonal from corner 0 to corner 2.
  const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
  canvas_->Geometry(texture, corners.data(), 4, indices.data(), 6);
  // The texture's rows are red, green and black, white. Each texel covers 2 x 2 pixels, and the
  // flip puts green and white on the left. Pixel (6, 6) is just past the quad.
  EXPECT_EQ(At(2, 2), 0xFF00FF00u);
  EXPECT_EQ(At(5, 2), 0xFFFF0000u);
  EXPECT_EQ(At(2, 5), 0xFFFFFFFFu);
  EXPECT_EQ(At(5, 5), 0xFF000000u);
  EXPECT_EQ(At(6, 6), 0xFF0000FFu);
  SDL_DestroyTexture(texture);
}

TEST_F(SoftCanvasTest, IndicesOutsideTheVerticesAreLeftOut) {
  const SDL_Color red{255, 0, 0, 255};
  const std::array<SDL_Vertex, 3> corners{SDL_Vertex{{0, 0}, red, {0, 0}}, SDL_Vertex{{16, 0}, red, {0, 0}},
                                          SDL_Vertex{{0, 16}, red, {0, 0}}};
  // Index 7 points past the three vertices, so the first triangle is left out as a whole, and the
  // second, which is valid, is still drawn.
  const std::array<int, 6> indices{0, 1, 7, 0, 1, 2};
  canvas_->Geometry(nullptr, corners.data(), 3, indices.data(), 6);
  EXPECT_EQ(At(1, 1), 0xFFFF0000u);
  // The centre (15.5, 15.5) adds up to 31, beyond the long edge where x + y = 16.
  EXPECT_EQ(At(15, 15), 0xFF0000FFu);
}

TEST_F(SoftCanvasTest, TheViewportMovesTheDrawingAndTheClipLimitsItButNotTheClear) {
  const SDL_Rect viewport{4, 4, 8, 8};
  const SDL_Rect clip{0, 0, 2, 2};
  canvas_->SetViewport(&viewport);
  canvas_->SetClip(&clip);
  canvas_->Fill({255, 0, 0, 255}, SDL_BLENDMODE_NONE);
  // The clip counts from the viewport's corner, so it lets through columns and rows 4 and 5; 3 and
  // 6 stay blue.
  EXPECT_EQ(At(4, 4), 0xFFFF0000u);
  EXPECT_EQ(At(5, 5), 0xFFFF0000u);
  EXPECT_EQ(At(6, 6), 0xFF0000FFu);
  EXPECT_EQ(At(3, 3), 0xFF0000FFu);
  canvas_->Clear({0, 255, 0, 255});
  EXPECT_EQ(At(0, 0), 0xFF00FF00u);
  EXPECT_EQ(At(15, 15), 0xFF00FF00u);
}

TEST_F(SoftCanvasTest, ACopyTakesTheTexturesModsAndBlendMode) {
  SDL_Texture* texture = Texture({0xFFFFFFFFu}, 1, 1);
  // White times this colour is red, so the red pixel shows that the modulation was applied.
  SDL_SetTextureColorMod(texture, 255, 0, 0);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  canvas_->Copy(texture, {0, 0, 2, 2});
  EXPECT_EQ(At(1, 1), 0xFFFF0000u);
  // Black is chosen so that a copy that ignored the alpha would show: the pixel would turn from
  // red to black.
  SDL_SetTextureColorMod(texture, 0, 0, 0);
  SDL_SetTextureAlphaMod(texture, 0);
  canvas_->Copy(texture, {0, 0, 2, 2});
  EXPECT_EQ(At(1, 1), 0xFFFF0000u);  // fully transparent: nothing changes
  SDL_DestroyTexture(texture);
}

TEST_F(SoftCanvasTest, APresentShowsTheSurfaceAndAnUndrawableOneIsRefused) {
  canvas_->Present();
  // Creating and clearing the canvas presented nothing, so the count is exactly one.
  EXPECT_EQ(presents_, 1);
  // A 16-bit surface, in contrast to the fixture's 32-bit one, which is accepted.
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565);
  EXPECT_FALSE(SoftCanvas::Drawable(small));
  EXPECT_TRUE(SoftCanvas::Drawable(surface_));
  SDL_FreeSurface(small);
}

}  // namespace
}  // namespace zorvane
