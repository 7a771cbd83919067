/*
 * These tests drive the main menu's manager with button calls, the back key and game time, and
 * check panels, labels, stored values and outgoing requests. The fixture wires a menu by hand with
 * six big panels, of which home is shown, and three small submenus, then runs one frame so the
 * menu has started. Stats reach the labels either by a direct refresh or when the home panel's
 * marker announces that it has opened. Level loads go out over EventBroker to a recorder, and
 * quitting runs on scaled game time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "menu/IAmEnabled.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBigMenus = 6;
constexpr int kSmallMenus = 3;
constexpr int kLevels = 3;  // scenes 2, 3 and 4

// Hears loadLevel for the test; not a component, so it outlives nothing.
struct LoadLevelRecorder {
  std::vector<int> levels;
  void OnLoadLevel(int level) { levels.push_back(level); }
};

class MenuManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventBroker::loadLevel.Add(&loads, &LoadLevelRecorder::OnLoadLevel);

    // All pointers are filled in between BeginBuild and EndBuild, so the menu is fully wired by
    // the time the runtime brings it to life.
    rt.BeginBuild();
    menu = &rt.CreateObject("menu").AddComponent<MenuManager>();
    for (int i = 0; i < kBigMenus; ++i) {
      SceneObject& panel = rt.CreateObject("big" + std::to_string(i));
      panel.SetActive(i == MenuManager::kHomeMenu);
      menu->menus.push_back(&panel);
    }
    // Only the home panel gets a marker. Each time it opens, the marker raises submenuEnabled with
    // the name the menu listens for.
    menu->menus[MenuManager::kHomeMenu]->AddComponent<IAmEnabled>().submenuName = IAmEnabled::kMenuUI;
    for (int i = 0; i < kSmallMenus; ++i) {
      SceneObject& panel = rt.CreateObject("small" + std::to_string(i));
      panel.SetActive(false);
      menu->btnsMenus.push_back(&panel);
    }
    menu->highscoreText = &rt.CreateObject("highscore").AddComponent<Label>();
    menu->coinsText = &rt.CreateObject("coins").AddComponent<Label>();
    menu->gemsText = &rt.CreateObject("gems").AddComponent<Label>();
    menu->playBtn = &rt.CreateObject("play").AddComponent<Button>();
    menu->offScreen = &rt.CreateObject("cover");
    menu->offScreen->SetActive(false);
    fader = &rt.CreateObject("fader").AddComponent<Animator>();
    // The fader starts in a state other than the fade, so the test of leaving can see it change.
    fader->AddState({.name = "Open"});
    fader->AddState({.name = std::string(MenuManager::kFadeState)});
    menu->fader = fader;
    menu->levelCount = kLevels;
    rt.EndBuild();
    // The menu does its start-up work in this frame, including one rating event and one prompt
    // request that later counts have to include.
    rt.Frame(kFrame);
  }
  // The event is static, so the recorder has to leave it before the fixture is destroyed.
  void TearDown() override { EventBroker::loadLevel.Remove(&loads, &LoadLevelRecorder::OnLoadLevel); }

  PreferenceStore& Store() { return services.Store(); }

  // Indices of the big or small menus switched on (active in the hierarchy).
  static std::vector<int> Shown(const std::vector<SceneObject*>& panels) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < panels.size(); ++i) {
      if (panels[i]->ActiveInHierarchy()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  std::vector<int> BigShown() const { return Shown(menu->menus); }
  std::vector<int> SmallShown() const { return Shown(menu->btnsMenus); }

  // Sets the panels directly instead of calling ChooseBigMenu, so a case can begin from any state.
  // -1 matches no index and hides them all.
  void ShowOnly(int bigMenu) {
    for (std::size_t i = 0; i < menu->menus.size(); ++i)
      menu->menus[i]->SetActive(static_cast<int>(i) == bigMenu);
  }

  void PressBack() {
    rt.GetInput().QueueBack();
    rt.Frame(kFrame);
  }

  // Steps in frames of 0.05 s. The small margin stops float rounding in t from adding a frame: 0.1
  // s must be two frames, never three.
  void RunGameSeconds(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) rt.Frame(0.05f);
  }

  // Has to come before rt, which is built from these services and must be destroyed before them.
  HeadlessServices services;
  Runtime rt{services.Services()};
  LoadLevelRecorder loads;
  MenuManager* menu = nullptr;
  Animator* fader = nullptr;
};

using Ids = std::vector<int>;

TEST_F(MenuManagerTest, ChooseMenuOpensOneSmallSubmenuAtATimeAndTogglesTheOpenOne) {
  struct Case {
    const char* name;
    Ids presses;
    Ids open;
    int lastOpened;
  };
  // A press on the open submenu closes it, any other valid ID switches to that one, and an ID
  // outside 0 to 2 closes whatever is open. In {1, 99, 1} the last press opens submenu 1 again
  // because 99 also cleared lastOpenedMenu.
  const std::vector<Case> cases = {
      {"one press opens it", {1}, {1}, 1},
      {"the same button twice closes it", {1, 1}, {}, -1},
      {"another button switches over", {0, 2}, {2}, 2},
      {"99 closes every submenu", {2, 99}, {}, -1},
      {"the first ID past the end closes every submenu", {0, kSmallMenus}, {}, -1},
      {"a negative ID closes every submenu", {1, -1}, {}, -1},
      {"reopening after closing all", {1, 99, 1}, {1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes whatever the previous case left open, since all cases share one menu.
    menu->ChooseMenu(99);
    for (int id : c.presses) menu->ChooseMenu(id);
    EXPECT_EQ(SmallShown(), c.open);
    EXPECT_EQ(menu->lastOpenedMenu, c.lastOpened);
  }
}

TEST_F(MenuManagerTest, ChooseBigMenuShowsThePanelAloneOrClosesItBackToTheHomePanel) {
  struct Case {
    const char* name;
    int shownBefore;  // -1: none
    Ids presses;
    Ids shown;
  };
  // From home, {2, 2} opens panel 2 and then closes it, which brings home back. With {0} the
  // closed panel is home itself, so there is nothing to go back to and no panel stays open.
  const std::vector<Case> cases = {
      {"opens a panel over home", 0, {2}, {2}},
      {"a shown panel closes back to home", 0, {2, 2}, {0}},
      {"one panel switches to another", 0, {3, 5}, {5}},
      {"closing home itself leaves nothing shown", 0, {0}, {}},
      {"home opens from nothing", -1, {0}, {0}},
      {"any panel opens from nothing", -1, {4}, {4}},
      {"an ID past the end changes no big menu", 2, {kBigMenus}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowOnly(c.shownBefore);
    for (int id : c.presses) menu->ChooseBigMenu(id);
    EXPECT_EQ(BigShown(), c.shown);
  }
}

TEST_F(MenuManagerTest, OpeningABigMenuClosesTheOpenSmallSubmenu) {
  menu->ChooseMenu(2);
  menu->ChooseBigMenu(3);
  EXPECT_EQ(SmallShown(), Ids{});
  // If this still held 2, the next press on submenu 2 would count as a second press and close it
  // instead of opening it.
  EXPECT_EQ(menu->lastOpenedMenu, MenuManager::kNoSmallMenu);
  // Closed by the big menu, the submenu opens again on the next press.
  menu->ChooseMenu(2);
  EXPECT_EQ(SmallShown(), Ids{2});
}

TEST_F(MenuManagerTest, APanelSwitchedOnUnderAHiddenParentCountsAsNotShown) {
  SceneObject& holder = rt.CreateObject("holder");
  // The panel's own flag is on while its parent is off, so ActiveSelf and ActiveInHierarchy
  // disagree. Only the second tells whether the player can see the panel.
  menu->menus[3]->SetParent(&holder);
  menu->menus[3]->SetActive(true);
  holder.SetActive(false);

  menu->ChooseBigMenu(3);
  // Not shown, so it is switched on rather than closed back to home.
  EXPECT_TRUE(menu->menus[3]->ActiveSelf());
  // Home is switched off as for any other panel that opens, even though panel 3 stays hidden by
  // its parent.
  EXPECT_FALSE(menu->menus[0]->ActiveSelf());
}

TEST_F(MenuManagerTest, BackKeyOpensPanelOneFromHomeAndReturnsHomeFromAnyOtherPanel) {
  struct Case {
    const char* name;
    int shownBefore;
    Ids shownAfter;
  };
  const std::vector<Case> cases = {
      {"home opens panel 1", 0, {1}},        {"panel 1 returns home", 1, {0}},
      {"the shop returns home", 2, {0}},     {"daily rewards return home", 4, {0}},
      {"with nothing shown, home", -1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowOnly(c.shownBefore);
    // Opens a small submenu first, so the check below shows that the back key closes it in each
    // case, whichever big panel was up.
    menu->ChooseMenu(1);
    PressBack();
    EXPECT_EQ(BigShown(), c.shownAfter);
    EXPECT_EQ(SmallShown(), Ids{});
  }
}

TEST_F(MenuManagerTest, BackKeyTwiceFromHomeComesBackHomeAndNoFrameWithoutItChangesPanels) {
  // Each queued press is used up by its own frame: home to panel 1, then panel 1 to home. The five
  // frames after that must change nothing.
  PressBack();
  PressBack();
  EXPECT_EQ(BigShown(), Ids{0});
  for (int i = 0; i < 5; ++i) rt.Frame(kFrame);
  EXPECT_EQ(BigShown(), Ids{0});
}

TEST_F(MenuManagerTest, StatsShowTheStoredHighscoreInMetresAndTheCurrenciesAsPlainNumbers) {
  struct Case {
    std::int32_t highscore, coins, gems;
    const char* highscoreText;
    const char* coinsText;
    const char* gemsText;
  };
  for (const Case& c : {Case{0, 0, 0, "0 m", "0", "0"}, Case{250, 1234567, 42, "250 m", "1234567", "42"}}) {
    SCOPED_TRACE(c.highscoreText);
    Store().SetInt(SaveKeys::kHighscore, c.highscore);
    Store().SetInt(SaveKeys::kCoins, c.coins);
    Store().SetInt(SaveKeys::kGems, c.gems);
    // Writing to the store does not change the labels; they are filled only when a refresh runs.
    menu->UpdateUIStats();
    EXPECT_EQ(menu->highscoreText->Text(), c.highscoreText);
    EXPECT_EQ(menu->coinsText->Text(), c.coinsText);
    EXPECT_EQ(menu->gemsText->Text(), c.gemsText);
  }
}

TEST_F(MenuManagerTest, OnlyTheMainMenuPanelOpeningRefreshesTheStats) {
  struct Case {
    std::string_view name;
    bool enabled;
    bool refreshes;
  };
  // The name must match exactly: another case or a trailing space is another panel, and the
  // closing of the right panel doesn't count either.
  const std::vector<Case> cases = {
      {"MenuUI", true, true},  {"MenuUI", false, false}, {"ShopUI", true, false},
      {"menuui", true, false}, {"MenuUI ", true, false},
  };
  std::int32_t coins = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.enabled ? " on" : " off"));
    // Brings the label level with the store before the store moves one ahead. In the first case
    // the label shows 0, the store gets 1 and the event must bring "1"; in the second the store
    // gets 2, but the label must stay at "1", which is coins - 1.
    menu->UpdateUIStats();
    Store().SetInt(SaveKeys::kCoins, ++coins);
    EventBroker::CallSubmenuEnabled(c.name, c.enabled);
    EXPECT_EQ(menu->coinsText->Text(), std::to_string(c.refreshes ? coins : coins - 1));
  }
}

TEST_F(MenuManagerTest, ReturningToTheHomePanelRefreshesTheStatsThroughItsMarker) {
  menu->ChooseBigMenu(2);
  Store().SetInt(SaveKeys::kGems, 7);
  // The second press closes panel 2 and opens home, whose marker announces it. Nothing here calls
  // UpdateUIStats, so the 7 can only arrive that way.
  menu->ChooseBigMenu(2);
  EXPECT_EQ(menu->gemsText->Text(), "7");
}

TEST_F(MenuManagerTest, ADisabledMenuNoLongerHearsPanelsOpen) {
  menu->Object().SetActive(false);
  Store().SetInt(SaveKeys::kCoins, 9);
  EventBroker::CallSubmenuEnabled(IAmEnabled::kMenuUI, true);
  // Still the 0 from the first frame, although 9 is stored and the right panel was announced.
  EXPECT_EQ(menu->coinsText->Text(), "0");
  // The menu is this event's only subscriber in the fixture, so a count of 0 means that it removed
  // itself when it was disabled.
  EXPECT_EQ(EventBroker::submenuEnabled.HandlerCount(), 0u);
}

TEST_F(MenuManagerTest, FirstFrameRestoresTimeScaleStatsRatingAndThePlayButton) {
  // A second menu entered from a paused run, with the store already filled.
  rt.GetTime().SetTimeScale(0.0f);
  Store().SetInt(SaveKeys::kHighscore, 321);
  // Wires only the label and button that are checked below, so this menu must also start without
  // the rest.
  rt.BeginBuild();
  auto& second = rt.CreateObject("menu2").AddComponent<MenuManager>();
  second.highscoreText = &rt.CreateObject("highscore2").AddComponent<Label>();
  second.playBtn = &rt.CreateObject("play2").AddComponent<Button>();
  // This and lastOpenedMenu begin with values a finished start must not leave behind, so the
  // checks fail unless the first frame resets them.
  second.playBtn->interactable = false;
  second.lastOpenedMenu = 1;
  rt.EndBuild();
  // The newer menu takes over the global pointer when the build ends, before its first frame.
  EXPECT_EQ(MenuManager::instance, &second);
  rt.Frame(kFrame);

  EXPECT_EQ(rt.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(second.lastOpenedMenu, MenuManager::kNoSmallMenu);
  EXPECT_EQ(second.highscoreText->Text(), "321 m");
  EXPECT_TRUE(second.playBtn->interactable);
  // One rating event and one prompt request per menu start: this one and the fixture's.
  EXPECT_EQ(services.rating.Events(), (std::vector<std::string>{std::string(MenuManager::kRatingEvent),
                                                                std::string(MenuManager::kRatingEvent)}));
  EXPECT_EQ(services.rating.ShowRequests(), 2);
}

TEST_F(MenuManagerTest, PlayLoadsTheStoredTrackAndFallsBackToTheFirstTrackForAnyOtherValue) {
  struct Case {
    const char* name;
    bool stored;
    std::int32_t value;
    int loaded;
  };
  // With three levels the track scenes are 2 to 4. Scene 3 lies in that range but has not been
  // bought, so it falls back to 2 just like 5 or -3; scene 2 loads without any unlock flag.
  const std::vector<Case> cases = {
      {"missing", false, 0, 2},
      {"first track", true, 2, 2},
      {"last track", true, 4, 4},
      {"one past the last", true, 5, 2},
      {"the menu", true, 1, 2},
      {"the splash", true, 0, 2},
      {"negative", true, -3, 2},
      {"huge", true, std::numeric_limits<std::int32_t>::max(), 2},
      {"a track never bought", true, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessServices fresh;
    // The last track (scene 4) bought, the middle one (scene 3) not.
    fresh.Store().SetInt(SaveKeys::LevelUnlocked(2), 1);
    // The missing case leaves the key out altogether, which is different from storing 0 as the
    // splash case does.
    if (c.stored) fresh.Store().SetInt(SaveKeys::kCurrentLevel, c.value);
    Runtime local(fresh.Services());
    // No frame is run, so PlayBtn must work on a menu that has not started yet and has no panels
    // or play button set.
    auto& m = local.CreateObject("menu").AddComponent<MenuManager>();
    m.levelCount = kLevels;
    loads.levels.clear();
    m.PlayBtn();
    EXPECT_EQ(loads.levels, Ids{c.loaded});
  }
}

TEST_F(MenuManagerTest, PlayClosesTheSubmenusAndDisablesThePlayButtonUntilTheNextStart) {
  // Unlock flags count from the first track, which is scene 2, so index 1 is scene 3.
  Store().SetInt(SaveKeys::LevelUnlocked(1), 1);
  Store().SetInt(SaveKeys::kCurrentLevel, 3);
  menu->ChooseMenu(0);
  menu->PlayBtn();
  EXPECT_EQ(loads.levels, Ids{3});
  EXPECT_EQ(SmallShown(), Ids{});
  EXPECT_FALSE(menu->playBtn->interactable);
  // The button must stay disabled while the load is under way; in this fixture only a menu's first
  // frame enables it again.
  for (int i = 0; i < 3; ++i) rt.Frame(kFrame);
  EXPECT_FALSE(menu->playBtn->interactable);
}

TEST_F(MenuManagerTest, AdsCoinRewardAddsToTheStoredCoinsWithoutWrappingAndRefreshes) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t before;
    int reward;
    std::int32_t after;
  };
  // The last case would pass the 32-bit limit by 90. The total has to stop at the maximum, not
  // wrap round to a negative number.
  for (const Case& c : {Case{0, 50, 50}, Case{120, 30, 150}, Case{kMax - 10, 100, kMax}}) {
    SCOPED_TRACE(c.before);
    Store().SetInt(SaveKeys::kCoins, c.before);
    menu->AdsCoinReward(c.reward);
    EXPECT_EQ(Store().GetInt(SaveKeys::kCoins), c.after);
    EXPECT_EQ(menu->coinsText->Text(), std::to_string(c.after));
  }
}

TEST_F(MenuManagerTest, EachLinkButtonOpensItsConfiguredAddress) {
  menu->links = {"https://social.test/z", "https://store.test/dev", "https://zorvane.test"};
  // The buttons are called in a different order from the links above, so a button that opened its
  // neighbour's address would show up in the list.
  menu->MoreGamesBtn();
  menu->FBBtn();
  menu->WebsiteBtn();
  EXPECT_EQ(
      services.links.Opened(),
      (std::vector<std::string>{"https://store.test/dev", "https://social.test/z", "https://zorvane.test"}));
}

TEST_F(MenuManagerTest, LeavingFadesThenCoversThenClosesTheApplicationOnGameSeconds) {
  menu->ExitApplication();
  EXPECT_EQ(fader->CurrentState(), MenuManager::kFadeState);

  // 0.95 s has passed here, 1.05 s after the next step and 1.25 s after the last. So the cover
  // must appear between 0.95 and 1.05 s, and the application may close only after 1.05 s but by
  // 1.25 s.
  RunGameSeconds(0.95f);
  EXPECT_FALSE(menu->offScreen->ActiveSelf());
  RunGameSeconds(0.1f);
  EXPECT_TRUE(menu->offScreen->ActiveSelf());
  EXPECT_TRUE(services.app.Requests().empty());
  EXPECT_FALSE(rt.QuitRequested());

  RunGameSeconds(0.2f);
  EXPECT_EQ(services.app.Requests(), std::vector<AppRequest>{AppRequest::kQuit});
  // Leaving has to show in both places: as a request to the application and as the runtime's own
  // quit flag.
  EXPECT_TRUE(rt.QuitRequested());
}

TEST_F(MenuManagerTest, LeavingWaitsWhileGameTimeStandsStill) {
  menu->ExitApplication();
  rt.GetTime().SetTimeScale(0.0f);
  // These 3 s are more than twice what leaving needs at normal speed. At scale 0 no game time
  // passes, so neither the cover nor the quit may come.
  RunGameSeconds(3.0f);
  EXPECT_FALSE(menu->offScreen->ActiveSelf());
  EXPECT_FALSE(rt.QuitRequested());
}

TEST_F(MenuManagerTest, TheGlobalInstanceIsClearedWhenItsMenuGoesAway) {
  EXPECT_EQ(MenuManager::instance, menu);
  rt.Destroy(menu->Object());
  // The pointer is checked after a frame has run, to give the runtime time to carry out the
  // removal.
  rt.Frame(kFrame);
  EXPECT_EQ(MenuManager::instance, nullptr);
}

}  // namespace
}  // namespace zorvane
