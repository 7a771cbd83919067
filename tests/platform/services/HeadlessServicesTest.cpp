/*
 * Checks the test doubles that stand in for the device services: what they record, and how their
 * outcomes are scripted. The first test goes through a Runtime and a component, as game code
 * would, then reads each double's record. The others drive one double directly, setting its
 * scripted state before the calls it should affect and comparing the callbacks or records
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Uses each device service once on its first frame, the way game code does.
class ServiceUser : public Component {
 public:
  void OnFirstFrame() override {
    PlatformServices& s = Rt().Services();
    s.store->SetInt("Vibrations", 0);
    s.vibrator->Vibrate();
    s.gameServices->SignIn();
    s.gameServices->SubmitScore("board", 250);
    s.gameServices->UnlockAchievement("revive");
    // Comes before Schedule because Initialize(true) empties the pending notifications.
    s.notifications->Initialize(true);
    s.notifications->Schedule({"Zorvane", "Daily Reward Waiting", std::chrono::seconds(86400), "icon_1",
                               "icon_0", "OpenFromNotification"});
    s.rating->CountEvent("MenuOpened");
    s.rating->ShowIfAllowed();
    s.links->OpenUrl("https://example.com");
    s.app->SendToBackground();
    s.app->Quit();
  }
};

TEST(HeadlessServicesTest, ComponentsReachEveryDoubleThroughTheRuntime) {
  HeadlessServices services;
  // The runtime is built from the services, so they are declared first and destroyed after it.
  Runtime rt(services.Services());
  rt.CreateObject("user").AddComponent<ServiceUser>();
  // One frame is enough, since the component does all its work in OnFirstFrame.
  rt.Frame(kFrame);

  EXPECT_TRUE(services.Store().HasKey("Vibrations"));
  EXPECT_EQ(services.vibrator.Count(), 1u);
  EXPECT_EQ(services.gameServices.SignInCalls(), 1);
  ASSERT_EQ(services.gameServices.Scores().size(), 1u);
  EXPECT_EQ(services.gameServices.Scores()[0].leaderboardId, "board");
  EXPECT_EQ(services.gameServices.Scores()[0].score, 250);
  EXPECT_EQ(services.gameServices.Achievements(), (std::vector<std::string>{"revive"}));
  EXPECT_EQ(services.notifications.InitializeCalls(), (std::vector<bool>{true}));
  ASSERT_EQ(services.notifications.Scheduled().size(), 1u);
  EXPECT_EQ(services.notifications.Scheduled()[0].delay, std::chrono::seconds(86400));
  EXPECT_EQ(services.notifications.Scheduled()[0].customData, "OpenFromNotification");
  EXPECT_EQ(services.rating.Events(), (std::vector<std::string>{"MenuOpened"}));
  EXPECT_EQ(services.rating.ShowRequests(), 1);
  EXPECT_EQ(services.links.Opened(), (std::vector<std::string>{"https://example.com"}));
  // Comparing whole vectors checks the order too: to the background first, then quit.
  EXPECT_EQ(services.app.Requests(),
            (std::vector<AppRequest>{AppRequest::kSendToBackground, AppRequest::kQuit}));
}

TEST(HeadlessServicesTest, UsesAGivenStoreInsteadOfItsOwn) {
  // Declared before the services, which are given its address, so that it outlives them.
  MemoryStore saved;
  HeadlessServices services(&saved);
  services.Services().store->SetInt("Coins", 7);
  EXPECT_EQ(saved.GetInt("Coins"), 7);
  EXPECT_FALSE(services.memoryStore.HasKey("Coins"));
}

TEST(ScriptedAdServiceTest, AdvertsWaitForTheScriptedResultInOrder) {
  ScriptedAdService ads;
  std::vector<std::string> log;
  // Makes a callback that logs the name with "+" for a watched advert and "-" for any other
  // result. The name is captured by copy because the callback runs after note has returned; the
  // log is shared by reference.
  auto note = [&](std::string name) {
    return [&log, name](AdResult r, std::string_view) {
      log.push_back(name + (r == AdResult::kWatched ? "+" : "-"));
    };
  };
  // Asked for before Initialize, so it is recorded as unavailable, yet it stays open and waits for
  // a result like the second one.
  ads.ShowRewarded(note("early"));
  ads.Initialize();
  ads.ShowRewarded(note("second"));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ads.OpenAdverts(), 2u);
  ASSERT_EQ(ads.ShowCalls().size(), 2u);
  EXPECT_FALSE(ads.ShowCalls()[0].wasAvailable);
  EXPECT_TRUE(ads.ShowCalls()[1].wasAvailable);

  // Results go to the oldest open advert first: kFailed gives "early-", then kWatched gives
  // "second+". The third call finds none open, returns false and logs nothing.
  EXPECT_TRUE(ads.Complete(AdResult::kFailed));
  EXPECT_TRUE(ads.Complete(AdResult::kWatched));
  EXPECT_FALSE(ads.Complete(AdResult::kWatched)) << "nothing left open";
  EXPECT_EQ(log, (std::vector<std::string>{"early-", "second+"}));
}

TEST(ScriptedAdServiceTest, AvailabilityAndConsentCanBeScripted) {
  ScriptedAdService ads;
  ads.Initialize();
  ads.SetAvailable(false);
  EXPECT_FALSE(ads.IsRewardedAvailable());
  // An empty optional lifts the forced answer, and the adverts count as available again after the
  // earlier Initialize.
  ads.SetAvailable(std::nullopt);
  EXPECT_TRUE(ads.IsRewardedAvailable());

  ads.SetRecordedConsent(true);
  EXPECT_TRUE(ads.UserConsentRecorded());
  EXPECT_TRUE(ads.ConsentCalls().empty()) << "an earlier launch's answer is not a call";
  ads.SetUserConsent(true);
  EXPECT_EQ(ads.ConsentCalls(), (std::vector<bool>{true}));
}

// The outcomes in order: sign-in refused, score refused without a sign-in, sign-in accepted, score
// accepted, achievement refused because requests were switched to fail. The refused score is still
// recorded, hence two scores.
TEST(RecordingGameServicesTest, RequestsFailUntilASignInSucceeds) {
  RecordingGameServices client;
  client.SetSignInSucceeds(false);
  std::vector<bool> outcomes;
  auto note = [&](bool ok) { outcomes.push_back(ok); };
  client.SignIn(note);
  client.SubmitScore("board", 1, note);
  client.SetSignInSucceeds(true);
  client.SignIn(note);
  client.SubmitScore("board", 2, note);
  client.SetRequestsSucceed(false);
  client.UnlockAchievement("a", note);
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true, true, false}));
  EXPECT_EQ(client.Scores().size(), 2u) << "every call is recorded, whatever its outcome";
}

TEST(RecordingNotificationsTest, CancellingEmptiesPendingButKeepsTheRecord) {
  RecordingNotifications notifications;
  notifications.Schedule({"Zorvane", "a", std::chrono::seconds(1), "", "", ""});
  // With false the pending notification stays; with true, below, it is removed, while Scheduled()
  // keeps its entry either way.
  notifications.Initialize(false);
  EXPECT_EQ(notifications.Pending().size(), 1u);
  notifications.Initialize(true);
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_EQ(notifications.Scheduled().size(), 1u);

  EXPECT_FALSE(notifications.OpenedWithData().has_value());
  notifications.SetOpenedWithData("OpenFromNotification");
  EXPECT_EQ(notifications.OpenedWithData(), "OpenFromNotification");
  // Both calls of OpenedWithData above count, including the one that found no data.
  EXPECT_EQ(notifications.OpenedWithQueries(), 2);
}

}  // namespace
}  // namespace zorvane
