/*
 * Checks how granted coins and gems are counted up on the menu's counters and credited to the
 * store. A reward raised through the broker waits until the menu panel is shown, then runs in ten
 * steps, each with a sound and a sparkle. The fixture builds the panel with both counters, and a
 * logging component records the steps. Tests advance time in fixed frames and compare the store,
 * the labels and the log. Other cases cover leaving the scene midway, a missing panel and rewards
 * that are already in the store.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "hud/UIAddRewards.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

constexpr float kFrame = 0.05f;
constexpr int kStartCoins = 40;
constexpr int kStartGems = 3;

struct Sparkle {
  int poolNumber;
  Vec2 position;
};

// Hears each step's sound and sparkle, and notes what the coin counter shows
// when the sound plays.
class StepLog : public Component {
 public:
  Label* coinText = nullptr;
  std::vector<int> sounds;
  std::vector<std::string> coinTextAtSound;
  std::vector<Sparkle> sparkles;

  // The handlers are added and removed as a pair with the component's enabled state, so the broker
  // does not keep calling a log that has gone.
  void OnEnabled() override {
    EventBroker::playSound.Add(this, &StepLog::PlaySound);
    EventBroker::spawnEffect.Add(this, &StepLog::SpawnEffect);
  }
  void OnDisabled() override {
    EventBroker::playSound.Remove(this, &StepLog::PlaySound);
    EventBroker::spawnEffect.Remove(this, &StepLog::SpawnEffect);
  }
  void PlaySound(int soundNum) {
    sounds.push_back(soundNum);
    // Taken at the moment of the sound, this shows whether the label was updated before the sound
    // was raised.
    coinTextAtSound.push_back(coinText->Text());
  }
  void SpawnEffect(int poolNumber, Vec2 position) { sparkles.push_back({poolNumber, position}); }
};

// Both counters are placed with the same anchor and differ only in height, -52 against -122. Their
// world positions therefore differ, which lets a test tell at which counter a sparkle appeared.
RectPlacement& Placed(SceneObject& o, Vec2 anchor, Vec2 position) {
  RectPlacement& place = o.AddComponent<RectPlacement>();
  place.anchorMin = place.anchorMax = anchor;
  place.anchoredPosition = position;
  place.size = {200.0f, 60.0f};
  return place;
}

class UIAddRewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The totals are stored before the scene is built, and the labels start with the same numbers,
    // so store and screen agree from the first frame.
    Store().SetInt(SaveKeys::kCoins, kStartCoins);
    Store().SetInt(SaveKeys::kGems, kStartGems);
    rt.BeginBuild();
    rt.CreateObject("Main Camera").AddComponent<Camera>();
    SceneObject& canvas = rt.CreateObject("MenuCanvas");
    canvas.AddComponent<Canvas>();
    home = &rt.CreateObject("HomePanel", &canvas);
    SceneObject& coins = rt.CreateObject("CoinsText", home);
    coinPlace = &Placed(coins, {1.0f, 1.0f}, {-150.0f, -52.0f});
    coinText = &coins.AddComponent<Label>(std::to_string(kStartCoins));
    SceneObject& gems = rt.CreateObject("GemsText", home);
    gemPlace = &Placed(gems, {1.0f, 1.0f}, {-150.0f, -122.0f});
    gemText = &gems.AddComponent<Label>(std::to_string(kStartGems));

    rewards = &rt.CreateObject("UIAddRewards").AddComponent<UIAddRewards>();
    rewards->menu = home;
    rewards->coinText = coinText;
    rewards->gemsText = gemText;
    rewards->coinTextPosition = coinPlace;
    rewards->gemsTextPosition = gemPlace;
    log = &rt.CreateObject("StepLog").AddComponent<StepLog>();
    log->coinText = coinText;
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  // Rounds to whole frames of 0.05 s: 1.22 s is 24 frames or 1.2 s, and 1.32 s is 26 frames or 1.3
  // s. The odd values keep a test from depending on a step that falls exactly on a frame.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) rt.Frame(kFrame);
  }
  PreferenceStore& Store() { return services.Store(); }
  int Coins() { return Store().GetInt(SaveKeys::kCoins); }
  int Gems() { return Store().GetInt(SaveKeys::kGems); }

  HeadlessServices services;
  Runtime rt{services.Services()};
  SceneObject* home = nullptr;
  RectPlacement* coinPlace = nullptr;
  RectPlacement* gemPlace = nullptr;
  Label* coinText = nullptr;
  Label* gemText = nullptr;
  UIAddRewards* rewards = nullptr;
  StepLog* log = nullptr;
};

TEST_F(UIAddRewardsTest, AHundredCoinsCountUpInTenStepsOfTenWithASoundAndASparkleEach) {
  EventBroker::CallAddReward("Coins", 100);
  Seconds(0.9f);
  EXPECT_EQ(Coins(), kStartCoins) << "a second passes before the first step";

  Seconds(2.0f);
  EXPECT_EQ(Coins(), kStartCoins + 100);
  // In parentheses this is ten elements of value 5: the same sound number for each of the ten
  // steps.
  EXPECT_EQ(log->sounds, std::vector<int>(10, 5));
  std::vector<std::string> shown;
  // From 40 coins the label must read 50, 60 and so on up to 140.
  for (int i = 1; i <= 10; ++i) shown.push_back(std::to_string(kStartCoins + 10 * i));
  EXPECT_EQ(log->coinTextAtSound, shown);
  ASSERT_EQ(log->sparkles.size(), 10u);
  for (const Sparkle& s : log->sparkles) {
    EXPECT_EQ(s.poolNumber, MenuPoolId::kCoinEffect);
    EXPECT_EQ(s.position, coinPlace->WorldPosition());
  }
  EXPECT_FALSE(rewards->Counting());
}

// 30 gems also take ten steps, so the number of sparkles does not depend on the amount. The last
// check makes sure that the two counters are apart, without which the position check would prove
// nothing.
TEST_F(UIAddRewardsTest, GemsSparkleAtTheGemCounterFromTheGemPool) {
  EventBroker::CallAddReward("Gems", 30);
  Seconds(3.0f);
  EXPECT_EQ(Gems(), kStartGems + 30);
  EXPECT_EQ(gemText->Text(), std::to_string(kStartGems + 30));
  ASSERT_EQ(log->sparkles.size(), 10u);
  EXPECT_EQ(log->sparkles.front().poolNumber, MenuPoolId::kGemEffect);
  EXPECT_EQ(log->sparkles.front().position, gemPlace->WorldPosition());
  EXPECT_NE(gemPlace->WorldPosition(), coinPlace->WorldPosition());
}

TEST_F(UIAddRewardsTest, CountingHappensOnlyWhileTheMenuPanelIsShown) {
  home->SetActive(false);
  EventBroker::CallAddReward("Coins", 100);
  Seconds(5.0f);
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_TRUE(log->sounds.empty());

  home->SetActive(true);
  Seconds(1.32f);  // the first step and two more
  const int partway = Coins();
  // Both bounds are needed: hiding the panel tests a held count-up only if one has begun and is
  // not yet finished.
  EXPECT_GT(partway, kStartCoins);
  EXPECT_LT(partway, kStartCoins + 100);

  home->SetActive(false);
  Seconds(3.0f);
  EXPECT_EQ(Coins(), partway) << "a running count-up holds while the panel is hidden";

  home->SetActive(true);
  Seconds(2.0f);
  EXPECT_EQ(Coins(), kStartCoins + 100);
}

TEST_F(UIAddRewardsTest, EachStepReadsTheStoreAfreshSoSpendingMeanwhileIsKept) {
  EventBroker::CallAddReward("Coins", 100);
  Seconds(1.22f);
  const int partway = Coins();
  ASSERT_GT(partway, kStartCoins);
  // A step that wrote a total worked out at the start would undo the purchase and end at 140.
  // Adding each step to the current store value ends at 90.
  Store().SetInt(SaveKeys::kCoins, partway - 50);  // a purchase in between
  Seconds(2.0f);
  EXPECT_EQ(Coins(), kStartCoins + 100 - 50);
}

struct Raise {
  const char* id;
  int amount;
};

// One row of the reward table: what is raised while the panel is hidden, what is raised once a
// count-up may be running, and the amounts added to each key in the end.
struct RewardCase {
  const char* name;
  std::vector<Raise> beforeThePanel;
  std::vector<Raise> duringACountUp;
  int coins;  // credited in the end
  int gems;
};

class UIAddRewardsCaseTest : public UIAddRewardsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(UIAddRewardsCaseTest, EveryRewardIsCreditedOnceInFullToItsOwnKey) {
  const RewardCase& c = GetParam();
  home->SetActive(false);
  for (const Raise& r : c.beforeThePanel) EventBroker::CallAddReward(r.id, r.amount);
  Seconds(2.0f);
  EXPECT_EQ(Coins(), kStartCoins) << "nothing before the panel shows";
  EXPECT_EQ(Gems(), kStartGems);

  home->SetActive(true);
  // 1.5 s is past the one second wait but too short for ten steps, so the second group arrives
  // while the first is being counted. The 10 s that follow leave time for every count-up in the
  // table.
  Seconds(1.5f);
  for (const Raise& r : c.duringACountUp) EventBroker::CallAddReward(r.id, r.amount);
  Seconds(10.0f);

  EXPECT_EQ(Coins(), kStartCoins + c.coins);
  EXPECT_EQ(Gems(), kStartGems + c.gems);
  EXPECT_EQ(coinText->Text(), std::to_string(Coins()));
  EXPECT_EQ(gemText->Text(), std::to_string(Gems()));
  EXPECT_FALSE(Store().HasKey("Stars"));
  EXPECT_FALSE(rewards->Counting());
  EXPECT_FALSE(rewards->canRefresh);
}

// 25 and 7 do not divide evenly into ten steps, yet the full amount has to arrive. An unknown id
// and a negative amount must change nothing, and must not leave the component waiting or counting
// either.
INSTANTIATE_TEST_SUITE_P(
    Rewards, UIAddRewardsCaseTest,
    ::testing::Values(
        RewardCase{"TwoIdsBeforeThePanelShows", {{"Coins", 100}, {"Gems", 30}}, {}, 100, 30},
        RewardCase{"GemsThenCoinsBeforeThePanelShows", {{"Gems", 100}, {"Coins", 50}}, {}, 50, 100},
        RewardCase{"TheSameIdTwiceBeforeThePanelShows", {{"Gems", 30}, {"Gems", 30}}, {}, 0, 60},
        RewardCase{"ARewardDuringACountUp", {{"Coins", 100}}, {{"Coins", 50}}, 150, 0},
        RewardCase{"TheOtherIdDuringACountUp", {{"Coins", 100}}, {{"Gems", 30}}, 100, 30},
        RewardCase{"ARemainderAboveTen", {{"Coins", 25}}, {}, 25, 0},
        RewardCase{"AnAmountBelowTen", {{"Gems", 7}}, {}, 0, 7},
        RewardCase{"AnUnknownId", {{"Stars", 50}}, {{"Stars", 50}}, 0, 0},
        RewardCase{"ANegativeAmount", {{"Coins", -50}}, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With 7 coins over ten steps, at least three steps add nothing, but each still plays its sound.
// The counter ends at 47.
TEST_F(UIAddRewardsTest, AnAmountBelowTenStillTakesTenVisibleSteps) {
  EventBroker::CallAddReward("Coins", 7);
  Seconds(3.0f);
  EXPECT_EQ(log->sounds.size(), 10u);
  EXPECT_EQ(log->coinTextAtSound.back(), std::to_string(kStartCoins + 7));
}

TEST_F(UIAddRewardsTest, LeavingTheSceneCreditsWhatIsStillPendingOrUncounted) {
  EventBroker::CallAddReward("Coins", 100);
  EventBroker::CallAddReward("Gems", 30);
  Seconds(1.22f);
  // Confirms that the coins are only partly counted, so clearing the scene has both cases to
  // settle: the rest of the coins and the gems still waiting their turn.
  ASSERT_TRUE(rewards->Counting());
  ASSERT_LT(Coins(), kStartCoins + 100);

  rt.ClearScene();

  EXPECT_EQ(Coins(), kStartCoins + 100);
  EXPECT_EQ(Gems(), kStartGems + 30);
  EXPECT_TRUE(EventBroker::addReward.Empty());
}

// With no panel to wait for, the amounts are in the store as soon as each call returns, so no
// frame is run before the checks.
TEST_F(UIAddRewardsTest, WithoutAMenuPanelARewardIsCreditedAtOnce) {
  rewards->menu = nullptr;
  EventBroker::CallAddReward("Gems", 30);
  EventBroker::CallAddReward("Coins", 5);
  EventBroker::CallAddReward("Stars", 5);
  EXPECT_EQ(Gems(), kStartGems + 30);
  EXPECT_EQ(Coins(), kStartCoins + 5);
  EXPECT_FALSE(Store().HasKey("Stars"));
}

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

// A reward its granter has stored already (an achievement's claim): the
// counter starts below the store by it and counts up to the store, and
// nothing is written, whether the count-up runs to its end, is cut short by
// leaving the scene, or runs beside a reward still to credit.
TEST_F(UIAddRewardsTest, ACreditedRewardCountsUpToTheStoreWithoutWritingIt) {
  // The store already holds 140, the credited 100 included, so the label has to drop back to 40
  // before it counts up.
  Store().SetInt(SaveKeys::kCoins, kStartCoins + 100);
  rewards->AddCreditedReward("Coins", 100);
  rt.Frame(kFrame);
  EXPECT_EQ(coinText->Text(), std::to_string(kStartCoins)) << "the counter waits for the count-up";

  EventBroker::CallAddReward("Coins", 20);
  // Time for two count-ups one after the other, ten steps each, hence 20 sounds. The first goes
  // from 50 to 140 in tens and leaves the store alone. The second adds the 20 in twos, so the
  // eleventh text is 142 and the last 160.
  Seconds(6.0f);

  EXPECT_EQ(Coins(), kStartCoins + 120) << "the credited 100 once, the 20 once";
  EXPECT_EQ(coinText->Text(), std::to_string(kStartCoins + 120));
  EXPECT_EQ(log->sounds.size(), 20u);
  EXPECT_EQ(log->coinTextAtSound.back(), std::to_string(kStartCoins + 120));
  EXPECT_EQ(log->coinTextAtSound[0], std::to_string(kStartCoins + 10)) << "up from the store less the rest";
  EXPECT_EQ(log->coinTextAtSound[9], std::to_string(kStartCoins + 100));
  EXPECT_EQ(log->coinTextAtSound[10], std::to_string(kStartCoins + 102))
      << "then the 20, credited as it counts";
}

TEST_F(UIAddRewardsTest, LeavingTheSceneDuringACreditedCountUpWritesNothingMore) {
  Store().SetInt(SaveKeys::kCoins, kStartCoins + 300);
  rewards->AddCreditedReward("Coins", 300);
  Seconds(1.3f);
  // Disabling the object midway drops what was left to show. The store stays at 340, since writing
  // the remainder would pay part of the reward twice, and both credited amounts return to zero.
  rewards->Object().SetActive(false);
  EXPECT_EQ(Coins(), kStartCoins + 300);
  EXPECT_EQ(rewards->credited, (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace zorvane
