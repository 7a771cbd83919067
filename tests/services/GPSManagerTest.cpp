/*
 * Checks how the game services glue submits a waiting high score, unlocks achievements by number
 * and opens the service's screens. A submission is driven by the store, so the score and its flag
 * must be written before the scene with the glue is loaded. The headless services then tell what
 * was asked of them, and the store tells whether the flag was cleared. The sign-in state is static
 * and outlives each glue, which is why the globals are reset around every test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "services/GPSManager.h"
#include "support/GameGlobals.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Scenes 0 and 1 each bring a glue, as the menu does.
class GPSManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameGlobals();
    // With a glue in both scenes, going from one to the other brings a new glue within the same
    // process.
    for (int scene = 0; scene < 2; ++scene) {
      rt.Scenes().Register(scene, "Scene",
                           [](Runtime& r) { r.CreateObject("GPSManager").AddComponent<GPSManager>(); });
    }
  }
  void TearDown() override { testing::ResetGameGlobals(); }

  void Enter(int scene) {
    rt.Scenes().LoadNow(scene);
    rt.Frame(kFrame);
  }
  void StoreHighscore(std::int32_t score, int submit) {
    services.Store().SetInt(SaveKeys::kHighscore, score);
    services.Store().SetInt(SaveKeys::kSubmitHighscore, submit);
  }
  int Flag() { return services.Store().GetInt(SaveKeys::kSubmitHighscore); }

  // Declared before rt, which is built from it.
  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(GPSManagerTest, AWaitingHighScoreIsSubmittedAndItsFlagClearedOnlyWhenTheServiceTookIt) {
  struct Case {
    const char* name;
    int flag;
    bool signInSucceeds;
    bool requestsSucceed;
    std::size_t submitted;
    int flagAfter;
  };
  // The flag drops to 0 only where the service took the score. A refused score was still sent, so
  // it counts as one submission while its flag stays 1; without a sign-in nothing is sent and the
  // flag also stays.
  const std::vector<Case> cases = {
      {"nothing waits", 0, true, true, 0, 0},
      {"taken", 1, true, true, 1, 0},
      {"refused", 1, true, false, 1, 1},
      {"not signed in", 1, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the sign-in of an earlier case would carry over and "not signed in" would
    // submit after all.
    testing::ResetGameGlobals();
    HeadlessServices own;
    Runtime r(own.Services());
    r.Scenes().Register(0, "Scene",
                        [](Runtime& rr) { rr.CreateObject("GPSManager").AddComponent<GPSManager>(); });
    own.Store().SetInt(SaveKeys::kHighscore, 420);
    own.Store().SetInt(SaveKeys::kSubmitHighscore, c.flag);
    own.gameServices.SetSignInSucceeds(c.signInSucceeds);
    own.gameServices.SetRequestsSucceed(c.requestsSucceed);
    r.Scenes().LoadNow(0);
    r.Frame(kFrame);
    r.Frame(kFrame);

    ASSERT_EQ(own.gameServices.Scores().size(), c.submitted);
    if (c.submitted > 0) {
      EXPECT_EQ(own.gameServices.Scores()[0].score, 420);
      EXPECT_EQ(own.gameServices.Scores()[0].leaderboardId, "Highscore");
    }
    EXPECT_EQ(own.Store().GetInt(SaveKeys::kSubmitHighscore), c.flagAfter);
  }
}

TEST_F(GPSManagerTest, AFailedSubmissionIsTriedAgainByTheNextGlueAndTheSignInHappensOncePerProcess) {
  StoreHighscore(310, 1);
  services.gameServices.SetRequestsSucceed(false);
  Enter(0);
  EXPECT_EQ(Flag(), 1);

  services.gameServices.SetRequestsSucceed(true);
  // The refused attempt is on record as well, so this retry makes two scores and stands at index
  // 1. The second glue finds the sign-in already done.
  Enter(1);

  EXPECT_EQ(services.gameServices.SignInCalls(), 1);
  ASSERT_EQ(services.gameServices.Scores().size(), 2u);
  EXPECT_EQ(services.gameServices.Scores()[1].score, 310);
  EXPECT_EQ(Flag(), 0);
  Enter(0);
  EXPECT_EQ(services.gameServices.Scores().size(), 2u) << "nothing waits any more";
}

TEST_F(GPSManagerTest, AchievementsUnlockByNumberAndOtherNumbersDoNothing) {
  Enter(0);
  // -1 and 10 probe the edges just outside 0 and 9. Five calls leave three ids, in the order of
  // the calls.
  for (const int number : {-1, 0, 4, 9, 10}) GPSManager::instance->SubmitAchievement(number);
  EXPECT_EQ(services.gameServices.Achievements(),
            (std::vector<std::string>{"Score100minSingleRun", "GetDailyReward", "Overcomethestarobstacle"}));
}

TEST_F(GPSManagerTest, TheButtonsOpenTheServicesScreens) {
  Enter(0);
  // One call against two, so swapped screens would show up in the counts.
  GPSManager::instance->ShowLeaderboardUI();
  GPSManager::instance->ShowAchievementUI();
  GPSManager::instance->ShowAchievementUI();
  EXPECT_EQ(services.gameServices.LeaderboardScreens(), 1);
  EXPECT_EQ(services.gameServices.AchievementScreens(), 2);
}

}  // namespace
}  // namespace zorvane
