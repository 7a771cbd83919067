/*
 * Drives the tutorial panel through its pages and controls inside a small scene with a level
 * loader. TutorialWorld builds and wires the scene with the panel off. The tests then show the
 * panel, press its buttons by calling their handlers, and check the page image, the active
 * controls, the loader's flag and the stored setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "core/LevelLoader.h"
#include "core/Tutorial.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Image.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A switched-off panel with the tutorial, its page image and its three
// controls (next shown, the other two hidden), wired to a loader.
class TutorialWorld {
 public:
  explicit TutorialWorld(std::vector<std::string> pages) {
    rt.BeginBuild();
    loader = &rt.CreateObject("Loader").AddComponent<LevelLoader>();
    panel = &rt.CreateObject("TutorialPanel");
    tutorial = &panel->AddComponent<Tutorial>();
    page = &rt.CreateObject("Page", panel).AddComponent<Image>();
    // The order of these names must match kNextBtn, kPlayBtn and kNeverShowAgainBtn, because Next,
    // Play and Never look the controls up by those indices. Play and Never are already used just
    // below, so the list must be filled first.
    for (const char* name : {"Next", "Play", "NeverShowAgain"})
      tutorial->btns.push_back(&rt.CreateObject(name, panel));
    Play().SetActive(false);
    Never().SetActive(false);
    tutorial->levelLoader = loader;
    tutorial->tutImage = page;
    tutorial->androidImages = std::move(pages);
    loader->loadTutorialGO = panel;
    panel->SetActive(false);
    rt.EndBuild();
  }

  // The frame after the switch-on lets the tutorial do its first-frame work before a test looks at
  // the page.
  void Show() {
    panel->SetActive(true);
    rt.Frame(kFrame);
  }
  SceneObject& Next() const { return *tutorial->btns[Tutorial::kNextBtn]; }
  SceneObject& Play() const { return *tutorial->btns[Tutorial::kPlayBtn]; }
  SceneObject& Never() const { return *tutorial->btns[Tutorial::kNeverShowAgainBtn]; }
  // ActiveSelf reads a control's own switch, so the answer does not depend on whether the panel
  // above it is on.
  bool ShowsCloseControls() const {
    return !Next().ActiveSelf() && Play().ActiveSelf() && Never().ActiveSelf();
  }

  // Must stay above rt: members are built in order of declaration, and rt takes its services from
  // this object. It also outlives rt on destruction.
  HeadlessServices services;
  Runtime rt{services.Services()};
  LevelLoader* loader = nullptr;
  SceneObject* panel = nullptr;
  Tutorial* tutorial = nullptr;
  Image* page = nullptr;
};

class TutorialTest : public ::testing::Test {
 protected:
};

TEST_F(TutorialTest, FirstShowingStartsAtTheFirstPage) {
  TutorialWorld w({"left", "right", "gates"});
  w.rt.Frame(kFrame);
  EXPECT_EQ(w.page->sprite, "") << "nothing is drawn before the panel is first shown";

  w.Show();
  EXPECT_EQ(w.page->sprite, "left");
  EXPECT_EQ(w.tutorial->currentImgNum, 0);
  EXPECT_FALSE(w.ShowsCloseControls());
}

TEST_F(TutorialTest, NextWalksThePagesAndTheLastPageSwapsTheControls) {
  struct Case {
    std::vector<std::string> pages;
    int presses;
    const char* shown;
    bool closeControls;
  };
  // With three pages, one press reaches index 1, which is not the last, and two presses reach
  // index 2, which swaps the controls. Further presses stay on the last page. A single page has
  // nowhere to go, yet one press must still bring up the close controls.
  const Case cases[] = {
      {{"a", "b", "c"}, 1, "b", false},
      {{"a", "b", "c"}, 2, "c", true},
      {{"a", "b", "c"}, 5, "c", true},
      {{"only"}, 1, "only", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pages.size()) + " pages, " + std::to_string(c.presses) + " presses");
    TutorialWorld w(c.pages);
    w.Show();
    for (int i = 0; i < c.presses; ++i) w.tutorial->NextBtn();
    EXPECT_EQ(w.page->sprite, c.shown);
    EXPECT_EQ(w.ShowsCloseControls(), c.closeControls);
  }
}

TEST_F(TutorialTest, HidingAndShowingAgainKeepsThePageAndTheControls) {
  TutorialWorld w({"a", "b", "c"});
  w.Show();
  w.tutorial->NextBtn();
  w.tutorial->NextBtn();

  w.panel->SetActive(false);
  // A frame passes with the panel off, so the second showing is a real return and not a switch
  // within one frame. The page must stay at index 2, where two presses left it.
  w.rt.Frame(kFrame);
  w.Show();

  EXPECT_EQ(w.page->sprite, "c");
  EXPECT_EQ(w.tutorial->currentImgNum, 2);
  EXPECT_TRUE(w.ShowsCloseControls());
}

TEST_F(TutorialTest, PlayAndNeverShowAgainCloseThePanelThroughTheLoader) {
  struct Case {
    bool never;
    int stored;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.never ? "never show again" : "play");
    TutorialWorld w({"a"});
    w.Show();
    w.tutorial->NextBtn();

    if (c.never) {
      w.tutorial->NeverShowAgainBtn();
    } else {
      w.tutorial->PlayBtn();
    }

    EXPECT_FALSE(w.panel->ActiveSelf());
    EXPECT_TRUE(w.loader->canCloseTutorial);
    // GetInt gives 0 for the play case, where the key is absent, so HasKey is what tells "never
    // written" from "stored as 0".
    EXPECT_EQ(w.services.Store().HasKey(SaveKeys::kCantShowTutorial2), c.never);
    EXPECT_EQ(w.services.Store().GetInt(SaveKeys::kCantShowTutorial2), c.stored);
  }
}

TEST_F(TutorialTest, PanelWithoutPagesShowsNoPicture) {
  TutorialWorld w({});
  w.Show();
  // With an empty list there is no page to step to, so a press must neither move the index nor
  // read from the list.
  w.tutorial->NextBtn();
  EXPECT_EQ(w.page->sprite, "");
  EXPECT_EQ(w.tutorial->currentImgNum, 0);
}

}  // namespace
}  // namespace zorvane
