/*
 * Runs the registered game scenes in a headless Runtime, frame by frame, and checks which scene is
 * active. One test times the way from splash to menu; the other goes from the menu through the
 * tutorial to the first track and back, with one AdsManager instance serving menu and track. Both
 * register the scenes before the first LoadNow.
 */
#include <gtest/gtest.h>

#include "core/EventBroker.h"
#include "core/Tutorial.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"
#include "scenes/SplashScene.h"
#include "services/AdsManager.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMenu = 1;
constexpr int kFirstTrack = 2;
constexpr int kPatience = 600;   // frames
constexpr double kMenuBy = 4.0;  // game seconds
constexpr double kRunFor = 12.0;

class GameScenesTest : public ::testing::Test {
 protected:
  // Declared before rt, which is built from it and so has to be destroyed first.
  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(GameScenesTest, GameStartsAtTheSplashAndReachesTheMenuWithinFourSeconds) {
  RegisterGameScenes(rt.Scenes());
  ASSERT_TRUE(rt.Scenes().LoadNow(SceneId::kSplash));

  // -1 means the menu has not been seen; if it stays so, the check for more than 2.0 fails. The
  // loop runs on to 12 game seconds after the menu appears, so the last check shows the menu is
  // still active then.
  double menuAt = -1.0;
  while (rt.GetTime().GameTime() < kRunFor) {
    rt.Frame(kFrame);
    if (menuAt < 0.0 && rt.Scenes().ActiveScene() == kMenu) menuAt = rt.GetTime().GameTime();
  }

  EXPECT_GT(menuAt, 2.0) << "the splash shows for more than 2 game seconds";
  EXPECT_LE(menuAt, kMenuBy);
  EXPECT_EQ(rt.Scenes().ActiveScene(), kMenu) << "the menu waits for the player";
}

TEST_F(GameScenesTest, MenuLoadsTheFirstTrackBehindTheTutorialPagesAndTheTrackLoadsTheMenuBack) {
  RegisterGameScenes(rt.Scenes());
  ASSERT_TRUE(rt.Scenes().LoadNow(kMenu));
  // As the menu's play button does with the first track selected.
  EventBroker::CallLoadLevel(kFirstTrack);

  Tutorial* tutorial = nullptr;
  for (int i = 0; i < kPatience && tutorial == nullptr; ++i) {
    rt.Frame(kFrame);
    tutorial = rt.FindActive<Tutorial>();
  }
  ASSERT_NE(tutorial, nullptr);
  // Next is tapped until it goes inactive. A failed tap ends the test through ASSERT_TRUE, so the
  // loop cannot spin on a button that does not respond.
  SceneObject& next = *tutorial->btns[Tutorial::kNextBtn];
  while (next.ActiveSelf()) ASSERT_TRUE(testing::Tap(rt, *next.GetComponent<Button>()));
  EXPECT_EQ(rt.Scenes().ActiveScene(), kMenu);

  AdsManager* menuGlue = AdsManager::instance;
  ASSERT_NE(menuGlue, nullptr) << "the menu holds the ads glue";
  EXPECT_EQ(services.ads.InitializeCalls(), 1);

  EXPECT_TRUE(testing::Tap(rt, *tutorial->btns[Tutorial::kPlayBtn]->GetComponent<Button>()));
  EXPECT_EQ(rt.Scenes().ActiveScene(), kFirstTrack);
  EXPECT_EQ(AdsManager::instance, menuGlue) << "the menu's glue serves the track; it made none of its own";
  // 600 frames of 1/60 s are 10 seconds, time enough for a late, unwanted scene change to show.
  for (int i = 0; i < kPatience; ++i) rt.Frame(kFrame);
  EXPECT_EQ(rt.Scenes().ActiveScene(), kFirstTrack);

  // As the track's leave control does: the track's own loader takes it back.
  EventBroker::CallLoadLevel(kMenu);
  for (int i = 0; i < kPatience && rt.Scenes().ActiveScene() != kMenu; ++i) rt.Frame(kFrame);
  EXPECT_EQ(rt.Scenes().ActiveScene(), kMenu);
}

}  // namespace
}  // namespace zorvane
