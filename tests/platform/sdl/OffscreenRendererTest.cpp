#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/PngPicture.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/services/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

using testing::PngPicture;

constexpr Color kSky{0.2f, 0.4f, 0.8f, 1.0f};
constexpr std::uint32_t kSkyRgb = 0x3366CC;

// The one sprite the scene draws: an opaque gold disc filling its box.
ArtRegistry CoinArt() {
  ArtRegistry art;
  art.Add({"coin", {}, 128, 128, 0, ArtPage::kSprites, [](cairo_t* cr, const ArtBox& box) {
             cairo_arc(cr, box.width / 2.0, box.height / 2.0, box.width / 2.0, 0.0, 6.2832);
             cairo_set_source_rgb(cr, 1.0, 0.8, 0.1);
             cairo_fill(cr);
           }});
  return art;
}

// A camera over the origin showing 10 units top to bottom (72 pixels a
// unit on 720 rows), a coin two units wide at (-4, 0) and a label in a
// 400 x 100 box right of the middle.
void BuildScene(Runtime& rt) {
  Camera& camera = rt.CreateObject("Camera").AddComponent<Camera>();
  camera.orthographicSize = 5.0f;
  camera.backgroundColor = kSky;
  SceneObject& coin = rt.CreateObject("Coin");
  coin.SetPosition(Vec3{-4.0f, 0.0f});
  SpriteRenderer& sprite = coin.AddComponent<SpriteRenderer>();
  sprite.sprite = "coin";
  sprite.size = {2.0f, 2.0f};

  SceneObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& text = rt.CreateObject("Text", &canvas);
  RectPlacement& place = text.AddComponent<RectPlacement>();
  place.anchoredPosition = {300.0f, 200.0f};
  place.size = {400.0f, 100.0f};
  Label& label = text.AddComponent<Label>("Zorvane 123");
  label.fontSize = 60;
  label.color = {1.0f, 1.0f, 1.0f, 1.0f};
}

class OffscreenRendererTest : public ::testing::Test {
 protected:
  void Open(int width, int height, const ArtRegistry& art = CoinArt(),
            OffscreenTarget::Drawing drawing = OffscreenTarget::Drawing::kSdl) {
    std::string error;
    library = SdlLibrary::Open(SdlLibrary::Use::kOffscreen, error);
    ASSERT_TRUE(library) << error;
    target = OffscreenTarget::Create(width, height, error, drawing);
    ASSERT_TRUE(target) << error;
    renderer = SdlRenderer::Create(target->GetCanvas(), art, error);
    ASSERT_TRUE(renderer) << error;
    const PlayArea area = renderer->CurrentPlayArea();
    rt.GetInput().SetScreenSize({static_cast<float>(area.width), static_cast<float>(area.height)});
  }

  PngPicture Shoot(const std::string& name) {
    const std::string path = (folder.Path() / name).string();
    renderer->BeginFrame();
    renderer->Draw(rt);
    renderer->EndFrame();
    EXPECT_TRUE(renderer->Screenshot(path)) << renderer->LastError();
    return PngPicture(path);
  }

