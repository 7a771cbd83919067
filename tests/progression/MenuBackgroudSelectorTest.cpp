/*
 * Builds a menu and its level backdrop in a headless runtime and checks which picture, clouds and
 * panels show as the stored selection changes. Build wires a scene from a stored level and a list
 * of unlocked levels and runs its first frame. Select then writes a new selection,
 * ChangeBackground starts the timed change, and Run advances frames up to and past the moment of
 * the swap. The fixture's log hears the fader through the static EventBroker, so the broker is
 * reset for a new scene and again after the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/MenuBackgroudSelector.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A stored scene index s shows backdrop s - 2, so a stored 3 shows "backdrop1".
constexpr int kLevels = 3;  // scenes 2 to 4
constexpr int kBigMenus = 5;
constexpr int kLevelsPanel = 3;
constexpr int kSmallMenus = 2;

// Keeps the fader raises in order: one full change leaves {true, false}, true when it begins and
// false once the swap is made.
struct FaderLog {
  std::vector<bool> fades;
  void Fade(bool fadeIn) { fades.push_back(fadeIn); }
};

// A menu with its big and small panels (the home panel shown) and the
// backdrop of kLevels levels, with a store of its own.
struct BackdropScene {
  // Declared before rt because rt is initialised from it; members are destroyed in reverse, so rt
  // also goes first.
  HeadlessServices services;
  Runtime rt{services.Services()};
  MenuManager* menu = nullptr;
  MenuBackgroudSelector* backdrop = nullptr;
};

class MenuBackgroudSelectorTest : public ::testing::Test {
 protected:
  void SetUp() override { Listen(); }
  void TearDown() override { EventBroker::ResetForTests(); }

  void Listen() {
    // The reset drops the log's own subscription too, hence the Add below. Without the reset, a
    // Build after SetUp would subscribe the log twice and record each fade twice.
    EventBroker::ResetForTests();
    log.fades.clear();
    EventBroker::fader.Add(&log, &FaderLog::Fade);
  }

  // A fresh scene from that progress, run to its first frame.
  void Build(std::optional<int> storedLevel, const std::vector<int>& unlocked = {1, 2}) {
    Listen();
    // The new scene is constructed before the assignment destroys the old one, so Listen has to
    // come first to cut the old scene off from the broker.
    scene = std::make_unique<BackdropScene>();
    // The progress is written before the components exist, so their first frame already finds it.
    // With nullopt the key stays absent, which is a different case from a stored 0.
    if (storedLevel) Store().SetInt(SaveKeys::kCurrentLevel, *storedLevel);
    for (int level : unlocked) Store().SetInt(SaveKeys::LevelUnlocked(level), 1);
    Runtime& rt = scene->rt;
    // The pointers and lists are filled between BeginBuild and EndBuild, so the components are
    // fully wired by the time the first frame runs.
    rt.BeginBuild();
    MenuManager& menu = rt.CreateObject("Menu").AddComponent<MenuManager>();
    for (int i = 0; i < kBigMenus; ++i) {
      menu.menus.push_back(&rt.CreateObject("big" + std::to_string(i)));
      menu.menus.back()->SetActive(i == MenuManager::kHomeMenu);
    }
    for (int i = 0; i < kSmallMenus; ++i) {
      menu.btnsMenus.push_back(&rt.CreateObject("small" + std::to_string(i)));
      menu.btnsMenus.back()->SetActive(false);
    }
    MenuBackgroudSelector& backdrop = rt.CreateObject("Backdrop").AddComponent<MenuBackgroudSelector>();
    backdrop.rend = &backdrop.Object().AddComponent<SpriteRenderer>();
    backdrop.menuManager = &menu;
    // Sprites and clouds are added in step, so index i means the same level in both lists.
    for (int i = 0; i < kLevels; ++i) {
      backdrop.lvlSprites.push_back("backdrop" + std::to_string(i));
      backdrop.clouds.push_back(&rt.CreateObject("Clouds" + std::to_string(i)));
    }
    rt.EndBuild();
    rt.Frame(kFrame);
    // Menu, Backdrop and the readers below dereference these pointers, so they may be called only
    // after Build.
    scene->menu = &menu;
    scene->backdrop = &backdrop;
  }

  PreferenceStore& Store() { return scene->services.Store(); }
  MenuManager& Menu() { return *scene->menu; }
  MenuBackgroudSelector& Backdrop() { return *scene->backdrop; }
  void Select(int sceneIndex) { Store().SetInt(SaveKeys::kCurrentLevel, sceneIndex); }
  void Run(float gameSeconds) {
    // The sum of t carries rounding error; the 1e-4 margin keeps a sum just under the target from
    // running one frame too many. Run(0.5f) gives 30 frames and Run(0.0f) none. Frames are counted
    // at full speed, so with a time scale of 0 they still run.
    for (float t = 0.0f; t < gameSeconds - 1e-4f; t += kFrame) scene->rt.Frame(kFrame);
  }

  std::string Picture() const { return scene->backdrop->rend->sprite; }
  std::vector<int> CloudsOn() const { return On(scene->backdrop->clouds); }
  std::vector<int> BigShown() const { return On(scene->menu->menus); }
  std::vector<int> SmallShown() const { return On(scene->menu->btnsMenus); }
  // The indices come out in ascending order, so comparing with a one-element vector also shows
  // that the other objects are off.
  static std::vector<int> On(const std::vector<SceneObject*>& objects) {
    std::vector<int> on;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (objects[i]->ActiveInHierarchy()) on.push_back(static_cast<int>(i));
    }
    return on;
  }

  FaderLog log;
  std::unique_ptr<BackdropScene> scene;
};

TEST_F(MenuBackgroudSelectorTest, TheFirstFrameShowsTheStoredLevelOrLevelZeroForASelectionThatCannotBe) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    std::vector<int> unlocked;
    int shown;
  };
  // Levels above 0 need their unlocked flag: a stored 4 means level 2, shown with {1, 2} and
  // replaced by level 0 with {1}. A stored 5 would be level 3, unlocked here but without a
  // backdrop, and a stored 1 would be level -1.
  const std::vector<Case> cases = {
      {"nothing stored", std::nullopt, {}, 0}, {"the first level", 2, {}, 0},
      {"a bought level", 3, {1}, 1},           {"the last level", 4, {1, 2}, 2},
      {"a level never bought", 4, {1}, 0},     {"past the levels", 5, {1, 2, 3}, 0},
      {"the menu scene", 1, {1, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.stored, c.unlocked);
    EXPECT_EQ(Backdrop().currentLevel, c.shown);
    EXPECT_EQ(Picture(), "backdrop" + std::to_string(c.shown));
    EXPECT_EQ(CloudsOn(), std::vector<int>{c.shown});
    // The first picture is set directly, with no curtain.
    EXPECT_TRUE(log.fades.empty());
  }
}

TEST_F(MenuBackgroudSelectorTest, AChangeSwapsTheBackdropBehindTheClosedCurtainAndEndsOnTheHomePanel) {
  struct Case {
    const char* name;
    int bigOpen;    // the big menu shown when the change begins
    int smallOpen;  // -1: none
  };
  const std::vector<Case> cases = {
      {"from the levels panel", kLevelsPanel, -1},
      // ChooseBigMenu(0) would close the home panel and blank the menu.
      {"with the home panel already shown", MenuManager::kHomeMenu, -1},
      {"with a small menu open over the home panel", MenuManager::kHomeMenu, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(2);
    if (c.bigOpen != MenuManager::kHomeMenu) Menu().ChooseBigMenu(c.bigOpen);
    if (c.smallOpen >= 0) Menu().ChooseMenu(c.smallOpen);

    Select(3);
    Backdrop().ChangeBackground();
    EXPECT_EQ(log.fades, std::vector<bool>{true});
    // Frames come in steps of 1/60 s, so the checks stand 0.1 s before and 0.1 s after the swap
    // instead of on its exact frame.
    Run(MenuBackgroudSelector::kSwapDelaySeconds - 0.1f);
    // Still closing: nothing has moved yet.
    EXPECT_EQ(Picture(), "backdrop0");
    EXPECT_EQ(CloudsOn(), std::vector<int>{0});
    EXPECT_EQ(BigShown(), std::vector<int>{c.bigOpen});
    EXPECT_TRUE(Backdrop().changeSequence);

    Run(0.2f);
    EXPECT_EQ(Picture(), "backdrop1");
    EXPECT_EQ(CloudsOn(), std::vector<int>{1});
    EXPECT_EQ(BigShown(), std::vector<int>{MenuManager::kHomeMenu});
    EXPECT_EQ(SmallShown(), std::vector<int>{});
    EXPECT_EQ(log.fades, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Backdrop().changeSequence);
  }
}

TEST_F(MenuBackgroudSelectorTest, ASecondChangeDuringTheFirstStopsItAndEndsOnTheNewestSelection) {
  struct Case {
    float secondAfter;  // game seconds into the first change
  };
  // The late case is the strict one: at 0.95 s the first change is almost due, so if it kept
  // running it would swap during the wait below and the picture would no longer be "backdrop0".
  for (const Case c : {Case{0.0f}, Case{0.5f}, Case{0.95f}}) {
    SCOPED_TRACE(c.secondAfter);
    Build(2);
    Menu().ChooseBigMenu(kLevelsPanel);
    Select(3);
    Backdrop().ChangeBackground();
    Run(c.secondAfter);
    Select(4);
    Backdrop().ChangeBackground();
    EXPECT_EQ(log.fades, (std::vector<bool>{true, true}));

    // The first change's swap never comes: the picture waits for the second.
    Run(MenuBackgroudSelector::kSwapDelaySeconds - 0.1f);
    EXPECT_EQ(Picture(), "backdrop0");
    EXPECT_EQ(BigShown(), std::vector<int>{kLevelsPanel});
    EXPECT_EQ(log.fades, (std::vector<bool>{true, true}));

    Run(0.2f);
    EXPECT_EQ(Picture(), "backdrop2");
    EXPECT_EQ(CloudsOn(), std::vector<int>{2});
    EXPECT_EQ(BigShown(), std::vector<int>{MenuManager::kHomeMenu});
    EXPECT_EQ(log.fades, (std::vector<bool>{true, true, false}));
    // Both the stopped change and the finished one must be gone, not merely idle.
    EXPECT_EQ(Backdrop().RunningSequences(), 0u);
  }
}

TEST_F(MenuBackgroudSelectorTest, AChangeAfterAnEarlierOneEndedRunsInFull) {
  Build(2);
  Select(3);
  Backdrop().ChangeBackground();
  // Past the swap delay, so the first change has ended by itself. The four fades below show that
  // the second one really ran, since the final picture equals the one at the start.
  Run(1.2f);
  Select(2);
  Backdrop().ChangeBackground();
  Run(1.2f);
  EXPECT_EQ(Picture(), "backdrop0");
  EXPECT_EQ(log.fades, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(BigShown(), std::vector<int>{MenuManager::kHomeMenu});
}

TEST_F(MenuBackgroudSelectorTest, TheCurtainStaysShutWhileTheGameIsPaused) {
  Build(2);
  Select(3);
  Backdrop().ChangeBackground();
  // Set after the change has begun, so the pause catches a wait already under way.
  scene->rt.GetTime().SetTimeScale(0.0f);
  Run(3.0f);
  EXPECT_EQ(Picture(), "backdrop0");
  EXPECT_EQ(log.fades, std::vector<bool>{true});
  scene->rt.GetTime().SetTimeScale(1.0f);
  // The paused frames added nothing to the wait, so nearly the whole delay is still to run here.
  Run(1.1f);
  EXPECT_EQ(Picture(), "backdrop1");
}

}  // namespace
}  // namespace zorvane
