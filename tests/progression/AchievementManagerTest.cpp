/*
 * Runs the real menu scene on headless services and checks how achievement counters in the store
 * become rows, a badge, claims and coins. Most tests write counters first and then call Enter(),
 * since the panel reads the store when the menu loads. A claim goes from the button to an advert,
 * and the advert's result, delivered by hand with Complete(), decides whether coins are paid. The
 * last test swaps in a recording store to see how the payout is written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "menu/MenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/AchievementManager.h"
#include "scenes/MenuScene.h"
#include "services/AdsManager.h"
#include "services/GPSManager.h"
#include "support/GameGlobals.h"
#include "support/StoreDouble.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames that Enter() runs after the load, before a test reads the panel or taps a button.
constexpr int kSettleFrames = 45;
constexpr int kOtherScene = 2;
// "Fulfill Quests", whose goal the scene sets above 1.
constexpr int kQuests = 3;

std::string_view Id(int i) { return AchievementId::kAll[static_cast<std::size_t>(i)]; }

// The real menu scene with its awards panel, on headless services.
class AchievementManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Statics such as GPSManager::loggedIn keep their values from one test to the next within a
    // process, so the globals are reset before and after each test.
    testing::ResetGameGlobals();
    GPSManager::loggedIn = false;
    rt.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
    rt.Scenes().Register(kOtherScene, "Track", [](Runtime&) {});
    services.ads.SetAvailable(true);
  }
  void TearDown() override { testing::ResetGameGlobals(); }

  // Loads the menu anew at each call, so a reference from an earlier call must not be used after
  // the next one.
  AchievementManager& Enter() {
    EXPECT_TRUE(rt.Scenes().LoadNow(SceneId::kMenu));
    Frames(kSettleFrames);
    return *rt.FindActive<AchievementManager>();
  }
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) rt.Frame(seconds);
  }
  void OpenAwards() {
    MenuManager::instance->ChooseBigMenu(MenuPanel::kAchievements);
    rt.Frame(kFrame);
  }
  // Past the achievement's goal, not claimed.
  void Finish(int i) { Store().SetInt(Id(i), 1000); }
  PreferenceStore& Store() { return services.Store(); }
  std::int32_t Coins() { return Store().GetInt(SaveKeys::kCoins); }

  // Declared before the runtime, which is built from it and, members being destroyed in reverse
  // order, goes away first.
  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(AchievementManagerTest, EachRowShowsItsCountAgainstItsGoalItsBarAndWhatItsButtonOffers) {
  // One stored state and what its row should show. The count is held between 0 and the goal: 7
  // reads "5 / 5" and -40 reads "0 / 5", while 2 of 5 fills the bar to 0.4.
  struct Case {
    const char* name;
    std::int32_t counter;
    int owned;  // -1: no "Owned" key
    std::string count;
    float fill;
    std::string reward;
    bool claimable;
  };
  // "Fulfill Quests", goal 5, reward 400.
  // The store carries over from case to case: the claim comes last.
  const std::vector<Case> cases = {
      {"nothing yet", 0, -1, "0 / 5", 0.0f, "400", false},
      {"under way", 2, -1, "2 / 5", 0.4f, "400", false},
      {"past the goal", 7, -1, "5 / 5", 1.0f, "Claim", true},
      {"an Owned key of 0 is no claim", 5, 0, "5 / 5", 1.0f, "Claim", true},
      {"edited below zero", -40, -1, "0 / 5", 0.0f, "400", false},
      {"claimed", 9, 1, "5 / 5", 1.0f, "Claimed", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store().SetInt(Id(kQuests), c.counter);
    // A row with -1 writes nothing, which keeps an absent key apart from one that holds 0.
    if (c.owned >= 0) Store().SetInt(SaveKeys::AchievementOwned(Id(kQuests)), c.owned);
    AchievementManager& awards = Enter();
    ASSERT_EQ(awards.goals[kQuests], 5);
    ASSERT_EQ(awards.rewards[kQuests], 400);

    EXPECT_EQ(awards.achievHeaders[kQuests]->Text(), "Fulfill Quests");
    EXPECT_EQ(awards.counterTexts[kQuests]->Text(), c.count);
    EXPECT_FLOAT_EQ(awards.fills[kQuests]->FillAmount(), c.fill);
    EXPECT_EQ(awards.rewardText[kQuests]->Text(), c.reward);
    EXPECT_EQ(awards.claimBtn[kQuests]->interactable, c.claimable);
    EXPECT_EQ(awards.notification->ActiveSelf(), c.claimable);
    EXPECT_EQ(awards.notifText->Text(), c.claimable ? "1" : "");
  }
}

TEST_F(AchievementManagerTest,
       TheBadgeCountsTheWaitingRewardsAndEachIsHandedToTheGameServicesAtEveryRefresh) {
  // Three achievements are past their goals, but number 9 is already claimed, so two rewards wait.
  Finish(0);
  Finish(6);
  Finish(9);
  Store().SetInt(SaveKeys::AchievementOwned(Id(9)), 1);
  AchievementManager& awards = Enter();

  EXPECT_TRUE(awards.notification->ActiveInHierarchy()) << "on the home panel's Awards button";
  EXPECT_EQ(awards.notifText->Text(), "2");
  EXPECT_EQ(services.gameServices.Achievements(),
            (std::vector<std::string>{"Score100minSingleRun", "CollectPowerups"}));
  // The services' list keeps repeats: two entries from entering the menu and two from this refresh
  // make 4.
  awards.RefreshAchievements();
  EXPECT_EQ(services.gameServices.Achievements().size(), 4u) << "again at the next refresh";
}

// The row and the badge are drawn from the stored counter. If the panel refreshed before the
// monitor had written the raise, they would still show the old count and no "Claim".
TEST_F(AchievementManagerTest, ARaiseIsCountedBeforeThePanelRefreshes) {
  AchievementManager& awards = Enter();
  ASSERT_FALSE(awards.claimBtn[0]->interactable);

  EventBroker::CallIncreaseAchievementCounter(Id(0), 1);

  EXPECT_EQ(Store().GetInt(Id(0)), 1) << "counted once, by the one monitor";
  EXPECT_EQ(awards.rewardText[0]->Text(), "Claim");
  EXPECT_EQ(awards.notifText->Text(), "1");
}

TEST_F(AchievementManagerTest, AClaimPaysItsCoinsOnceAfterItsAdvertAndAnyLaterResultPaysNothing) {
  Store().SetInt(SaveKeys::kCoins, 50);
  Finish(0);
  // A second waiting reward that is not claimed here. It holds the badge at 1 after the payout and
  // shows that a stray advert result does not pay for some other row.
  Finish(7);
  AchievementManager& awards = Enter();
  OpenAwards();
  const int reward = awards.rewards[0];

  ASSERT_TRUE(testing::Tap(rt, *awards.claimBtn[0]));
  ASSERT_EQ(services.ads.OpenAdverts(), 1u);
  EXPECT_EQ(Coins(), 50) << "nothing before the advert is watched";
  services.ads.Complete(AdResult::kWatched);

  EXPECT_EQ(Coins(), 50 + reward);
  EXPECT_EQ(Store().GetInt(SaveKeys::AchievementOwned(Id(0))), 1);
  EXPECT_EQ(awards.rewardText[0]->Text(), "Claimed");
  EXPECT_FALSE(awards.claimBtn[0]->interactable);
  EXPECT_EQ(awards.notifText->Text(), "1");

  // A repeated result, and a stray advert of reward 5 nobody claimed with.
  awards.GetAchievementReward();
  // Another watched advert of the achievement kind, with no claim pending. Neither the coins nor
  // the mark of number 7 may change.
  AdsManager::instance->ShowRewarded(AdsManager::kAchievementReward);
  services.ads.Complete(AdResult::kWatched);
  Frames(300);  // the fly-in has shown them by now
  EXPECT_EQ(Coins(), 50 + reward);
  EXPECT_EQ(Store().GetInt(SaveKeys::AchievementOwned(Id(7))), 0);

  EventBroker::CallIncreaseAchievementCounter(Id(0), 1);
  EXPECT_EQ(Store().GetInt(Id(0)), 1001) << "counting goes on after the claim";
  EXPECT_EQ(awards.rewardText[0]->Text(), "Claimed");
}

// Tries both ways to miss the reward: no advert ready, where nothing is shown at all, and an
// advert that opens but is skipped. The row must stay claimable after both.
TEST_F(AchievementManagerTest, AnAdvertNotWatchedOrNotReadyLeavesTheAchievementClaimable) {
  Finish(5);
  AchievementManager& awards = Enter();
  OpenAwards();

  services.ads.SetAvailable(false);
  ASSERT_TRUE(testing::Tap(rt, *awards.claimBtn[5]));
  EXPECT_TRUE(services.ads.ShowCalls().empty());

  services.ads.SetAvailable(true);
  ASSERT_TRUE(testing::Tap(rt, *awards.claimBtn[5]));
  services.ads.Complete(AdResult::kSkipped);

  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(awards.rewardText[5]->Text(), "Claim");
  EXPECT_TRUE(awards.claimBtn[5]->interactable);
}

TEST_F(AchievementManagerTest, AResultArrivingAfterThePanelIsGoneIsDropped) {
  Finish(1);
  AchievementManager& awards = Enter();
  awards.ClaimBtn(1);
  ASSERT_EQ(services.ads.OpenAdverts(), 1u);

  // Replaces the menu while the advert is still open, so the result comes back when the panel that
  // asked for it no longer exists.
  rt.Scenes().LoadNow(kOtherScene);
  rt.Frame(kFrame);
  services.ads.Complete(AdResult::kWatched);
  Frames(10);

  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Store().GetInt(SaveKeys::AchievementOwned(Id(1))), 0);
}

// Unlike after a scene change, the panel object still exists here and is merely disabled, yet the
// result must not reach it.
TEST_F(AchievementManagerTest, AResultForAPanelSwitchedOffIsDropped) {
  Finish(4);
  AchievementManager& awards = Enter();
  awards.ClaimBtn(4);
  awards.SetEnabled(false);
  services.ads.Complete(AdResult::kWatched);

  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Store().GetInt(SaveKeys::AchievementOwned(Id(4))), 0);
}

TEST_F(AchievementManagerTest, TheMarkAndTheCoinsAreWrittenInOneTransaction) {
  // A separate store, services and runtime, because the fixture's services were not built on this
  // recording store. They are declared in order of dependence, so the store is destroyed last.
  testing::StoreDouble store;
  HeadlessServices doubled(&store);
  doubled.ads.SetAvailable(true);
  Runtime own(doubled.Services());
  own.Scenes().Register(SceneId::kMenu, "Menu", BuildMenuScene);
  store.SetInt(Id(2), 1);
  own.Scenes().LoadNow(SceneId::kMenu);
  for (int i = 0; i < kSettleFrames; ++i) own.Frame(kFrame);
  AchievementManager& awards = *own.FindActive<AchievementManager>();

  awards.ClaimBtn(2);
  // Drops what loading and claiming wrote, leaving the payout's writes alone in the list.
  store.writes.clear();
  doubled.ads.Complete(AdResult::kWatched);

  ASSERT_FALSE(store.writes.empty());
  const int group = store.writes.front().group;
  EXPECT_NE(group, 0);
  // One shared group for the mark and the coins means that an interruption can't save the one
  // without the other.
  for (const auto& write : store.writes) EXPECT_EQ(write.group, group) << write.key;
  EXPECT_EQ(store.KeysOfGroup(group), (std::vector<std::string>{"500m in Single RunOwned", "Coins"}));
  EXPECT_EQ(store.GetInt(SaveKeys::kCoins), awards.rewards[2]);
}

}  // namespace
}  // namespace zorvane
