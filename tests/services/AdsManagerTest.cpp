/*
 * Checks what the ads glue makes of the result of a rewarded advert: a raise on the event hub, a
 * restart or nothing. The worlds come from RevivableRun, a track run stopped at its end panel, and
 * AdsMenu, a small runtime with a menu scene and an empty one. A test asks for an advert, delivers
 * its result by calling Complete on the headless ads service, and compares what was raised. The
 * hub and AdsManager::instance are static, so the loops that read raises reset the hub before
 * building each new world.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManagerTestScene.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "services/AdsManager.h"
#include "support/HubRecorder.h"

namespace zorvane {
namespace {

using testing::GameManagerTestScene;
using testing::RaiseLog;
using Strings = std::vector<std::string>;

constexpr int kMenu = 1;
constexpr int kOtherScene = 0;

class AdsManagerTest : public ::testing::Test {
 protected:
};

// A track scene at its first end panel, with an ads glue kept from the menu.
struct RevivableRun {
  // The log is cleared last, so entries holds only what follows the end panel and whole-list
  // comparisons need not name the raises of the count-in or the death.
  RevivableRun() {
    ads = &s.rt.CreateObject("AdsManager").AddComponent<AdsManager>();
    s.services.ads.SetAvailable(true);
    s.CountIn();
    s.DieToEndPanel();
    s.log->Clear();
  }
  GameManagerTestScene s;
  AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, AWatchedReviveAdvertRevivesTheRun) {
  RevivableRun r;
  r.s.run->ReviveBtn();
  ASSERT_EQ(r.s.services.ads.OpenAdverts(), 1u);
  // ReviveBtn asks under reward number 3, the number a later test passes to ShowRewarded in a
  // menu.
  EXPECT_EQ(r.ads->rewardNumber, 3);
  r.s.Frames(1.0f);
  EXPECT_TRUE(r.s.log->entries.empty()) << "nothing happens before the advert closes";

  r.s.services.ads.Complete(AdResult::kWatched);
  EXPECT_EQ(r.s.log->Count("increaseAchievementCounter:Revive yourself:1"), 1);
  // The achievement was counted with no frame run after Complete, but the revive needs time: 3.1
  // seconds of frames are run before its effects are read.
  r.s.Frames(3.1f);

  // The whole list is compared, so a second entry fails the test just as a false one does.
  EXPECT_EQ(r.s.log->figureOutAtRevive, (std::vector<bool>{true}));
  EXPECT_EQ(r.s.FiguresOut(), 1);
  EXPECT_FALSE(r.s.run->death);
}

TEST_F(AdsManagerTest, AReviveAdvertNotWatchedToTheEndRestartsTheSameTrack) {
  for (const AdResult result : {AdResult::kSkipped, AdResult::kFailed}) {
    SCOPED_TRACE(static_cast<int>(result));
    EventBroker::ResetForTests();
    RevivableRun r;
    r.s.run->ReviveBtn();

    r.s.services.ads.Complete(result);

    // No frame has run since Complete, so the restart is raised within that call. The order counts
    // too: the stats are saved and the three power-ups zeroed before the level is loaded.
    EXPECT_EQ(r.s.log->entries, (Strings{"saveStats", "poweUp01Collected:0", "poweUp02Collected:0",
                                         "poweUp03Collected:0", "loadLevel:2"}));
    // Longer than the 3.1 seconds in which a watched advert revives, so a revive that was merely
    // delayed would be caught here.
    r.s.Frames(3.2f);
    EXPECT_EQ(r.s.log->Count("revive"), 0);
  }
}

TEST_F(AdsManagerTest, WithNoAdvertReadyTheReviveControlChangesNothing) {
  RevivableRun r;
  // The constructor made adverts available, so this has to come after it and before the button.
  r.s.services.ads.SetAvailable(false);

  r.s.run->ReviveBtn();
  r.s.Frames(3.2f);

  EXPECT_TRUE(r.s.services.ads.ShowCalls().empty());
  // An empty log also rules out the restart that a skipped or failed advert raises.
  EXPECT_TRUE(r.s.log->entries.empty());
  EXPECT_EQ(r.s.header->Text(), "Resume");
  EXPECT_TRUE(r.s.btns[3]->ActiveSelf());
}

// The menu: an ads glue and a log of the rewards it raises.
class AdsMenu {
 public:
  // Only registers the scenes; ads and log stay null until the menu is entered. The menu's builder
  // captures this, so an AdsMenu must stay where it was made.
  AdsMenu() : rt(services.Services()) {
    rt.Scenes().Register(kOtherScene, "Other", [](Runtime&) {});
    rt.Scenes().Register(kMenu, "Menu", [this](Runtime& r) {
      ads = &r.CreateObject("AdsManager").AddComponent<AdsManager>();
      log = &r.CreateObject("RaiseLog").AddComponent<RaiseLog>();
    });
  }
  void Enter(int scene) {
    rt.Scenes().LoadNow(scene);
    rt.Frame(testing::kFrameSeconds);
  }

  // Declared before rt, which is built from it and has to be destroyed first.
  HeadlessServices services;
  Runtime rt;
  AdsManager* ads = nullptr;
  // Set by the menu scene alone. Tests that check raises after leaving the menu use a HubRecorder
  // instead.
  RaiseLog* log = nullptr;
};

TEST_F(AdsManagerTest, WatchedCoinAndGemAdvertsGiveExactlyAHundredUnwatchedNothing) {
  struct Case {
    int reward;
    AdResult result;
    Strings raised;
  };
  // Reward 1 pays Coins and reward 2 Gems. The two cases with an empty list fail on any raise at
  // all, not only on a wrong amount.
  const std::vector<Case> cases = {
      {1, AdResult::kWatched, {"addReward:Coins:100"}},
      {2, AdResult::kWatched, {"addReward:Gems:100"}},
      {1, AdResult::kSkipped, {}},
      {2, AdResult::kFailed, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    EventBroker::ResetForTests();
    AdsMenu menu;
    menu.Enter(kMenu);

    menu.ads->ShowRewarded(c.reward);
    menu.services.ads.Complete(c.result);

    EXPECT_EQ(menu.log->entries, c.raised);
  }
}

TEST_F(AdsManagerTest, EachResultIsReadWithTheRewardNumberOfItsOwnRequest) {
  AdsMenu menu;
  menu.Enter(kMenu);

  // Both adverts are open before the first result comes. A glue that remembered only the latest
  // number would answer that result with Gems.
  menu.ads->ShowRewarded(1);
  menu.ads->ShowRewarded(2);
  menu.services.ads.Complete(AdResult::kWatched);
  EXPECT_EQ(menu.log->entries, (Strings{"addReward:Coins:100"}))
      << "the first result answers the first request";
  menu.services.ads.Complete(AdResult::kWatched);
  EXPECT_EQ(menu.log->entries, (Strings{"addReward:Coins:100", "addReward:Gems:100"}));
}

TEST_F(AdsManagerTest, AResultWhoseSceneHasGoneIsDropped) {
  for (const AdResult result : {AdResult::kWatched, AdResult::kSkipped}) {
    SCOPED_TRACE(static_cast<int>(result));
    {
      // The inner braces end this menu before the run below is built, since both worlds use the
      // one static hub.
      EventBroker::ResetForTests();
      AdsMenu menu;
      menu.Enter(kMenu);
      menu.ads->ShowRewarded(1);
      menu.Enter(kOtherScene);
      // Heard on the hub directly: it outlives every scene.
      testing::HubRecorder heard{"addReward", "loadLevel", "revive", "increaseAchievementCounter"};
      // Complete must report true, or the silence checked next would prove nothing. The recorder
      // joined after the scene change, so it hears only what the result causes.
      ASSERT_TRUE(menu.services.ads.Complete(result));
      EXPECT_TRUE(heard.entries.empty()) << "coins asked for in a menu that was left";
    }
    {
      EventBroker::ResetForTests();
      RevivableRun r;
      r.s.run->ReviveBtn();
      // The run is left (restarted here) while the advert still shows.
      r.s.rt.Scenes().LoadNow(GameManagerTestScene::kSceneIndex);
      // Heard on the hub directly: it outlives every scene.
      testing::HubRecorder heard{"addReward", "loadLevel", "revive", "increaseAchievementCounter"};
      ASSERT_TRUE(r.s.services.ads.Complete(result));
      r.s.Frames(3.2f);
      EXPECT_TRUE(heard.entries.empty()) << "a late revive result neither revives nor restarts the new run";
      EXPECT_EQ(r.s.FiguresOut(), 1);
    }
  }
}

TEST_F(AdsManagerTest, DailyAndAchievementRewardsWithoutTheirPanelsPayNothing) {
  for (const int reward : {AdsManager::kDailyReward, AdsManager::kAchievementReward}) {
    SCOPED_TRACE(reward);
    EventBroker::ResetForTests();
    AdsMenu menu;
    menu.Enter(kMenu);
    // AdsMenu builds a glue and a log but no reward panels, so these two numbers find nobody to
    // pay through.
    menu.ads->ShowRewarded(reward);
    ASSERT_TRUE(menu.services.ads.Complete(AdResult::kWatched));
    EXPECT_TRUE(menu.log->entries.empty());
  }
}

TEST_F(AdsManagerTest, AWatchedReviveAdvertOutsideATrackGivesNothing) {
  AdsMenu menu;
  menu.Enter(kMenu);

  menu.ads->ShowRewarded(3);
  menu.services.ads.Complete(AdResult::kWatched);

  EXPECT_TRUE(menu.log->entries.empty());
}

TEST_F(AdsManagerTest, TheGlueOfTheMenuInitializesTheServiceRecordingConsentOnlyWhenNoneIs) {
  struct Case {
    const char* name;
    int scene;
    std::optional<bool> recordedConsent;
    std::vector<bool> consentCalls;
    int initializeCalls;
  };
  const std::vector<Case> cases = {
      {"menu, no consent yet", kMenu, std::nullopt, {true}, 1},
      {"menu, consent recorded", kMenu, true, {}, 1},
      {"menu, refusal recorded", kMenu, false, {}, 1},
      {"another scene", kOtherScene, std::nullopt, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsMenu menu;
    // Has to be set before Enter, because the glue reads the recorded consent when its scene
    // starts. A recorded refusal counts as an answer: it is not overwritten, and the service is
    // still initialized.
    menu.services.ads.SetRecordedConsent(c.recordedConsent);
    if (c.scene != kMenu) {
      // Registers the scene again with a glue in it. The empty builder from AdsMenu would make the
      // zero calls expected here true for want of any glue.
      menu.rt.Scenes().Register(c.scene, "Other", [&menu](Runtime& r) {
        menu.ads = &r.CreateObject("AdsManager").AddComponent<AdsManager>();
      });
    }

    menu.Enter(c.scene);

    EXPECT_EQ(menu.services.ads.ConsentCalls(), c.consentCalls);
    EXPECT_EQ(menu.services.ads.InitializeCalls(), c.initializeCalls);
  }
}

TEST_F(AdsManagerTest, TheGlueSurvivesOtherScenesAndANewMenuReplacesIt) {
  AdsMenu menu;
  menu.Enter(kMenu);
  AdsManager* first = menu.ads;
  menu.Enter(kOtherScene);
  EXPECT_EQ(AdsManager::instance, first);
  EXPECT_FALSE(first->Object().IsDestroyed());

  menu.Enter(kMenu);

  // From here first is compared only as an address, since its object has been replaced.
  EXPECT_NE(menu.ads, first);
  EXPECT_EQ(AdsManager::instance, menu.ads);
  EXPECT_EQ(menu.services.ads.InitializeCalls(), 2);
  int glues = 0;
  for (const auto& o : menu.rt.Objects()) glues += o->GetComponent<AdsManager>() != nullptr ? 1 : 0;
  EXPECT_EQ(glues, 1);
}

TEST_F(AdsManagerTest, AResultArrivingAfterItsGlueWasReplacedGoesToTheCurrentOne) {
  AdsMenu menu;
  menu.Enter(kMenu);
  menu.ads->ShowRewarded(1);
  // The menu is entered twice more, so the glue that asked is two generations old when its result
  // arrives.
  menu.Enter(kMenu);
  menu.Enter(kMenu);

  menu.services.ads.Complete(AdResult::kWatched);

  EXPECT_TRUE(menu.log->entries.empty()) << "the new glue has asked for nothing";
  // The late result must not disturb the new glue's own requests: asking for 2 now still pays
  // Gems, and only once.
  menu.ads->ShowRewarded(2);
  menu.services.ads.Complete(AdResult::kWatched);
  EXPECT_EQ(menu.log->entries, (Strings{"addReward:Gems:100"}));
}

TEST_F(AdsManagerTest, AResultArrivingAfterTheLastGlueIsGoneIsDropped) {
  AdsMenu menu;
  menu.Enter(kMenu);
  menu.ads->ShowRewarded(1);
  menu.rt.Destroy(menu.ads->Object());
  // The instance is checked after a frame has followed Destroy. The result then arrives with no
  // glue to receive it, and Complete must still return normally.
  menu.rt.Frame(testing::kFrameSeconds);
  ASSERT_EQ(AdsManager::instance, nullptr);

  EXPECT_TRUE(menu.services.ads.Complete(AdResult::kWatched));
}

}  // namespace
}  // namespace zorvane
