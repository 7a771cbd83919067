/*
 * Checks how the renderer takes in art that is painted elsewhere and handed over through a future,
 * by looking at the middle pixel of frames drawn offscreen. The renderer starts without the coin;
 * the promise stays with the fixture, so each test decides when the art arrives or that painting
 * fails. The bare scene is drawn at once and gets the art one page a frame, while the other scene
 * waits until what it needs is complete. Later tests split the art into sets that are painted when
 * a scene calls for them.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/ArtSetQueue.h"
#include "platform/sdl/AtlasImage.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"

namespace zorvane {
namespace {

constexpr int kBare = 0;   // drawn before the art is there
constexpr int kTrack = 1;  // needs the art
// The coin's fill of 1.0, 0.8 and 0.1 as bytes: 255, 204 and 25.5, rounded to 26. There is no
// alpha in it, so Draw masks that off.
constexpr std::uint32_t kGold = 0xFFCC1A;

// Within rounding of the gold block's colour.
bool Gold(std::uint32_t rgb) {
  // Blue, for example, may be 24 to 28 around its 26.
  for (int shift : {0, 8, 16}) {
    const int got = static_cast<int>((rgb >> shift) & 0xFF);
    const int want = static_cast<int>((kGold >> shift) & 0xFF);
    if (got < want - 2 || got > want + 2) return false;
  }
  return true;
}

// A gold block on the sprite page and a picture on a page of its own: the
// art takes two uploads.
ArtRegistry TwoPageArt() {
  // The inner function copies the colour, because it is called when the art is rendered, after
  // TwoPageArt has returned.
  const auto fill = [](double r, double g, double b) {
    return [=](cairo_t* cr, const ArtBox& box) {
      cairo_rectangle(cr, 0.0, 0.0, box.width, box.height);
      cairo_set_source_rgb(cr, r, g, b);
      cairo_fill(cr);
    };
  };
  ArtRegistry art;
  art.Add({"coin", {}, 64, 64, 0, ArtPage::kSprites, fill(1.0, 0.8, 0.1)});
  art.Add({"hill", {}, 200, 100, 0, ArtPage::kPictures, fill(0.1, 0.6, 0.2)});
  return art;
}

// Both scenes show the coin over the whole output.
void BuildCoinScene(Runtime& rt) {
  Camera& camera = rt.CreateObject("Camera").AddComponent<Camera>();
  camera.orthographicSize = 5.0f;
  SpriteRenderer& sprite = rt.CreateObject("Coin").AddComponent<SpriteRenderer>();
  // The name is the one the coin is registered under, and the link between scene and art.
  sprite.sprite = "coin";
  sprite.size = {40.0f, 40.0f};
}

class SdlRendererArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library = SdlLibrary::Open(SdlLibrary::Use::kOffscreen, error);
    ASSERT_TRUE(library) << error;
    target = OffscreenTarget::Create(320, 180, error);
    ASSERT_TRUE(target) << error;
    // What the window starts with: no art but the white block.
    renderer = SdlRenderer::Create(target->GetCanvas(), AtlasImage::Render(ArtRegistry()), error);
    ASSERT_TRUE(renderer) << error;
    // Both scenes are built alike, so a difference between their frames comes from how the
    // renderer treats the art.
    rt.Scenes().Register(kBare, "bare", BuildCoinScene);
    rt.Scenes().Register(kTrack, "track", BuildCoinScene);
    // A promise gives out its future once; a second get_future would throw. kBare names the scene
    // that may be drawn before the art is there.
    renderer->AwaitArt(painted.get_future(), kBare);
  }

  // The middle pixel of a frame drawn of the scene.
  std::uint32_t Draw(int scene) {
    // The scene is loaded only if it is not active yet, so repeated calls draw further frames of
    // the same one.
    if (rt.Scenes().ActiveScene() != scene) rt.Scenes().LoadNow(scene);
    rt.Frame(1.0f / 60.0f);
    renderer->BeginFrame();
    renderer->Draw(rt);
    renderer->EndFrame();
    return target->PixelAt(160, 90) & 0xFFFFFF;
  }

  Runtime rt;
  // Destruction runs backwards: the renderer goes before the target whose canvas it draws on, and
  // the target before the library.
  std::unique_ptr<SdlLibrary> library;
  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<SdlRenderer> renderer;
  std::promise<AtlasImage> painted;
};

TEST_F(SdlRendererArtTest, TheBareSceneIsDrawnWithoutTheArtUntilItIsPaintedThenTakesItAPageAFrame) {
  EXPECT_FALSE(Gold(Draw(kBare))) << "no art yet: the coin is a stand-in";
  EXPECT_FALSE(Gold(Draw(kBare)));
  EXPECT_TRUE(renderer->ArtPending());

  // The promise is fulfilled before the next frame, so from here the count of frames depends on
  // uploads, not on painting time.
  painted.set_value(AtlasImage::Render(TwoPageArt()));
  EXPECT_FALSE(Gold(Draw(kBare))) << "one page of two uploaded";
  EXPECT_TRUE(renderer->ArtPending());
  EXPECT_TRUE(Gold(Draw(kBare))) << "the second page completes the art, drawn at once";
  EXPECT_FALSE(renderer->ArtPending());
  EXPECT_EQ(renderer->ArtFailure(), "");
}

TEST_F(SdlRendererArtTest, AnotherSceneWaitsForTheArtStillBeingPaintedAndIsDrawnWithAllOfIt) {
  // The art comes about 50 ms after the draw may have begun. One Draw has to wait for it and
  // upload both pages, or the pixel would not be gold.
  std::thread painter([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    painted.set_value(AtlasImage::Render(TwoPageArt()));
  });
  EXPECT_TRUE(Gold(Draw(kTrack)));
  EXPECT_FALSE(renderer->ArtPending());
  // A std::thread destroyed while joinable ends the program. The checks above are EXPECT, not
  // ASSERT, so a failure still gets here.
  painter.join();
}

// The coin in set 1, which only scene kTrack shows.
ArtRegistry CoinInSetOne() {
  ArtRegistry art = TwoPageArt();
  // With the coin moved to set 1, this block, which paints nothing, is what set 0 still has on the
  // sprite page; the hill is on the other.
  art.Add({"placeholder", {}, 16, 16, 0, ArtPage::kSprites, [](cairo_t*, const ArtBox&) {}});
  ArtRegistry sets;
  // Each pattern is a copy, so its set can be changed before it is moved into the new registry.
  for (ArtPattern pattern : art.Patterns()) {
    if (pattern.format == "coin") pattern.set = 1;
    sets.Add(std::move(pattern));
  }
  return sets;
}

std::vector<int> SetsOf(int scene) { return scene == kTrack ? std::vector<int>{1} : std::vector<int>{}; }

TEST_F(SdlRendererArtTest, ASetIsPaintedAndUploadedWhileItsSceneLoadsAndItsSceneIsDrawnWithIt) {
  const ArtRegistry art = CoinInSetOne();
  renderer->PaintSetsWhenNeeded(std::make_unique<ArtSetQueue>(art, SetsOf));
  painted.set_value(AtlasImage::RenderSet(art, 0));
  // Set 0 has two pages, so two frames finish its upload and nothing is pending after them.
  EXPECT_FALSE(Gold(Draw(kBare))) << "set 0 alone: the coin is not in it";
  EXPECT_FALSE(Gold(Draw(kBare)));
  EXPECT_FALSE(renderer->ArtPending());

  const std::shared_ptr<SceneLoad> load = rt.Scenes().LoadInBackground(kTrack);
  // The load is held back from activation, so kBare stays active while these frames give the set
  // time to be painted and uploaded.
  for (int frame = 0; frame < 20; ++frame) Draw(kBare);
  load->AllowActivation(true);
  // The frame is run directly because Draw would load kTrack itself if it were not active, and the
  // check below would then prove nothing about the background load.
  rt.Frame(1.0f / 60.0f);
  ASSERT_EQ(rt.Scenes().ActiveScene(), kTrack);
  EXPECT_TRUE(Gold(Draw(kTrack)));
  EXPECT_EQ(renderer->ArtFailure(), "");
}

TEST_F(SdlRendererArtTest, ASceneMadeActiveWithoutWarningWaitsForItsSet) {
  const ArtRegistry art = CoinInSetOne();
  renderer->PaintSetsWhenNeeded(std::make_unique<ArtSetQueue>(art, SetsOf));
  painted.set_value(AtlasImage::RenderSet(art, 0));
  // There was no earlier frame or background load, so this one draw has to bring in set 0 and set
  // 1.
  EXPECT_TRUE(Gold(Draw(kTrack)));
}

TEST_F(SdlRendererArtTest, ArtThatFailsToPaintIsReportedAndTheRendererGoesOnWithWhatItHas) {
  // The exception travels through the future to the renderer, which keeps its text behind a
  // prefix. Nothing is pending afterwards, so kTrack does not wait for art that will never come.
  painted.set_exception(std::make_exception_ptr(std::runtime_error("out of memory")));
  EXPECT_FALSE(Gold(Draw(kBare)));
  EXPECT_EQ(renderer->ArtFailure(), "cannot paint the art: out of memory");
  EXPECT_FALSE(renderer->ArtPending());
  EXPECT_FALSE(Gold(Draw(kTrack))) << "drawn still, without the art";
}

}  // namespace
}  // namespace zorvane
