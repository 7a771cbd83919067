/*
 * Plays the real menu scene with three empty track scenes and checks its panels, buttons, back
 * key, links, layout and heap use. Enter loads the scene and waits for the curtain to open; after
 * that input is queued or a button tapped, and frames are run for the effect to show. Store
 * values, the time scale and the screen size are set before Enter where the scene has to start
 * with them. Some tests call Enter several times to begin again from a fresh menu on the same
 * runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "game/AutoReturnToQueue.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/GameServicesScreen.h"
#include "menu/MenuLinks.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Animator.h"
#include "platform/services/ServiceScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/MenuScene.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTracks = 3;  // scenes 2, 3, 4
// Long enough for the curtain to open after the scene starts.
constexpr int kSettleFrames = 45;

// Closing a submenu is ignored, so the list holds only the panels announced as opened. Each name
// is copied into a string of its own and stays valid after the event, at the price of an
// allocation.
struct Heard {
  std::vector<int> levels;
  std::vector<std::string> submenus;
  void OnLoadLevel(int level) { levels.push_back(level); }
  void OnSubmenu(std::string_view name, bool enabled) {
    if (enabled) submenus.emplace_back(name);
  }
};

class MenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventBroker::loadLevel.Add(&heard, &Heard::OnLoadLevel);
    EventBroker::submenuEnabled.Add(&heard, &Heard::OnSubmenu);
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    for (int i = 0; i < kTracks; ++i)
      rt.Scenes().Register(SceneId::kFirstTrack + i, "Track", [](Runtime&) {});
  }
  // The broker is static while the recorder dies with the fixture, so both listeners are taken off
  // here by the same object and method they were added with.
  void TearDown() override {
    EventBroker::loadLevel.Remove(&heard, &Heard::OnLoadLevel);
    EventBroker::submenuEnabled.Remove(&heard, &Heard::OnSubmenu);
  }

  // Clears the submenu names heard while the scene started, so that tests see only what their own
  // taps announce. Loaded levels are not cleared here; a test that enters repeatedly clears them
  // itself.
  MenuManager& Enter() {
    EXPECT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
    Frames(kSettleFrames);
    heard.submenus.clear();
    return *MenuManager::instance;
  }

  // A longer step covers more game time in fewer frames, for tests that only need time to pass.
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) rt.Frame(seconds);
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

  // Comes before the runtime because the runtime is built from it, and is destroyed after it for
  // the same reason.
  HeadlessServices services;
  Runtime rt{services.Services()};
  Heard heard;
};

TEST_F(MenuSceneTest, StartsOnTheHomePanelWithTheStoredStatsAndTheTimeScaleBackAtOne) {
  services.Store().SetInt(SaveKeys::kHighscore, 250);
  services.Store().SetInt(SaveKeys::kCoins, 1200);
  services.Store().SetInt(SaveKeys::kGems, 7);
  // Set before the scene loads, since it is the start of the menu that has to bring the scale back
  // to 1.
  rt.GetTime().SetTimeScale(0.0f);  // left from a paused run
  MenuManager& menu = Enter();

  EXPECT_EQ(rt.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(Named("Title").GetComponent<Label>()->Text(), "Zorvane");
  EXPECT_EQ(menu.highscoreText->Text(), "250 m");
  EXPECT_EQ(menu.coinsText->Text(), "1200");
  EXPECT_EQ(menu.gemsText->Text(), "7");

  ASSERT_EQ(menu.menus.size(), static_cast<std::size_t>(MenuPanel::kBigMenuCount));
  ASSERT_EQ(menu.btnsMenus.size(), static_cast<std::size_t>(MenuPanel::kSmallMenuCount));
  for (std::size_t i = 0; i < menu.menus.size(); ++i) {
    ASSERT_NE(menu.menus[i], nullptr);
    // One comparison covers both sides: the home panel must be active and each other big panel
    // must not be.
    EXPECT_EQ(menu.menus[i]->ActiveInHierarchy(), i == MenuPanel::kHome) << menu.menus[i]->Name();
  }
  for (SceneObject* small : menu.btnsMenus) {
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(small->ActiveInHierarchy());
  }
  EXPECT_EQ(menu.fader, Named("FadeCurtain").GetComponent<Animator>());
  EXPECT_FALSE(menu.offScreen->ActiveSelf());
  // No test sets this count; it has to match the three track scenes registered in SetUp.
  EXPECT_EQ(menu.levelCount, kTracks);
}

TEST_F(MenuSceneTest, ThePoolHoldsTheCoinAndGemEffectsThatGiveThemselvesBack) {
  Enter();
  ASSERT_NE(Pool::instance, nullptr);
  ASSERT_EQ(Pool::instance->templates.size(), static_cast<std::size_t>(MenuPoolId::kCount));
  for (const int id : {MenuPoolId::kCoinEffect, MenuPoolId::kGemEffect}) {
    SCOPED_TRACE(id);
    SceneObject* effect = Pool::instance->SpawnPooledObjectReturnGO(id, Vec3{1.0f, 2.0f});
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->GetComponent<AutoReturnToQueue>(), nullptr);
    // The effect carries its own pool ID, which must be the one it was spawned under, or it would
    // go back to the wrong queue.
    EXPECT_EQ(effect->GetComponent<AutoReturnToQueue>()->poolID, id);
    // 10 steps of 0.25 s make 2.5 s.
    Frames(10, 0.25f);  // past the default two game seconds
    EXPECT_FALSE(effect->ActiveSelf());
    // Exactly one idle copy means that the effect was queued again, and only once.
    EXPECT_EQ(Pool::instance->IdleCount(id), 1u);
  }
}

TEST_F(MenuSceneTest, PlayLoadsTheStoredTrackOnceAndADamagedValuePlaysTheFirstTrack) {
  struct Case {
    int stored;
    int loaded;
  };
  // Starts at 1 because the first track needs no unlocking. Positions 1 and 2 belong to scenes 3
  // and 4.
  for (int level = 1; level < kTracks; ++level) services.Store().SetInt(SaveKeys::LevelUnlocked(level), 1);
  // Stored 3 and 4 are unlocked tracks and load as they are. 9 lies above the last track and 1
  // below the first, so both fall back to scene 2.
  for (const Case c : {Case{3, 3}, Case{4, 4}, Case{9, 2}, Case{1, 2}}) {
    SCOPED_TRACE(c.stored);
    services.Store().SetInt(SaveKeys::kCurrentLevel, c.stored);
    // A new load for each case opens the curtain again, which the play tap of the case before had
    // started to close.
    Enter();
    heard.levels.clear();
    EXPECT_TRUE(Tap("PlayBtn"));
    EXPECT_FALSE(Tap("PlayBtn")) << "the closing curtain takes a second tap";
    EXPECT_EQ(heard.levels, std::vector<int>{c.loaded});
  }
}

TEST_F(MenuSceneTest, EveryPanelButtonOpensItsPanelAndItsOwnControlReturnsHome) {
  struct Case {
    const char* button;
    const char* panel;
    const char* back;
    bool big;  // hides the home panel
    std::vector<std::string> announced;
  };
  // An empty last column means that opening the panel must announce nothing. The quests panel is
  // the only one here that leaves the home panel visible.
  const std::vector<Case> cases = {
      {"ShopBtn", "ShopPanel", "ShopPanelBack", true, {"ShopUI"}},
      {"LevelsBtn", "LevelsPanel", "LevelsPanelBack", true, {"Levels"}},
      {"DailyRewardsBtn", "DailyRewardsPanel", "DailyRewardsPanelBack", true, {}},
      {"AchievementsBtn", "AchievementsPanel", "AchievementsPanelBack", true, {}},
      {"QuestsBtn", "QuestsPanel", "QuestsPanelClose", false, {}},
      {"LeaveBtn", "LeavePanel", "LeaveNoBtn", true, {}},
  };
  Enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Drops what the previous case announced, so the comparison covers this tap alone.
    heard.submenus.clear();
    ASSERT_TRUE(Tap(c.button));
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_EQ(Shown("HomePanel"), !c.big);
    EXPECT_EQ(heard.submenus, c.announced);

    ASSERT_TRUE(Tap(c.back));
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_TRUE(Shown("HomePanel"));
  }
}

TEST_F(MenuSceneTest, TheLinkButtonsOpenTheApplicationsAddresses) {
  Enter();
  // The tap order matters, because the opened addresses are compared as an ordered list.
  for (const char* name : {"FacebookBtn", "MoreGamesBtn", "WebsiteBtn"}) EXPECT_TRUE(Tap(name)) << name;
  EXPECT_EQ(services.links.Opened(), (std::vector<std::string>{std::string(kMenuLinks.socialPage),
                                                               std::string(kMenuLinks.developerPage),
                                                               std::string(kMenuLinks.website)}));
}

TEST_F(MenuSceneTest, TheBackKeyAsksToLeaveAndYesClosesTheApplicationBehindTheCurtain) {
  MenuManager& menu = Enter();
  // The key press is only queued here; the next frame is what handles it.
  rt.GetInput().QueueBack();
  rt.Frame(kFrame);
  ASSERT_TRUE(Shown("LeavePanel"));

  ASSERT_TRUE(Tap("LeaveYesBtn"));
  EXPECT_EQ(menu.fader->CurrentState(), MenuManager::kFadeState);
  // Yes starts the curtain but must not quit at once. The request may come only after the frames
  // below.
  EXPECT_FALSE(rt.QuitRequested());
  Frames(80);  // 1.33 s
  EXPECT_TRUE(menu.offScreen->ActiveInHierarchy());
  EXPECT_EQ(services.app.Requests(), std::vector<AppRequest>{AppRequest::kQuit});
  EXPECT_TRUE(rt.QuitRequested());
}

TEST_F(MenuSceneTest, TheBackKeyClosesAGameServicesScreenAndNotThePanelsHiddenBehindIt) {
  Enter();
  GameServicesScreen* screen = Named("GameServicesScreenLogic").GetComponent<GameServicesScreen>();
  ASSERT_NE(screen, nullptr);
  for (const ServiceScreen::Kind kind :
       {ServiceScreen::Kind::kLeaderboards, ServiceScreen::Kind::kAchievements}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The screen is opened directly on its component, so the test does not depend on any button
    // leading to it.
    screen->Show({kind, "Local player", {}});
    ASSERT_TRUE(Shown("GameServicesScreen"));

    rt.GetInput().QueueBack();
    rt.Frame(kFrame);
    EXPECT_FALSE(Shown("GameServicesScreen"));
    EXPECT_TRUE(Shown("HomePanel"));
    // Guards against one key press being handled twice, by the screen and by the menu behind it.
    EXPECT_FALSE(Shown("LeavePanel"));
  }
  // With the screen gone the back key is the menu's again.
  rt.GetInput().QueueBack();
  rt.Frame(kFrame);
  EXPECT_TRUE(Shown("LeavePanel"));
}

TEST_F(MenuSceneTest, ALinkTheBrowserCannotOpenShowsItsAddressOnTheMessageLine) {
  Enter();
  // Makes the opening of links fail. The attempt is still recorded, which gives the address to
  // compare with the message.
  services.links.SetResult(false);
  ASSERT_TRUE(Tap("FacebookBtn"));
  Frames(2);

  ASSERT_EQ(services.links.Opened().size(), 1u);
  EXPECT_TRUE(Shown("MessageLine"));
  EXPECT_EQ(Named("MessageText").GetComponent<Label>()->Text(), services.links.Opened()[0]);

  services.links.SetResult(true);
  // 420 frames, or 7 seconds, let the first message run out. Were it still up, the last check
  // could not tell whether the second link had caused it.
  Frames(60 * 7);
  ASSERT_FALSE(Shown("MessageLine"));
  ASSERT_TRUE(Tap("WebsiteBtn"));
  Frames(2);
  EXPECT_FALSE(Shown("MessageLine")) << "an opened link says nothing";
}

// The parts directly under each named element lie on the screen and clear
// of each other, on the reference window, a phone, the smallest window the
// game allows and a wide one (bars beside the canvas).
TEST_F(MenuSceneTest, ThePanelsFitEveryScreenWithoutOverlaps) {
  struct Screen {
    const char* name;
    Vec2 pixels;
  };
  const Screen screens[] = {
      {"1280 x 720", {1280.0f, 720.0f}},
      {"16:9 phone", {1920.0f, 1080.0f}},
      {"smallest window", {800.0f, 450.0f}},
      {"wide", {2560.0f, 1080.0f}},
  };
  // Groups whose children are laid side by side; opened first where hidden.
  struct Group {
    const char* name;
    const char* openWith;  // a button to tap first, or nullptr
  };
  // The order counts: the home panel is measured before the shop hides it, and the two groups
  // after the shop card, like the single power-up, have no button because the shop is open by
  // then.
  const Group groups[] = {
      {"HomePanel", nullptr},    {"ShopPanelCard", "ShopBtn"}, {"ShopCharacters", nullptr},
      {"ShopPowerUps", nullptr}, {"ShopPowerUp1", nullptr},
  };
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    rt.GetInput().SetScreenSize(screen.pixels);
    // The previous round ended with the shop open. Loading again returns to the home panel and
    // lays the scene out for the new screen size.
    Enter();
    for (const Group& group : groups) {
      SCOPED_TRACE(group.name);
      if (group.openWith != nullptr) {
        ASSERT_TRUE(Tap(group.openWith));
      }
      const SceneObject& parent = Named(group.name);
      std::vector<const SceneObject*> parts(parent.Children().begin(), parent.Children().end());
      // Without children the loops below would pass without having checked anything.
      ASSERT_FALSE(parts.empty());
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect a = RectPlacement::FrameOf(*parts[i]).rect;
        EXPECT_GE(a.x, 0.0f) << parts[i]->Name();
        EXPECT_GE(a.y, 0.0f) << parts[i]->Name();
        // The hundredth of a pixel allows for float rounding in parts that end exactly at the
        // screen's edge.
        EXPECT_LE(a.Right(), screen.pixels.x + 0.01f) << parts[i]->Name();
        EXPECT_LE(a.Bottom(), screen.pixels.y + 0.01f) << parts[i]->Name();
        // A backing that fills its group lies under the rest by design.
        const auto backing = [](const SceneObject& o) {
          // The name alone is not enough: the shop's way back is a button whose name also ends in
          // Back, and it has to stay in the overlap check.
          return o.GetComponent<Button>() == nullptr &&
                 (o.Name().ends_with("Back") || o.Name().ends_with("Header"));
        };
        // Comes after the bounds checks, so a backing may lie under other parts but must still be
        // on the screen.
        if (backing(*parts[i])) continue;
        // Starting at i + 1 checks each pair once and never a part against itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          if (backing(*parts[j])) continue;
          EXPECT_FALSE(overlap(a, RectPlacement::FrameOf(*parts[j]).rect))
              << parts[i]->Name() << " and " << parts[j]->Name();
        }
      }
    }
  }
}

TEST_F(MenuSceneTest, TheDailyCountdownSitsClearOfPlayAndOfTheDailyButtonAndTheirFocusRings) {
  Enter();
  // The ring's rim round a focused control, canvas units (pixels here).
  constexpr float kRingRim = 6.0f;
  // Grows the control by the rim on all four sides: 100 x 40 at (10, 10) becomes 112 x 52 at (4,
  // 4).
  const auto ringed = [&](std::string_view name) {
    Rect r = RectPlacement::FrameOf(Named(name)).rect;
    return Rect{r.x - kRingRim, r.y - kRingRim, r.width + 2 * kRingRim, r.height + 2 * kRingRim};
  };
  // The pill is measured without a rim, as only the controls around it are given a ring here.
  const Rect pill = RectPlacement::FrameOf(Named("DailyRewardsTimer")).rect;
  ASSERT_TRUE(Shown("DailyRewardsTimer"));
  for (std::string_view control : {"DailyRewardsBtn", "PlayBtn", "LevelsBtn", "AchievementsBtn"}) {
    const Rect r = ringed(control);
    EXPECT_FALSE(pill.x < r.Right() && r.x < pill.Right() && pill.y < r.Bottom() && r.y < pill.Bottom())
        << control;
  }
  EXPECT_GE(pill.height, 24.0f) << "tall enough to read";
}

TEST_F(MenuSceneTest, TheMenusMessagesCoverNoControlOrTextOfTheHomePanel) {
  constexpr float kRingRim = 6.0f;
  for (const Vec2 screen : {Vec2{1280.0f, 720.0f}, Vec2{2560.0f, 1080.0f}, Vec2{1024.0f, 768.0f}}) {
    SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
    rt.GetInput().SetScreenSize(screen);
    Enter();
    EventBroker::CallMessage("Quest Reward!", 2.0f, 60, 1, true);
    Frames(2);
    ASSERT_TRUE(Shown("MessageLine"));
    const Rect line = RectPlacement::FrameOf(Named("MessageLine")).rect;
    // The rim is in canvas units but the rectangles are in pixels, so it is scaled like the
    // button: a scale of 1.5 makes it 9 pixels.
    const float rim = kRingRim * RectPlacement::FrameOf(Named("PlayBtn")).scale.x;
    for (const SceneObject* part : Named("HomePanel").Children()) {
      // The figure stands under the band; the settings drawer's dock is empty until it is opened.
      if (part->Name() == "MenuPlayers" || part->Name() == "SettingsDock") continue;
      const Rect r = RectPlacement::FrameOf(*part).rect;
      // Widens the part by the rim on each side, so the line must clear the focus ring as well as
      // the control itself.
      EXPECT_FALSE(line.x < r.Right() + rim && r.x - rim < line.Right() && line.y < r.Bottom() + rim &&
                   r.y - rim < line.Bottom())
          << part->Name();
    }
  }
}

TEST_F(MenuSceneTest, SteadyMenuFramesAndPanelSwitchesStayOffTheHeap) {
  MenuManager& menu = Enter();
  EventBroker::submenuEnabled.Remove(&heard, &Heard::OnSubmenu);  // the recorder itself allocates
  // Each cycle ends on the home panel, because choosing the shop a second time closes it. The next
  // back key therefore opens the leave panel again, and all cycles do the same work.
  const auto cycle = [&] {
    rt.GetInput().QueueBack();  // to the leave panel
    rt.Frame(kFrame);
    rt.GetInput().QueueBack();  // and home again
    rt.Frame(kFrame);
    menu.ChooseMenu(MenuPanel::kQuests);
    menu.ChooseBigMenu(MenuPanel::kShop);
    menu.ChooseBigMenu(MenuPanel::kShop);
    menu.UpdateUIStats();
    Frames(10);
  };
  // Runs once uncounted, so that whatever is created or grown on first use is in place before the
  // count is read.
  cycle();
  const auto before = AllocationCount();
  for (int i = 0; i < 5; ++i) cycle();
  // Even a single allocation in the five cycles fails this. The count is compared exactly, with no
  // allowance.
  EXPECT_EQ(AllocationCount(), before);
  // Shows that the cycles really switched panels and came back, and did not get stuck on one of
  // them.
  EXPECT_TRUE(Shown("HomePanel"));
}

}  // namespace
}  // namespace zorvane
