/*
 * Plays the menu scene on headless services and checks the panel where levels are bought and
 * chosen. A test first calls Enter, which loads the scene and runs frames until the curtain is
 * open, then taps buttons by object name. Results are read back from three places: the labels and
 * sprites of the scene, the store, and the events that the broker passes to the recorder. Most of
 * the expected values come from the theme list, so the checks follow that list when it changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "progression/LevelSelector.h"
#include "scenes/MenuScene.h"
#include "scenes/TrackThemes.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for the curtain to open after the scene starts.
constexpr int kSettleFrames = 45;

// Keeps the event arguments in the order they arrive, so that one vector comparison checks the
// values, their order and that nothing extra was sent.
struct Heard {
  std::vector<int> levels;
  std::vector<bool> fades;
  void OnLoadLevel(int level) { levels.push_back(level); }
  void OnFader(bool fadeIn) { fades.push_back(fadeIn); }
};

// The real menu scene with a track scene per theme.
class LevelsPanelTest : public ::testing::Test {
 protected:
  // The broker is static and is given the address of a fixture member. It is therefore reset
  // before the listeners go on, and again in TearDown while that member still exists.
  void SetUp() override {
    EventBroker::ResetForTests();
    EventBroker::loadLevel.Add(&heard, &Heard::OnLoadLevel);
    EventBroker::fader.Add(&heard, &Heard::OnFader);
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    // The track scenes build nothing; the menu only needs their scene indices to be registered.
    // They are registered before Enter loads the menu.
    for (const TrackLevel& level : levels) rt.Scenes().Register(level.sceneIndex, "Track", [](Runtime&) {});
  }
  void TearDown() override { EventBroker::ResetForTests(); }

  // ASSERT_TRUE returns from this helper only, so after a failed load the test body still runs on.
  void Enter() {
    ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
    Frames(kSettleFrames);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  SceneObject& Named(std::string_view name) {
    SceneObject* o = rt.FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  ::testing::AssertionResult Tap(std::string_view buttonName) {
    const Button* button = Named(buttonName).GetComponent<Button>();
    if (button == nullptr) return ::testing::AssertionFailure() << buttonName << " is no button";
    return testing::Tap(rt, *button);
  }
  bool Shown(std::string_view name) { return Named(name).ActiveInHierarchy(); }
  std::string Text(std::string_view name) { return Named(name).GetComponent<Label>()->Text(); }
  std::string Caption(int level) { return Text("Level" + std::to_string(level) + "BtnCaption"); }
  std::string Price(int level) { return Text("Level" + std::to_string(level) + "Price"); }
  std::string Backdrop() { return Named("MenuBackdrop").GetComponent<SpriteRenderer>()->sprite; }
  // Returns the indices in ascending order. Comparing with {0} thus proves that cloud group 0 is
  // on and that each other group is off.
  std::vector<int> CloudsOn() {
    std::vector<int> on;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (Shown("MenuClouds" + std::to_string(i))) on.push_back(static_cast<int>(i));
    }
    return on;
  }
  const LevelSelector& Selector() { return *Named("LevelSelector").GetComponent<LevelSelector>(); }

  const std::vector<TrackLevel> levels = TrackThemes::Levels();
  // Declared before the runtime, which is built from it, and so also destroyed after it.
  HeadlessServices services;
  Runtime rt{services.Services()};
  Heard heard;
};

TEST_F(LevelsPanelTest, AFirstStartShowsTheFirstLevelActiveBehindTheMenuAndEveryOtherForSale) {
  Enter();
  // The stored value is a scene index, not a position in the list: the first level, at position 0,
  // is stored as 2.
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kCurrentLevel), 2);
  EXPECT_EQ(Backdrop(), levels[0].backdrop);
  EXPECT_EQ(CloudsOn(), std::vector<int>{0});

  ASSERT_TRUE(Tap("LevelsBtn"));
  ASSERT_TRUE(Shown("LevelsPanel"));
  // Prices and levels are matched by position. The loop below indexes both with the same i, so a
  // difference in size has to end the test here.
  ASSERT_EQ(Selector().prices.size(), levels.size());
  EXPECT_EQ(Caption(0), "Active");
  EXPECT_EQ(Price(0), "Unlocked");
  EXPECT_FALSE(Shown("Level0Gem"));
  for (std::size_t i = 1; i < levels.size(); ++i) {
    SCOPED_TRACE(levels[i].name);
    EXPECT_EQ(Caption(static_cast<int>(i)), "Buy");
    EXPECT_EQ(Price(static_cast<int>(i)), std::to_string(Selector().prices[i]));
    EXPECT_TRUE(Shown("Level" + std::to_string(i) + "Gem"));
    EXPECT_EQ(Named("Level" + std::to_string(i) + "Picture").GetComponent<Image>()->sprite,
              levels[i].picture);
  }
}

TEST_F(LevelsPanelTest, EachLevelCostsMoreThanTheOneBeforeAndTheFirstIsFree) {
  Enter();
  const std::vector<int>& prices = Selector().prices;
  // With fewer than two prices the loop would compare nothing, and with none the read of prices[0]
  // would be out of range.
  ASSERT_GE(prices.size(), 2u);
  EXPECT_EQ(prices[0], 0);
  for (std::size_t i = 1; i < prices.size(); ++i) EXPECT_GT(prices[i], prices[i - 1]) << i;
}

TEST_F(LevelsPanelTest, BuyingTheSecondLevelSwapsTheBackdropBehindTheCurtainEndsHomeAndPlaysItsScene) {
  Enter();
  const int price = Selector().prices[1];
  // Stored after the menu has started, so the label check below also shows that the panel does not
  // keep the balance from the scene start. The extra 25 is what must remain once the price is
  // taken off.
  services.Store().SetInt(SaveKeys::kGems, price + 25);
  ASSERT_TRUE(Tap("LevelsBtn"));
  EXPECT_EQ(Text("LevelsGemsText"), std::to_string(price + 25));

  // Drops the fader events of the scene start, so that the list holds only those of the purchase.
  heard.fades.clear();
  ASSERT_TRUE(Tap("Level1Btn"));
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kGems), 25);
  EXPECT_EQ(services.Store().GetInt(SaveKeys::LevelUnlocked(1)), 1);
  // The unlock flag is keyed by list position 1, while the current level is stored as that level's
  // scene index.
  EXPECT_EQ(services.Store().GetInt(SaveKeys::kCurrentLevel), levels[1].sceneIndex);
  EXPECT_EQ(Caption(1), "Active");
  EXPECT_EQ(Caption(0), "Choose");
  EXPECT_EQ(heard.fades, std::vector<bool>{true});
  EXPECT_EQ(Backdrop(), levels[0].backdrop) << "swapped only behind the closed curtain";

  // 70 frames of 1/60 s make about 1.17 s, so the swap and the return home have happened, but the
  // curtain has only begun to open.
  Frames(70);  // past the one game second behind the curtain
  EXPECT_EQ(heard.fades, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Shown("LevelsPanel"));
  EXPECT_TRUE(Shown("HomePanel"));
  EXPECT_EQ(Backdrop(), levels[1].backdrop);
  EXPECT_EQ(CloudsOn(), std::vector<int>{1});

  // About 10 of the 70 frames came after the one second. With these 40 the curtain has had about
  // 50 frames, more than the 45 of kSettleFrames, and no longer takes the tap meant for the play
  // button.
  Frames(40);  // the curtain open again
  ASSERT_TRUE(Tap("PlayBtn"));
  EXPECT_EQ(heard.levels, std::vector<int>{levels[1].sceneIndex});
}

TEST_F(LevelsPanelTest, TheLevelCardsLieOnThePanelBelowItsHeaderAndApartFromEachOther) {
  Enter();
  ASSERT_TRUE(Tap("LevelsBtn"));
  const auto rectOf = [this](const std::string& name) { return RectPlacement::FrameOf(Named(name)).rect; };
  // Shared edges count as inside, so a part may reach right up to the border of its card.
  const auto inside = [](const Rect& a, const Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.Right() <= b.Right() && a.Bottom() <= b.Bottom();
  };
  // The strict comparisons let rectangles touch: a card that ends at x = 100 does not overlap one
  // that starts at 100.
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
  };
  const Rect panel = rectOf("LevelsPanelCard");
  std::vector<Rect> cards;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string card = "Level" + std::to_string(i);
    const Rect rect = rectOf(card);
    EXPECT_TRUE(inside(rect, panel)) << card;
    for (const char* header : {"LevelsPanelTitle", "LevelsPanelBack", "LevelsGems"}) {
      EXPECT_FALSE(overlap(rect, rectOf(header))) << card << " and " << header;
    }
    for (const char* part : {"Frame", "Name", "Price", "Btn"}) {
      EXPECT_TRUE(inside(rectOf(card + part), rect)) << card << part;
    }
    EXPECT_FALSE(overlap(rectOf(card + "Frame"), rectOf(card + "Btn"))) << card;
    // The card is compared with the earlier ones before it joins them, so each pair is checked
    // once and no card is checked against itself.
    for (const Rect& other : cards) EXPECT_FALSE(overlap(rect, other)) << card;
    cards.push_back(rect);
  }
}

}  // namespace
}  // namespace zorvane
