/*
 * Checks when TextCache renders a text and when it hands back a stored texture, by comparing
 * texture pointers and the Renders() count. The fixture opens SDL offscreen, then builds a target,
 * fonts, a cache and one label for each test. Draw fetches that label's image and ends the frame,
 * so one call stands for one frame, while tests that need other boxes or texts call the cache
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  // Each step needs the one before it: the cache is built from the target's canvas and the fonts.
  // A failed ASSERT leaves SetUp at once, so no later step dereferences a null pointer.
  void SetUp() override {
    std::string error;
    library = SdlLibrary::Open(SdlLibrary::Use::kOffscreen, error);
    ASSERT_TRUE(library) << error;
    target = OffscreenTarget::Create(320, 180, error);
    ASSERT_TRUE(target) << error;
    const std::optional<FontFiles> files = FontLocator::Find(error);
    ASSERT_TRUE(files) << error;
    fonts = FontSet::Open(*files, error);
    ASSERT_TRUE(fonts) << error;
    cache = std::make_unique<TextCache>(target->GetCanvas(), *fonts);
    label = &rt.CreateObject("Text").AddComponent<Label>("1234 m");
  }

  // One frame's drawing of the label in a 400 x 60 box.
  TextImage Draw(int lineHeight = 40) {
    const TextImage image = cache->ForLabel(*label, lineHeight, 400, 60);
    cache->EndFrame();
    return image;
  }

  // Members are destroyed in reverse order, so the cache goes before the fonts and target it was
  // built from, and the library goes after all three.
  Runtime rt;
  Label* label = nullptr;
  std::unique_ptr<SdlLibrary> library;
  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<FontSet> fonts;
  std::unique_ptr<TextCache> cache;
};

TEST_F(TextCacheTest, ALabelIsRenderedAgainOnlyWhenItsTextOrSizeChanges) {
  const TextImage first = Draw();
  ASSERT_NE(first.texture, nullptr);
  EXPECT_EQ(Draw().texture, first.texture);
  label->color = {1.0f, 0.2f, 0.2f, 0.5f};
  EXPECT_EQ(Draw().texture, first.texture) << "colour and fading are applied when drawing";
  EXPECT_EQ(cache->Renders(), 1u);

  label->SetText("1235 m");
  EXPECT_NE(Draw().texture, nullptr);
  EXPECT_EQ(cache->Renders(), 2u);
  Draw(48);
  EXPECT_EQ(cache->Renders(), 3u) << "a new line height, as after a resize";
  // This text was rendered at line height 40 by the first Draw, so the count stays at 3.
  label->SetText("1234 m");
  Draw();
  EXPECT_EQ(cache->Renders(), 3u) << "a text shown before is still in the cache";
}

TEST_F(TextCacheTest, LabelsWithTheSameTextShareTheirImage) {
  Label& other = rt.CreateObject("Other").AddComponent<Label>("1234 m");
  const TextImage a = Draw();
  const TextImage b = cache->ForLabel(other, 40, 400, 60);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(cache->Renders(), 1u);
}

TEST_F(TextCacheTest, TextIsLineHeightTallAndShrinksToFitItsBox) {
  const TextImage line = Draw(40);
  EXPECT_NEAR(line.height, 40, 2);
  label->SetText("A much longer caption than the box can hold on one line");
  // The box is 200 wide here, half of what Draw passes.
  const TextImage wide = cache->ForLabel(*label, 40, 200, 60);
  EXPECT_LE(wide.width, 200);
  EXPECT_LE(wide.height, 60) << "wrapped lines are made smaller until they fit the box";
  label->SetText("");
  EXPECT_EQ(Draw().texture, nullptr) << "no texture for no text";
}

TEST_F(TextCacheTest, TheLeastRecentlyShownImageMakesRoomWhenTheCacheIsFull) {
  const TextImage kept = Draw();
  // With the label, these texts are one more than kCapacity, so one image has to go. The label is
  // drawn again at i = 0, 16, 32 and so on, which leaves "0" as the one unused for longest.
  for (std::size_t i = 0; i < TextCache::kCapacity; ++i) {
    cache->Get({std::to_string(i), FontFace::kBold, 20, 0, TextAlign::kCenter});
    if (i % 16 == 0) Draw();  // the label stays in view
    cache->EndFrame();
  }
  EXPECT_EQ(Draw().texture, kept.texture);
  // Read after the Draw above, so that only the request for "0" can raise the count.
  const std::uint64_t renders = cache->Renders();
  cache->Get({"0", FontFace::kBold, 20, 0, TextAlign::kCenter});
  EXPECT_EQ(cache->Renders(), renders + 1) << "the first of the numbers has gone";
}

TEST_F(TextCacheTest, CrowdsOfLabelsComeAndGoAndTheOnesInViewStayRendered) {
  const TextImage kept = Draw();
  std::vector<Label*> crowd;
  for (int i = 0; i < 1000; ++i) crowd.push_back(&rt.CreateObject("Crowd").AddComponent<Label>("7"));
  for (int frame = 0; frame < 3; ++frame) {
    for (Label* other : crowd) EXPECT_NE(cache->ForLabel(*other, 20, 100, 40).texture, nullptr);
    EXPECT_EQ(Draw().texture, kept.texture);
  }
  // One render is for "1234 m" and one for "7", however many labels and frames asked.
  EXPECT_EQ(cache->Renders(), 2u) << "the thousand labels share one image; nothing else was redone";
}

}  // namespace
}  // namespace zorvane
