/*
 * Drives the menu, the leave question and the tutorial without a pointer, through MoveFocus,
 * FocusNext and Confirm of the UI system. The tests set or move the focus, run frames so that the
 * scene can react, and read the result by the focused object's name or by a panel's state. Some
 * load the real menu scene; others build only the level loader with its tutorial.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "core/LevelLoader.h"
#include "core/Tutorial.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneCommon.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Directions have y pointing up, so down is -1.
constexpr Vec2 kUp{0.0f, 1.0f}, kDown{0.0f, -1.0f}, kLeft{-1.0f, 0.0f}, kRight{1.0f, 0.0f};

class KeyboardNavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventBroker::ResetForTests();
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    // The track is an empty scene: the tests need only a registered target for the loader, not a
    // run.
    rt.Scenes().Register(SceneId::kFirstTrack, "Track", [](Runtime&) {});
  }
  void TearDown() override { EventBroker::ResetForTests(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  std::string FocusedName() {
    Button* b = rt.Ui().Focused();
    // An empty string stands for no focus, so a comparison with an expected name fails readably
    // instead of dereferencing null.
    return b != nullptr ? b->Object().Name() : std::string();
  }
  // Every control the arrows reach from the first, walking all four ways.
  std::set<std::string> Reached() {
    // A depth-first walk with open as its stack. Names serve as the visited set, so each is
    // expanded once and the walk ends; two controls sharing a name count as one. A null from
    // MoveFocus is dropped.
    std::set<std::string> seen;
    std::vector<Button*> open{rt.Ui().MoveFocus(kDown)};
    while (!open.empty()) {
      Button* at = open.back();
      open.pop_back();
      if (at == nullptr || !seen.insert(at->Object().Name()).second) continue;
      for (Vec2 way : {kUp, kDown, kLeft, kRight}) {
        // MoveFocus changes the focus, so it is put back on the same control before each of the
        // four ways; otherwise the second way would start from the first one's target. The walk
        // leaves the focus wherever its last move ended.
        rt.Ui().Focus(at);
        open.push_back(rt.Ui().MoveFocus(way));
      }
    }
    return seen;
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(KeyboardNavigationTest, TheArrowsReachEveryControlOfTheHomePanelAndConfirmPressesTheFocusedOne) {
  ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
  // 45 frames are 0.75 s, which lets the menu settle before the focus is used.
  Frames(45);
  ASSERT_TRUE(rt.Ui().Navigating());
  const std::set<std::string> reached = Reached();
  for (std::string_view control :
       {"PlayBtn", "ShopBtn", "LevelsBtn", "DailyRewardsBtn", "AchievementsBtn", "QuestsBtn", "FacebookBtn",
        "MoreGamesBtn", "WebsiteBtn", "LeaveBtn", "OpenSettingsBtn"}) {
    EXPECT_TRUE(reached.contains(std::string(control))) << control << " is out of the arrows' reach";
  }
  EXPECT_FALSE(reached.contains("MenuPlayer0")) << "the standing figure is no focus stop";
  // Reached left the focus somewhere on the panel, so it is cleared to start the Tab walk afresh.
  // The loop takes one step more than the number of controls the arrows reached.
  rt.Ui().Focus(nullptr);
  for (std::size_t i = 0; i <= reached.size(); ++i) {
    EXPECT_NE(rt.Ui().FocusNext()->Object().Name(), "MenuPlayer0") << "nor one for Tab";
  }

  Button* shop = nullptr;
  for (const auto& o : rt.Objects()) {
    // The active check keeps an inactive object of the same name from being picked.
    if (o->Name() == "ShopBtn" && o->ActiveInHierarchy()) shop = o->GetComponent<Button>();
  }
  ASSERT_NE(shop, nullptr);
  rt.Ui().Focus(shop);
  EXPECT_TRUE(rt.Ui().Confirm());
  Frames(30);
  // The shop's card now covers the home panel: the focus stays on the card.
  const std::set<std::string> onCard = Reached();
  EXPECT_FALSE(onCard.empty());
  EXPECT_FALSE(onCard.contains("PlayBtn")) << "a covered control is not reachable";
}

TEST_F(KeyboardNavigationTest, EachArrowOnTheHomePanelGoesToTheNearestControlThatWayOrStays) {
  ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
  Frames(45);
  struct Case {
    const char* from;
    Vec2 way;
    const char* to;
  };
  // The bottom row, Exit in the corner left of it (a little lower), the
  // links above Exit, Play over the row's middle, the game-services pair
  // right of Play and settings in the top right corner.
  for (const Case& c : {
           Case{"LevelsBtn", kDown, "LevelsBtn"},
           Case{"ShopBtn", kDown, "ShopBtn"},
           Case{"QuestsBtn", kDown, "QuestsBtn"},
           Case{"LeaveBtn", kDown, "LeaveBtn"},
           Case{"LeaveBtn", kRight, "ShopBtn"},
           Case{"ShopBtn", kLeft, "LeaveBtn"},
           Case{"ShopBtn", kRight, "LevelsBtn"},
           Case{"AchievementsBtn", kRight, "QuestsBtn"},
           Case{"QuestsBtn", kRight, "QuestsBtn"},
           Case{"QuestsBtn", kUp, "GpsAchievementsBtn"},
           Case{"LevelsBtn", kUp, "PlayBtn"},
           Case{"DailyRewardsBtn", kUp, "PlayBtn"},
           Case{"PlayBtn", kDown, "DailyRewardsBtn"},
           Case{"PlayBtn", kUp, "PlayBtn"},
           Case{"PlayBtn", kLeft, "WebsiteBtn"},
           Case{"PlayBtn", kRight, "LeaderboardBtn"},
           Case{"LeaveBtn", kUp, "WebsiteBtn"},
           Case{"WebsiteBtn", kDown, "LeaveBtn"},
           Case{"WebsiteBtn", kLeft, "WebsiteBtn"},
           Case{"FacebookBtn", kUp, "FacebookBtn"},
           Case{"FacebookBtn", kRight, "PlayBtn"},
           Case{"LeaderboardBtn", kLeft, "PlayBtn"},
           Case{"LeaderboardBtn", kRight, "LeaderboardBtn"},
           Case{"LeaderboardBtn", kUp, "OpenSettingsBtn"},
           Case{"GpsAchievementsBtn", kDown, "QuestsBtn"},
           Case{"OpenSettingsBtn", kDown, "LeaderboardBtn"},
       }) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    // The start is set for each case, so a failed case does not shift the ones after it.
    rt.Ui().Focus(rt.FindByName(c.from)->GetComponent<Button>());
    rt.Ui().MoveFocus(c.way);
    EXPECT_EQ(FocusedName(), c.to);
  }
}

TEST_F(KeyboardNavigationTest, AnEnterRightAfterTheBackKeyAsksToLeaveStaysInTheGame) {
  struct Case {
    const char* name;
    std::vector<Vec2> arrows;  // pressed between the back key and Enter
  };
  for (const Case& c :
       {Case{"Enter at once", {}}, Case{"an arrow first", {kDown}}, Case{"Right first", {kRight}}}) {
    SCOPED_TRACE(c.name);
    // Reloading the menu gives each case a fresh scene, with no pop-up left open by the one
    // before.
    ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
    Frames(45);
    rt.GetInput().SetLastDevice(InputDevice::kKeyboard);
    // The player reached Quests by key and opened it: its pop-up is open.
    rt.Ui().Focus(rt.FindByName("QuestsBtn")->GetComponent<Button>());
    ASSERT_TRUE(rt.Ui().Confirm());
    Frames(2);
    // The back key is only queued here; the frames that follow deliver it and open the question
    // over the pop-up.
    rt.GetInput().QueueBack();
    Frames(2);
    ASSERT_TRUE(rt.FindByName("LeavePanel")->ActiveInHierarchy());
    EXPECT_EQ(FocusedName(), "LeaveNoBtn") << "the safe answer holds the focus as the question opens";

    // Down and Right must both leave the focus on No. If either moved it to the other answer, the
    // Enter below would confirm leaving.
    for (Vec2 way : c.arrows) rt.Ui().MoveFocus(way);
    EXPECT_EQ(FocusedName(), "LeaveNoBtn");
    EXPECT_TRUE(rt.Ui().Confirm());
    // 90 frames are 1.5 s, so a request to leave that comes with a delay would still be caught,
    // and the panel has time to close.
    Frames(90);
    EXPECT_TRUE(services.app.Requests().empty()) << "the game left";
    EXPECT_FALSE(rt.FindByName("LeavePanel")->ActiveInHierarchy());
    EXPECT_TRUE(rt.FindByName("HomePanel")->ActiveInHierarchy());
  }
}

TEST_F(KeyboardNavigationTest, TheTutorialTurnsItsPagesAndStartsTheRunFromEnterSpaceOrA) {
  // No scene is loaded here, so the test brackets the build itself. The panel is then activated by
  // hand, in place of the loader.
  rt.BeginBuild();
  const LevelLoaderObjects objects = BuildLevelLoader(rt);
  rt.EndBuild();
  objects.tutorialPanel.SetActive(true);
  Frames(1);
  const int pages = static_cast<int>(kTutorialPages.size());
  // Next is pressed once fewer than there are pages: with four pages, three presses go from index
  // 0 to 3, where Play takes the focus.
  for (int page = 0; page + 1 < pages; ++page) {
    EXPECT_EQ(FocusedName(), "TutorialNextBtn") << page;
    EXPECT_TRUE(rt.Ui().Confirm());
    Frames(1);
  }
  EXPECT_EQ(objects.tutorial.currentImgNum, pages - 1);
  EXPECT_EQ(FocusedName(), "TutorialPlayBtn") << "play takes over from next";
  EXPECT_TRUE(rt.Ui().MoveFocus(kLeft) != nullptr);
  EXPECT_EQ(FocusedName(), "TutorialNeverShowAgainBtn");
  // The focus goes back to Play before the confirm, which would otherwise press
  // TutorialNeverShowAgainBtn and not release the load.
  rt.Ui().MoveFocus(kRight);
  EXPECT_TRUE(rt.Ui().Confirm());
  EXPECT_TRUE(objects.loader.canCloseTutorial) << "play released the load";
}

TEST_F(KeyboardNavigationTest, TheFirstPressPlaysAndTheFirstPressOnTheTutorialTurnsItsPage) {
  ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
  Frames(45);
  rt.GetInput().SetLastDevice(InputDevice::kKeyboard);
  Frames(1);
  EXPECT_EQ(FocusedName(), "PlayBtn") << "the home panel's default control";
  // With the focus cleared, Confirm still has to press the panel's default control, so a player's
  // first key is not spent on merely gaining focus.
  rt.Ui().Focus(nullptr);
  ASSERT_TRUE(rt.Ui().Confirm()) << "the first press plays";
  SceneObject* panel = rt.FindByName("TutorialPanel");
  ASSERT_NE(panel, nullptr);
  // Waits at most 300 frames, 5 seconds, for the panel; the assertion after it tells a timeout
  // from success.
  for (int i = 0; i < 300 && !panel->ActiveInHierarchy(); ++i) Frames(1);
  ASSERT_TRUE(panel->ActiveInHierarchy());
  Frames(1);

  // The menu's play keeps its focus flag under the panel; it must not cost a press.
  EXPECT_TRUE(rt.Ui().Confirm());
  Frames(1);
  // Pages count from 0, so 1 means a single press turned exactly one page.
  EXPECT_EQ(panel->GetComponent<Tutorial>()->currentImgNum, 1);
}

TEST_F(KeyboardNavigationTest, EachTutorialCaptionNamesTheControlsOfTheDeviceLastUsed) {
  rt.BeginBuild();
  const LevelLoaderObjects objects = BuildLevelLoader(rt);
  rt.EndBuild();
  objects.tutorialPanel.SetActive(true);
  // Looks the label up and reads its text on each call, so it returns the caption as the latest
  // frame left it.
  const auto caption = [&]() -> std::string {
    return rt.FindByName("TutorialCaption")->GetComponent<Label>()->Text();
  };
  struct Case {
    InputDevice device;
    int page;
    std::string_view names;
  };
  // Each text is only a part of the caption, enough to tell the devices apart on the same page:
  // page 0 has to name the left click, Space or A.
  for (const Case& c :
       {Case{InputDevice::kPointer, 0, "Left click"}, Case{InputDevice::kKeyboard, 0, "Space"},
        Case{InputDevice::kGamepad, 0, "A to jump"}, Case{InputDevice::kPointer, 1, "Right click"},
        Case{InputDevice::kKeyboard, 1, "Right for"}, Case{InputDevice::kGamepad, 1, "X or B"},
        Case{InputDevice::kKeyboard, 3, "spring pad"}}) {
    rt.GetInput().SetLastDevice(c.device);
    // The page is set directly, without pressing Next, so device and page can be paired freely.
    // The caption is read only after a frame has run with both in place.
    objects.tutorial.currentImgNum = c.page;
    Frames(1);
    EXPECT_NE(caption().find(c.names), std::string::npos) << caption();
  }
}

}  // namespace
}  // namespace zorvane
