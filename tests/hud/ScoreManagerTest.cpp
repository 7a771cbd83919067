/*
 * Checks how a run's distance, coins and gems are counted, shown and stored. The fixture builds a
 * small scene with three labels and a ScoreManager. The tests then raise broker events and step
 * frames of fixed length, or set the counters directly when only the end of the run matters.
 * Results are read from the component's fields, the label texts, the preference store and a log of
 * the quest and achievement calls. Parameterized suites cover the distance timer, the coin doubler
 * and the highscore rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/SaveKeys.h"
#include "hud/ScoreManager.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Label.h"
#include "player/HubLog.h"

namespace zorvane {
namespace {

// A quarter second is exact in binary: four frames make exactly 1.0, which
// is not past the mark, so each metre takes five frames.
constexpr float kFrame = 0.25f;

// Scene shared by the suites below. The labels start as "-", a text the counter is not expected to
// show, so a label it has not written stands out. The label pointers are handed over before the
// build ends.
class ScoreManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.BeginBuild();
    SceneObject& hud = rt.CreateObject("GameplayHUD");
    coinsText = &rt.CreateObject("CoinsText", &hud).AddComponent<Label>("-");
    gemsText = &rt.CreateObject("GemsText", &hud).AddComponent<Label>("-");
    scoreText = &rt.CreateObject("ScoreText", &hud).AddComponent<Label>("-");
    score = &rt.CreateObject("ScoreManager").AddComponent<ScoreManager>();
    score->collectibleText = coinsText;
    score->gemsText = gemsText;
    score->scoreText = scoreText;
    rt.EndBuild();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  PreferenceStore& Store() { return services.Store(); }

  // Declared before the runtime because members are constructed in this order and the runtime
  // takes its services from here. Destruction runs the other way, so the services outlive the
  // runtime.
  HeadlessServices services;
  Runtime rt{services.Services()};
  Label* coinsText = nullptr;
  Label* gemsText = nullptr;
  Label* scoreText = nullptr;
  ScoreManager* score = nullptr;
};

TEST_F(ScoreManagerTest, TheFirstFrameShowsNoCoinsNoGemsAndNoDistance) {
  rt.Frame(kFrame);
  EXPECT_EQ(coinsText->Text(), "0");
  EXPECT_EQ(gemsText->Text(), "0");
  EXPECT_EQ(scoreText->Text(), "");
}

// One row of the distance table: the lengths of successive frames and the whole metres they must
// add up to.
struct DistanceCase {
  const char* name;
  std::vector<float> frames;  // game seconds of each frame
  int metres;
};

class ScoreManagerDistanceTest : public ScoreManagerTest,
                                 public ::testing::WithParamInterface<DistanceCase> {};

// Feeds the frame lengths straight to the counter, without the runtime, so that neither the frame
// cap nor the time scale alters them. Counting has to be started first.
TEST_P(ScoreManagerDistanceTest, AMetreOnceTheTimerIsStrictlyPastASecondWithTheSurplusDropped) {
  score->StartCounting();
  for (float seconds : GetParam().frames) score->ScoreCounting(seconds);
  EXPECT_EQ(score->score, GetParam().metres);
}

// A frame adds at most one metre and then the timer starts again from zero, which is why 3.0 s in
// one frame gives 1. With four frames of 0.6 the timer reads 0.6, 1.2 (first metre, back to zero),
// 0.6, 1.2 (second metre).
INSTANTIATE_TEST_SUITE_P(
    Frames, ScoreManagerDistanceTest,
    ::testing::Values(DistanceCase{"OneFrameOfThreeSeconds", {3.0f}, 1},
                      DistanceCase{"ExactlyOneSecondIsNotPastTheMark", {1.0f}, 0},
                      DistanceCase{"ASecondAndAQuarter", {1.0f, 0.25f}, 1},
                      // Carried over, the 0.5 past the mark would make the 0.9 a second metre.
                      DistanceCase{"TheSurplusIsNotCarriedOver", {1.5f, 0.9f}, 1},
                      DistanceCase{"FourFramesOfPointSix", {0.6f, 0.6f, 0.6f, 0.6f}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreManagerTest, ARealFrameOfThreeGameSecondsAddsOneMetre) {
  EventBroker::CallStartGame();
  // The platform caps a frame at 1/3 s before scaling, so a long frame that
  // carries 3 game seconds comes from the time scale.
  rt.GetTime().SetTimeScale(9.0f);
  // A third of a second at scale 9 is 3 game seconds. The assertion below confirms that the frame
  // really carried them, since a shorter frame could also give one metre.
  rt.Frame(1.0f / 3.0f);
  ASSERT_GT(rt.GetTime().DeltaTime(), 2.9f);
  EXPECT_EQ(score->score, 1);
  EXPECT_EQ(scoreText->Text(), "1 m");
}

TEST_F(ScoreManagerTest, DistanceCountsOnlyFromStartWhileNotPausedAndNotWaitingForARevive) {
  Frames(20);
  EXPECT_EQ(score->score, 0) << "nothing before startGame";

  EventBroker::CallStartGame();
  // 40 frames at five per metre make 8 metres and leave the timer at zero. The paused and waiting
  // stretches add nothing to it, so the five frames after the revive are just enough for the ninth
  // metre.
  Frames(40);
  EXPECT_EQ(score->score, 8) << "one metre per five quarter-second frames";
  EXPECT_EQ(scoreText->Text(), "8 m");

  rt.GetTime().SetTimeScale(0.0f);
  Frames(40);
  EXPECT_EQ(score->score, 8) << "paused";
  rt.GetTime().SetTimeScale(1.0f);

  EventBroker::CallAskingToRevive();
  Frames(40);
  EXPECT_EQ(score->score, 8) << "revive question pending";

  EventBroker::CallRevive();
  Frames(5);
  EXPECT_EQ(score->score, 9);
}

struct CoinCase {
  const char* name;
  bool doubler;
  int coinsPerPickup;
};

class ScoreManagerCoinTest : public ScoreManagerTest, public ::testing::WithParamInterface<CoinCase> {};

// The quest is told once per pickup, with the amount in the call. With the doubler on, three coins
// give three entries of 2 and a counter of 6, not six entries of 1.
TEST_P(ScoreManagerCoinTest, EachCoinCountsOnceOrTwiceUnderTheDoublerForTheCounterAndTheQuest) {
  testing::HubLog hub;
  EventBroker::CallPowerUp02Collected(GetParam().doubler);
  for (int i = 0; i < 3; ++i) EventBroker::CallCollectCoin();
  EventBroker::CallCollectGem();

  const int per = GetParam().coinsPerPickup;
  EXPECT_EQ(score->coins, 3 * per);
  EXPECT_EQ(coinsText->Text(), std::to_string(3 * per));
  EXPECT_EQ(hub.Count("quest:PickUpCoins:" + std::to_string(per)), 3);
  EXPECT_EQ(score->gems, 1) << "the doubler leaves gems alone";
  EXPECT_EQ(gemsText->Text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Doubler, ScoreManagerCoinTest,
                         ::testing::Values(CoinCase{"Off", false, 1}, CoinCase{"On", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// 2 for the coin under the doubler plus 1 for the coin after it.
TEST_F(ScoreManagerTest, TheDoublerEndingTakesCoinsBackToOne) {
  EventBroker::CallPowerUp02Collected(true);
  EventBroker::CallCollectCoin();
  EventBroker::CallPowerUp02Collected(false);
  EventBroker::CallCollectCoin();
  EXPECT_EQ(score->coins, 3);
}

// One row of the highscore table. The achievements are listed in the order in which they must be
// raised, the longest distance first.
struct HighscoreCase {
  const char* name;
  int stored;
  int score;
  bool newHighscore;
  std::vector<std::string> achievements;
};

class ScoreManagerHighscoreTest : public ScoreManagerTest,
                                  public ::testing::WithParamInterface<HighscoreCase> {};

// The whole log is compared, so an extra or reordered call fails as well. The flag is checked by
// key and by value because a missing key also reads as 0, and the key must not be written at all
// without a new highscore.
TEST_P(ScoreManagerHighscoreTest, OnlyAStrictlyHigherScoreIsStoredAndRaisesTheDistancesItReaches) {
  const HighscoreCase& c = GetParam();
  testing::HubLog hub;
  Store().SetInt(SaveKeys::kHighscore, c.stored);
  Store().SetInt(SaveKeys::kCoins, 10);
  Store().SetInt(SaveKeys::kGems, 4);
  score->score = c.score;
  score->coins = 7;
  score->gems = 2;

  EventBroker::CallSaveStats();

  EXPECT_EQ(Store().GetInt(SaveKeys::kHighscore), c.newHighscore ? c.score : c.stored);
  EXPECT_EQ(Store().HasKey(SaveKeys::kSubmitHighscore), c.newHighscore);
  EXPECT_EQ(Store().GetInt(SaveKeys::kSubmitHighscore), c.newHighscore ? 1 : 0);
  EXPECT_EQ(hub.entries, c.achievements);
  EXPECT_EQ(Store().GetInt(SaveKeys::kCoins), 17) << "coins are added either way";
  EXPECT_EQ(Store().GetInt(SaveKeys::kGems), 6) << "gems are added either way";
}

// 350 metres reach the 300 and 100 marks but not 500. The 600 metre run passes all three and still
// raises none, because it does not beat the stored 700. 99 is a new highscore just short of the
// lowest mark.
INSTANTIATE_TEST_SUITE_P(Runs, ScoreManagerHighscoreTest,
                         ::testing::Values(HighscoreCase{"BeatsTwoHundredWith350",
                                                         200,
                                                         350,
                                                         true,
                                                         {"increaseAchievementCounter:300m in Single Run:1",
                                                          "increaseAchievementCounter:100m in Single Run:1"}},
                                           HighscoreCase{"BeatsOnFreshInstallWith500",
                                                         0,
                                                         500,
                                                         true,
                                                         {"increaseAchievementCounter:500m in Single Run:1",
                                                          "increaseAchievementCounter:300m in Single Run:1",
                                                          "increaseAchievementCounter:100m in Single Run:1"}},
                                           HighscoreCase{"BeatsWithoutReachingAThreshold", 20, 99, true, {}},
                                           HighscoreCase{"SixHundredBelowSevenHundred", 700, 600, false, {}},
                                           HighscoreCase{"EqualScoreWritesNeither", 300, 300, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreManagerTest, ARunEndAddsTheRunsTotalsOnceEvenWhenRestartAndMenuAreBothTapped) {
  testing::HubLog hub;
  Store().SetInt(SaveKeys::kCoins, 10);
  Store().SetInt(SaveKeys::kGems, 1);
  score->coins = 5;
  score->gems = 2;
  score->score = 150;

  // Both calls end the same run, but only the first may add its totals: 10 + 5 coins stay at 15
  // instead of becoming 20.
  GameManager::CallsToRestartLevel(2);
  GameManager::CallsToRestartLevel(1);

  EXPECT_EQ(Store().GetInt(SaveKeys::kCoins), 15);
  EXPECT_EQ(Store().GetInt(SaveKeys::kGems), 3);
  EXPECT_EQ(hub.Count("increaseAchievementCounter:100m in Single Run:1"), 1);

  // The next run is a new scene with a new counter, and its end counts again.
  rt.Destroy(score->Object());
  // The frame lets the destroyed counter leave the scene before its successor is created. The new
  // one adds its own 4 coins to the 15.
  rt.Frame(kFrame);
  ScoreManager& next = rt.CreateObject("NextRun").AddComponent<ScoreManager>();
  next.coins = 4;
  EventBroker::CallSaveStats();
  EXPECT_EQ(Store().GetInt(SaveKeys::kCoins), 19);
}

// 2147483600 + 100 is 53 above the largest 32-bit signed value, so the sum has to stop at that
// limit. Wrapped around, it would be stored as a large negative total.
TEST_F(ScoreManagerTest, TheRunsTotalsSaturateInsteadOfWrappingOnADamagedStore) {
  Store().SetInt(SaveKeys::kCoins, 2147483600);
  score->coins = 100;
  EventBroker::CallSaveStats();
  EXPECT_EQ(Store().GetInt(SaveKeys::kCoins), 2147483647);
}

// The broker's events outlive the scene, so a handler left behind would be called on a destroyed
// component. The list names the events whose handler lists must be empty again.
TEST_F(ScoreManagerTest, ALeftCounterHearsNoMoreRunEvents) {
  rt.Destroy(score->Object());
  rt.Frame(kFrame);
  for (const auto empty :
       {EventBroker::startGame.Empty(), EventBroker::revive.Empty(), EventBroker::askingToRevive.Empty(),
        EventBroker::collectCoin.Empty(), EventBroker::collectGem.Empty(),
        EventBroker::poweUp02Collected.Empty(), EventBroker::saveStats.Empty()}) {
    EXPECT_TRUE(empty);
  }
}

TEST_F(ScoreManagerTest, CountingMetresCoinsAndGemsStaysOffTheHeap) {
  EventBroker::CallStartGame();
  Frames(5);
  EventBroker::CallCollectCoin();
  EventBroker::CallCollectGem();

  // The count is taken after one metre, one coin and one gem, so that anything allocated on first
  // use is already in place. The next 100 frames add 20 metres and the loop 50 coins, which gives
  // the 21 and 51 below. The texts are compared only after the allocation check, as building
  // strings may allocate.
  const auto before = AllocationCount();
  Frames(100);
  for (int i = 0; i < 50; ++i) {
    EventBroker::CallCollectCoin();
    EventBroker::CallCollectGem();
  }
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(scoreText->Text(), "21 m");
  EXPECT_EQ(coinsText->Text(), "51");
}

}  // namespace
}  // namespace zorvane
