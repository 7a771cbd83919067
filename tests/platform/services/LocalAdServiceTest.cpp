/*
 * Plays rewarded adverts through LocalAdService by feeding it frame ticks, and checks which
 * results come back and when. A case asks for an advert with a callback that appends to the
 * fixture's vectors, moves time on with Tick, and then compares the vectors. Results are expected
 * from Tick and not from inside ShowRewarded or Skip, so a case must tick before it looks for an
 * answer. Consent is checked separately, by opening further services on the same folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalAdService.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LocalAdServiceTest : public ::testing::Test {
 protected:
  AdCallback Recorder() {
    return [this](AdResult result, std::string_view advertiser) {
      results.push_back(result);
      advertisers.emplace_back(advertiser);
    };
  }

  // Ticks whole frames worth this many real seconds.
  void Run(float seconds) {
    // The loop rounds up to whole frames, so it can feed up to about one frame more than asked
    // for.
    for (float t = 0.0f; t < seconds; t += kFrame) ads.Tick(kFrame);
  }

  testing::TempFolder folder;
  LocalAdService ads{folder.Path()};
  std::vector<AdResult> results;
  std::vector<std::string> advertisers;
};

TEST_F(LocalAdServiceTest, AvailableOnceInitialized) {
  EXPECT_FALSE(ads.IsRewardedAvailable());
  ads.Initialize();
  EXPECT_TRUE(ads.IsRewardedAvailable());
}

TEST_F(LocalAdServiceTest, AdvertCompletesAfterItsRealSeconds) {
  ads.Initialize();
  ads.ShowRewarded(Recorder());
  EXPECT_TRUE(results.empty()) << "never answered from inside ShowRewarded";
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.IsRewardedAvailable()) << "one advert at a time";

  // Stopping 0.1 s short leaves about six frames, more than the rounding in Run can use up, so the
  // advert is still on screen. The 0.2 s that follow then carry it past its end.
  Run(LocalAdService::kAdvertSeconds - 0.1f);
  EXPECT_TRUE(results.empty());
  EXPECT_GT(ads.RemainingSeconds(), 0.0f);

  Run(0.2f);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::kWatched}));
  EXPECT_EQ(advertisers, (std::vector<std::string>{"local"}));
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_TRUE(ads.IsRewardedAvailable());

  Run(5.0f);
  EXPECT_EQ(results.size(), 1u) << "answered exactly once";
}

TEST_F(LocalAdServiceTest, ClosingEarlyIsReportedAsSkipped) {
  ads.Initialize();
  ads.ShowRewarded(Recorder());
  Run(1.0f);
  // Skip gives no answer itself; the skipped result arrives with the next tick.
  ads.Skip();
  EXPECT_TRUE(results.empty());
  ads.Tick(kFrame);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::kSkipped}));
}

TEST_F(LocalAdServiceTest, RequestsThatCannotBeShownFailOnTheNextTick) {
  // Of the three requests only the second is accepted. Both refusals arrive together in one tick,
  // while the accepted advert goes on.
  ads.ShowRewarded(Recorder());  // not initialized
  ads.Initialize();
  ads.ShowRewarded(Recorder());
  ads.ShowRewarded(Recorder());  // while the first is on screen
  EXPECT_TRUE(results.empty());

  ads.Tick(kFrame);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::kFailed, AdResult::kFailed}));
  // The accepted advert already had one frame from the tick above, so its full length again is
  // enough to finish it.
  Run(LocalAdService::kAdvertSeconds);
  EXPECT_EQ(results.back(), AdResult::kWatched);
}

TEST_F(LocalAdServiceTest, ACallbackMayAskForTheNextAdvert) {
  ads.Initialize();
  // The callback enters ShowRewarded again while the service is still delivering the first result.
  // It records nothing for the first advert, so the single kWatched at the end belongs to the
  // second.
  ads.ShowRewarded([this](AdResult, std::string_view) { ads.ShowRewarded(Recorder()); });
  Run(LocalAdService::kAdvertSeconds + 0.1f);
  EXPECT_TRUE(ads.IsShowing());
  Run(LocalAdService::kAdvertSeconds + 0.1f);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::kWatched}));
}

TEST_F(LocalAdServiceTest, ConsentIsRememberedAcrossLaunches) {
  EXPECT_FALSE(ads.UserConsentRecorded());
  ads.SetUserConsent(true);
  LocalAdService next(folder.Path());
  EXPECT_TRUE(next.UserConsentRecorded());
  EXPECT_TRUE(next.UserConsent());
  // A refusal must replace the stored consent, which the third instance reads back from the
  // folder.
  next.SetUserConsent(false);
  EXPECT_FALSE(LocalAdService(folder.Path()).UserConsent());
}

}  // namespace
}  // namespace zorvane
