/*
 * Checks that the splash screen asks for the menu once, after more than two seconds of game time,
 * and sets the target frame rate on its first frame. A listener on the loadLevel event notes each
 * requested level with the game time of the request. It has to exist before the frames run, or the
 * request would pass unseen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventBroker.h"
#include "core/SplashScreen.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

// The subscription is tied to this object's address, so copying is forbidden and the destructor
// must unsubscribe. Otherwise the static event would still point at a dead listener in the next
// case.
struct LoadRequests {
  explicit LoadRequests(const Runtime& runtime) : rt(runtime) {
    EventBroker::loadLevel.Add(this, &LoadRequests::LoadLevel);
  }
  ~LoadRequests() { EventBroker::loadLevel.Remove(this, &LoadRequests::LoadLevel); }
  LoadRequests(const LoadRequests&) = delete;
  LoadRequests& operator=(const LoadRequests&) = delete;
  void LoadLevel(int level) {
    levels.push_back(level);
    gameTimes.push_back(rt.GetTime().GameTime());
  }

  const Runtime& rt;
  std::vector<int> levels;
  std::vector<double> gameTimes;
};

class SplashScreenTest : public ::testing::Test {
 protected:
  Runtime rt;
};

TEST_F(SplashScreenTest, AsksForTheMenuOnceAfterMoreThanTwoGameSeconds) {
  struct Case {
    float frameSeconds;
    int frames;
  };
  // Exact binary fractions, so the 2-second mark falls on a frame boundary.
  for (const Case& c : {Case{0.25f, 40}, Case{0.125f, 80}, Case{1.0f / 64.0f, 640}}) {
    SCOPED_TRACE(c.frameSeconds);
    Runtime local;
    LoadRequests requests(local);
    local.CreateObject("Splash").AddComponent<SplashScreen>();
    for (int i = 0; i < c.frames; ++i) local.Frame(c.frameSeconds);

    ASSERT_EQ(requests.levels, std::vector<int>{SceneId::kMenu});
    EXPECT_GT(requests.gameTimes[0], SplashScreen::kSplashSeconds) << "strictly more than 2 s, not at 2 s";
    EXPECT_LE(requests.gameTimes[0], SplashScreen::kSplashSeconds + c.frameSeconds);
  }
}

TEST_F(SplashScreenTest, CountsGameSecondsSoAPauseHoldsItBack) {
  LoadRequests requests(rt);
  rt.CreateObject("Splash").AddComponent<SplashScreen>();
  rt.GetTime().SetTimeScale(0.0f);
  for (int i = 0; i < 600; ++i) rt.Frame(1.0f / 60.0f);
  EXPECT_TRUE(requests.levels.empty());

  rt.GetTime().SetTimeScale(1.0f);
  // 150 frames are 2.5 s, enough only if the count starts from the paused state without having
  // lost or gained time.
  for (int i = 0; i < 150; ++i) rt.Frame(1.0f / 60.0f);
  EXPECT_EQ(requests.levels.size(), 1u);
}

TEST_F(SplashScreenTest, SetsTheTargetFrameRateOnItsFirstFrame) {
  rt.GetTime().SetTargetFrameRate(30);
  rt.CreateObject("Splash").AddComponent<SplashScreen>();
  EXPECT_EQ(rt.GetTime().TargetFrameRate(), 30);
  rt.Frame(1.0f / 60.0f);
  EXPECT_EQ(rt.GetTime().TargetFrameRate(), SplashScreen::kTargetFrameRate);
}

}  // namespace
}  // namespace zorvane