  testing::TempFolder folder;
  Runtime rt;
  std::unique_ptr<SdlLibrary> library;
  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(OffscreenRendererTest, TheShotShowsTheSpriteAndTheLabelOverTheBackground) {
  Open(1280, 720);
  BuildScene(rt);
  rt.Frame(1.0f / 60.0f);
  const PngPicture shot = Shoot("scene.png");
  ASSERT_TRUE(shot.Loaded());
  ASSERT_EQ(shot.Width(), 1280);
  ASSERT_EQ(shot.Height(), 720);
  // The coin: 144 pixels wide around (352, 360); its middle is all coin.
  EXPECT_EQ(shot.CountDiffering(322, 330, 60, 60, kSkyRgb), 3600);
  // The label's box spans x 740..1140, y 110..210; its letters cover a part.
  const int lettering = shot.CountDiffering(740, 110, 400, 100, kSkyRgb);
  EXPECT_GT(lettering, 2000);
  EXPECT_LT(lettering, 30000);
  int white = 0;
  for (int x = 740; x < 1140; ++x) white += PngPicture::Near(shot.At(x, 160), 0xFFFFFF, 16) ? 1 : 0;
  EXPECT_GT(white, 20) << "the label is drawn in its own colour";
  // Elsewhere only the camera's background.
  EXPECT_EQ(shot.CountDiffering(0, 500, 1280, 220, kSkyRgb, 1), 0);
  EXPECT_EQ(shot.CountDiffering(700, 300, 500, 150, kSkyRgb, 1), 0);
}

TEST_F(OffscreenRendererTest, AnOutputOfAnotherShapeGetsDarkerBarsAroundTheSixteenByNineArea) {
  Open(1280, 900);
  BuildScene(rt);
  rt.Frame(1.0f / 60.0f);
  const PngPicture shot = Shoot("bars.png");
  ASSERT_TRUE(shot.Loaded());
  const std::uint32_t bar = shot.At(10, 10);
  EXPECT_EQ(shot.CountDiffering(0, 0, 1280, 90, bar, 1), 0);
  EXPECT_EQ(shot.CountDiffering(0, 810, 1280, 90, bar, 1), 0);
  EXPECT_LT(bar & 0xFF, kSkyRgb & 0xFF);
  EXPECT_EQ(shot.CountDiffering(0, 95, 700, 150, kSkyRgb, 1), 0) << "the play area starts below the top bar";
  EXPECT_EQ(shot.CountDiffering(322, 420, 60, 60, kSkyRgb), 3600)
      << "the coin, moved down with the play area";
}

// A hill picture as wide as the view, clear above its crest and solid
// below it, and a ground tile that is solid throughout.
ArtRegistry LayerArt() {
  ArtRegistry art;
  art.Add({"hills", {}, 320, 180, 0, ArtPage::kPictures, [](cairo_t* cr, const ArtBox& box) {
             cairo_rectangle(cr, 0, box.height / 2.0, box.width, box.height / 2.0);
             cairo_set_source_rgb(cr, 0.2, 0.6, 0.2);
             cairo_fill(cr);
           }});
  art.Add({"ground", {}, 160, 60, 0, ArtPage::kPictures, [](cairo_t* cr, const ArtBox& box) {
             cairo_rectangle(cr, 0, 0, box.width, box.height);
             cairo_set_source_rgb(cr, 0.5, 0.3, 0.1);
             cairo_fill(cr);
           }});
  return art;
}

void AddLayer(Runtime& rt, const char* sprite, Vec2 position, Vec2 size, int order) {
  SceneObject& object = rt.CreateObject(sprite);
  object.SetPosition(Vec3{position.x, position.y});
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = size;
  renderer.sortingOrder = order;
}

TEST_F(OffscreenRendererTest, LayersHiddenByOpaqueGroundAndClearMarginsAreNotFilled) {
  Open(1280, 720, LayerArt());
  // The layers are plain colours, so the software renderer's whole-pixel
  // texture rectangles cannot shift what the checks look at.
  renderer->SetOcclusionPlans(true);
  Camera& camera = rt.CreateObject("Camera").AddComponent<Camera>();
  camera.orthographicSize = 5.0f;  // 72 pixels a unit
  camera.backgroundColor = kSky;
  // Hills over the whole view (rows 0..720, solid from row 360); two ground
  // tiles side by side over rows 504..720.
  AddLayer(rt, "hills", {0.0f, 0.0f}, {17.8f, 10.0f}, 0);
  AddLayer(rt, "ground", {-4.5f, -3.5f}, {9.0f, 3.0f}, 1);
  AddLayer(rt, "ground", {4.5f, -3.5f}, {9.0f, 3.0f}, 1);
  rt.Frame(1.0f / 60.0f);
  const PngPicture shot = Shoot("layers.png");
  ASSERT_TRUE(shot.Loaded());
  EXPECT_EQ(shot.CountDiffering(0, 0, 1280, 350, kSkyRgb, 1), 0) << "the sky above the crest";
  EXPECT_EQ(shot.CountDiffering(0, 370, 1280, 125, 0x339933, 2), 0) << "the hills below it";
  EXPECT_EQ(shot.CountDiffering(0, 508, 1280, 212, 0x804D1A, 2), 0) << "the ground over the hills' foot";
  // Filled: the hills' cells from just above the crest to the ground's
  // first whole row of cells, and the ground; not the clear top nor the
  // hidden foot.
  const double view = 1280.0 * 720.0;
  EXPECT_LT(renderer->Stats().pixelsFilled, 0.6 * view);
  EXPECT_GT(renderer->Stats().pixelsFilled, 0.5 * view);
}

TEST_F(OffscreenRendererTest, DrawingOnlyForScreenshotsStillShootsTheLatestFrame) {
  Open(640, 360);
  renderer->SetDrawOnlyForScreenshots(true);
  BuildScene(rt);
  rt.Frame(1.0f / 60.0f);
  renderer->BeginFrame();
  renderer->Draw(rt);
  renderer->EndFrame();
  EXPECT_EQ(target->PixelAt(320, 180) & 0xFFFFFF, 0u) << "nothing drawn for a frame nobody sees";
  const PngPicture shot = Shoot("late.png");
  EXPECT_EQ(shot.CountDiffering(300, 100, 40, 40, kSkyRgb, 1), 0);
  EXPECT_GT(shot.CountDiffering(161, 165, 30, 30, kSkyRgb), 800) << "the coin at half the size";
}

TEST_F(OffscreenRendererTest, LightTextKeepsDarkEdgesOverTheWhitestSky) {
  Open(1280, 720);
  BuildScene(rt);
  rt.FindByName("Camera")->GetComponent<Camera>()->backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
  rt.Frame(1.0f / 60.0f);
  const PngPicture shot = Shoot("white.png");
  ASSERT_TRUE(shot.Loaded());
  const auto dark = [](std::uint32_t rgb) { return PngPicture::Near(rgb, 0x000000, 90); };
  // Each row through the letters meets an outline before any lettering, and
  // the white letter bodies stay white inside their outlines.
  int rowsWithLetters = 0;
  int outlinedRows = 0;
  int enclosedWhite = 0;
  for (int y = 120; y < 200; ++y) {
    int first = -1;
    int lastDark = -1;
    for (int x = 740; x < 1140; ++x) {
      const std::uint32_t p = shot.At(x, y);
      if (first < 0 && !PngPicture::Near(p, 0xFFFFFF, 8)) first = x;
      if (dark(p)) {
        if (lastDark >= 0) {
          for (int between = lastDark + 1; between < x; ++between) {
            enclosedWhite += PngPicture::Near(shot.At(between, y), 0xFFFFFF, 16) ? 1 : 0;
          }
        }
        lastDark = x;
      }
    }
    if (first < 0) continue;
    ++rowsWithLetters;
    // Past the outline's own soft edge, a few pixels in.
    std::uint32_t darkest = 0xFF;
    for (int x = first; x < first + 4; ++x) darkest = std::min(darkest, shot.At(x, y) & 0xFF);
    outlinedRows += darkest < 0x80u ? 1 : 0;
  }
  EXPECT_GT(rowsWithLetters, 30);
  // The tips of letters are softer than their sides.
  EXPECT_GE(outlinedRows * 10, rowsWithLetters * 9) << outlinedRows << " of " << rowsWithLetters;
  EXPECT_GT(shot.CountDiffering(740, 110, 400, 100, 0xFFFFFF, 120), 1500) << "too little dark outline";
  EXPECT_GT(enclosedWhite, 1000) << "the outline fills the letters in";
}

// An opaque card (x 340..1240, y 80..640) over the scene, half over the
// coin (x 280..424), with the label on it: what the card hides is not
// drawn, and the picture is the one drawn with everything. On the CPU
// canvas: SDL's software renderer, which rounds its quads as they are
// clipped, draws everything.
TEST_F(OffscreenRendererTest, WhatAnOpaqueCardHidesIsLeftOutWithTheSamePicture) {
  Open(1280, 720, CoinArt(), OffscreenTarget::Drawing::kCpu);
  BuildScene(rt);
  SceneObject& canvas = *rt.FindByName("Canvas");
  SceneObject& card = rt.CreateObject("Card", &canvas);
  RectPlacement& place = card.AddComponent<RectPlacement>();
  place.anchoredPosition = {150.0f, 0.0f};
  place.size = {900.0f, 560.0f};
  card.AddComponent<Image>().color = {0.13f, 0.15f, 0.27f, 1.0f};
  SceneObject& text = *rt.FindByName("Text");
  text.SetParent(&card);
  text.GetComponent<RectPlacement>()->anchoredPosition = {150.0f, 200.0f};  // where it was
  rt.Frame(1.0f / 60.0f);
  const PngPicture covered = Shoot("covered.png");
  renderer->SetCovers(false);
  const PngPicture whole = Shoot("whole.png");
  ASSERT_TRUE(covered.Loaded() && whole.Loaded());
  int differing = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) differing += covered.At(x, y) != whole.At(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
  const std::uint32_t cardRgb = covered.At(700, 400);
  EXPECT_EQ(covered.CountDiffering(370, 330, 50, 60, cardRgb, 1), 0) << "the coin's hidden half";
  EXPECT_EQ(covered.CountDiffering(300, 340, 30, 40, kSkyRgb), 1200) << "its other half, left of the card";
  EXPECT_EQ(covered.CountDiffering(0, 660, 1280, 60, kSkyRgb, 1), 0) << "the sky below the card";
  EXPECT_GT(covered.CountDiffering(740, 110, 400, 100, cardRgb), 2000) << "the label on the card";
}

TEST_F(OffscreenRendererTest, AScreenshotBeforeAnyFrameOrToAFolderThatIsNotThereFails) {
  Open(320, 180);
  EXPECT_FALSE(renderer->Screenshot((folder.Path() / "early.png").string()));
  BuildScene(rt);
  rt.Frame(1.0f / 60.0f);
  renderer->Draw(rt);
  EXPECT_FALSE(renderer->Screenshot((folder.Path() / "missing" / "shot.png").string()));
  EXPECT_FALSE(renderer->LastError().empty());
}

}  // namespace
}  // namespace zorvane
