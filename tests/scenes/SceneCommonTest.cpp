/*
 * Exercises the curtain, the scene loading and the tutorial that BuildLevelLoader sets up, with
 * nothing else in the start scene. Loading that scene fills `objects`; the tests then raise broker
 * events, step frames and read the curtain, loader and tutorial through it. What `objects` refers
 * to belongs to the start scene, so it may be used only until another scene replaces that one.
 * Tests that end on the track therefore reset it before their last checks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/EventBroker.h"
#include "core/LevelLoader.h"
#include "core/Tutorial.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "scenes/SceneCommon.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStart = 0;
constexpr int kTrack = 2;
// Upper bound in frames, five seconds at 60 a second, so a load that never comes ends in a failed
// check and not in an endless loop.
constexpr int kPatience = 300;

// 1 is a closed curtain that hides the scene, 0 an open one.
float CurtainAlpha(const Animator& curtain) { return curtain.Object().GetComponent<Image>()->color.a; }

// Scene 0 holds only what every scene holds; scene 2 is an empty track.
class SceneCommonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // emplace rebuilds the value at every load, so after LoadNow `objects` refers to the newest
    // start scene.
    rt.Scenes().Register(kStart, "start", [this](Runtime& r) { objects.emplace(BuildLevelLoader(r)); });
    rt.Scenes().Register(kTrack, "track", [](Runtime& r) { r.CreateObject("Track"); });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  // Presses at the screen's corners and centre that land on the curtain.
  int PressesTakenByCurtain() {
    // The last pixel is size minus one: 1279 on a screen 1280 wide. On a 4:3 screen the two
    // corners lie on the bars, so a result of 3 shows that the curtain covers those too.
    const Vec2 screen = rt.GetInput().ScreenSize();
    const Image* image = objects->curtain.Object().GetComponent<Image>();
    int taken = 0;
    for (const Vec2 p :
         {Vec2{0.0f, 0.0f}, Vec2{screen.x - 1.0f, screen.y - 1.0f}, Vec2{screen.x * 0.5f, screen.y * 0.5f}}) {
      if (rt.Ui().HitTest(p).blocker == image) ++taken;
    }
    return taken;
  }
  // Stops on the very frame the panel appears, so the caller sees the curtain as it is at that
  // moment.
  bool RunUntilTutorialShown() {
    for (int i = 0; i < kPatience; ++i) {
      rt.Frame(kFrame);
      if (objects->tutorialPanel.ActiveSelf()) return true;
    }
    return false;
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  std::optional<LevelLoaderObjects> objects;
};

TEST_F(SceneCommonTest, CoveredStartHidesTheWholeScreenThenOpensOnRealTime) {
  struct Case {
    const char* name;
    Vec2 screen;
    float timeScale;
  };
  // A 4:3 screen has bars above and below the 16:9 canvas; a paused game
  // still gets its curtain opened.
  for (const Case& c : {Case{"16:9", {1280.0f, 720.0f}, 1.0f}, Case{"4:3 with bars", {1024.0f, 768.0f}, 1.0f},
                        Case{"paused", {1280.0f, 720.0f}, 0.0f}}) {
    SCOPED_TRACE(c.name);
    rt.GetInput().SetScreenSize(c.screen);
    rt.Scenes().LoadNow(kStart);
    rt.GetTime().SetTimeScale(c.timeScale);

    // It is the curtain that fades out here: alpha falls from 1 to 0 and the scene comes into
    // view. FadeIn is the closing direction.
    EXPECT_EQ(objects->curtain.CurrentState(), "FadeOut");
    EXPECT_FLOAT_EQ(CurtainAlpha(objects->curtain), 1.0f);
    EXPECT_EQ(PressesTakenByCurtain(), 3);

    // The cast drops a part frame; the two extra frames make up for it and leave one to spare.
    Frames(static_cast<int>(kCurtainFadeSeconds / kFrame) + 2);
    EXPECT_FLOAT_EQ(CurtainAlpha(objects->curtain), 0.0f);
    EXPECT_EQ(PressesTakenByCurtain(), 0);
    // The runtime is shared by the cases, so the paused one must not leave its time scale of 0
    // behind.
    rt.GetTime().SetTimeScale(1.0f);
  }
}

TEST_F(SceneCommonTest, OpenStartShowsTheSceneFromTheFirstFrame) {
  rt.Scenes().Register(kStart, "start",
                       [this](Runtime& r) { objects.emplace(BuildLevelLoader(r, CurtainStart::kOpen)); });
  rt.Scenes().LoadNow(kStart);
  EXPECT_FLOAT_EQ(CurtainAlpha(objects->curtain), 0.0f);
  EXPECT_EQ(PressesTakenByCurtain(), 0);
  EXPECT_FALSE(objects->loader.canLoadScene) << "opening is not the end of FadeIn";
}

TEST_F(SceneCommonTest, FaderClosesAndOpensTheCurtain) {
  rt.Scenes().LoadNow(kStart);
  Frames(40);

  // The fader closes the curtain just as a load does, yet canLoadScene must stay false, or a fade
  // asked for by itself would release a load.
  EventBroker::CallFader(true);
  Frames(40);
  EXPECT_FLOAT_EQ(CurtainAlpha(objects->curtain), 1.0f);
  EXPECT_EQ(PressesTakenByCurtain(), 3);
  EXPECT_FALSE(objects->loader.canLoadScene) << "only FadeIn lets loads through";

  EventBroker::CallFader(false);
  Frames(40);
  EXPECT_FLOAT_EQ(CurtainAlpha(objects->curtain), 0.0f);
  EXPECT_EQ(PressesTakenByCurtain(), 0);
}

TEST_F(SceneCommonTest, LoadAskedForWhileTheGameIsPausedStillGetsThrough) {
  // With the tutorial switched off nothing but the curtain stands between the request and the
  // track.
  services.memoryStore.SetInt(SaveKeys::kCantShowTutorial2, 1);
  rt.Scenes().LoadNow(kStart);
  rt.GetTime().SetTimeScale(0.0f);
  EventBroker::CallLoadLevel(kTrack);
  for (int i = 0; i < kPatience && rt.Scenes().ActiveScene() == kStart; ++i) rt.Frame(kFrame);
  objects.reset();
  EXPECT_EQ(rt.Scenes().ActiveScene(), kTrack);
}

TEST_F(SceneCommonTest, TrackLoadShowsTheTutorialOverTheClosedCurtainAndItsControlsStartTheTrack) {
  struct Case {
    const char* closeControl;
    int storedAfter;
  };
  for (const Case& c : {Case{"TutorialPlayBtn", 0}, Case{"TutorialNeverShowAgainBtn", 1}}) {
    SCOPED_TRACE(c.closeControl);
    services.memoryStore.SetInt(SaveKeys::kCantShowTutorial2, 0);
    rt.Scenes().LoadNow(kStart);
    EventBroker::CallLoadLevel(kTrack);
    ASSERT_TRUE(RunUntilTutorialShown());
    EXPECT_FLOAT_EQ(CurtainAlpha(objects->curtain), 1.0f);

    const Tutorial& tutorial = objects->tutorial;
    SceneObject& next = *tutorial.btns[Tutorial::kNextBtn];
    SceneObject& close = *rt.FindByName(c.closeControl);
    EXPECT_EQ(tutorial.tutImage->sprite, kTutorialPages[0]);
    // Page 0 is up before the first tap, so the loop needs one tap fewer than there are pages. The
    // closing control is checked before each tap, because it may appear only with the last page.
    for (std::size_t i = 1; i < kTutorialPages.size(); ++i) {
      EXPECT_FALSE(close.ActiveSelf());
      ASSERT_TRUE(testing::Tap(rt, *next.GetComponent<Button>()));
      EXPECT_EQ(tutorial.tutImage->sprite, kTutorialPages[i]);
    }
    EXPECT_FALSE(next.ActiveSelf());
    EXPECT_EQ(rt.Scenes().ActiveScene(), kStart);

    EXPECT_TRUE(testing::Tap(rt, *close.GetComponent<Button>()));
    // The tap has replaced the start scene, so `tutorial`, `next` and `close` must not be touched
    // from here on.
    objects.reset();
    EXPECT_EQ(rt.Scenes().ActiveScene(), kTrack);
    EXPECT_EQ(services.Store().GetInt(SaveKeys::kCantShowTutorial2), c.storedAfter);
  }
}

}  // namespace
}  // namespace zorvane
