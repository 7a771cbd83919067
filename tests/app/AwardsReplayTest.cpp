#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/MiniJson.h"
#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalGameServices.h"
#include "platform/store/OpenPreferenceStore.h"
#include "support/GameGlobals.h"

namespace zorvane {
namespace {

using testing::JsonValue;

// Whole launches of the game, headless, on a data folder the test prepares.
class AwardsReplayTest : public ::testing::Test {
 protected:
  std::filesystem::path Data() const { return folder.Path() / "data"; }
  std::unique_ptr<PreferenceStore> OpenStore() { return OpenPreferenceStore(Data(), quiet); }

  JsonValue Launch(AppOptions o) {
    testing::ResetGameGlobals();
    o.headless = true;
    o.dataDir = Data().string();
    o.reportPath = "-";
    std::ostringstream out, err;
    App app(std::move(o), out, err);
    EXPECT_EQ(app.Run(), 0) << err.str();
    auto doc = testing::ParseJson(out.str());
    EXPECT_TRUE(doc) << out.str();
    return doc ? *doc : JsonValue{};
  }
  JsonValue MenuFor(double seconds) {
    AppOptions o;
    o.scene = 1;
    o.seconds = seconds;
    return Launch(o);
  }

  testing::TempFolder folder;
  std::ostringstream quiet;
};

// The replay in tests/replays opens the awards, claims "100m in Single Run"
// after its advert, presses the claimed row again, starts the claim of
// "Collect Power-Ups" and closes that advert early, then goes home.
TEST_F(AwardsReplayTest, AClaimAfterItsAdvertPaysItsRewardOnceAndAClosedAdvertPaysNothing) {
  constexpr int kCoinsBefore = 1250;
  constexpr int kDistanceReward = 100;  // the 100 m achievement's, in the awards panel's tunables
  {
    const auto store = OpenStore();
    store->SetInt(AchievementId::k100mInSingleRun, 1);
    store->SetInt(AchievementId::kCollectPowerUps, 50);
    store->SetInt(SaveKeys::kCoins, kCoinsBefore);
  }
  AppOptions o;
  o.replayPath = ZORVANE_TEST_REPLAYS "/claim-achievement.replay";
  const JsonValue report = Launch(o);

  EXPECT_EQ(report.Find("adverts_watched")->number, 1);
  EXPECT_EQ(report.Find("adverts_closed")->number, 1);
  const auto store = OpenStore();
  EXPECT_EQ(store->GetInt(SaveKeys::kCoins), kCoinsBefore + kDistanceReward);
  EXPECT_EQ(store->GetInt(SaveKeys::AchievementOwned(AchievementId::k100mInSingleRun)), 1);
  EXPECT_EQ(store->GetInt(SaveKeys::AchievementOwned(AchievementId::kCollectPowerUps)), 0);
}

TEST_F(AwardsReplayTest, AHighScoreTheAccountCannotKeepWaitsForTheNextStart) {
  {
    const auto store = OpenStore();
    store->SetInt(SaveKeys::kHighscore, 512);
    store->SetInt(SaveKeys::kSubmitHighscore, 1);
  }
  // The account's file cannot be replaced while a folder sits where its
  // new copy is written.
  const std::filesystem::path blocker = Data() / "game-services.txt.tmp";
  std::filesystem::create_directories(blocker);
  MenuFor(0.5);
  EXPECT_EQ(OpenStore()->GetInt(SaveKeys::kSubmitHighscore), 1);
  EXPECT_FALSE(LocalGameServices(Data()).BestScore("Highscore").has_value());

  std::filesystem::remove(blocker);
  MenuFor(0.5);
  EXPECT_EQ(OpenStore()->GetInt(SaveKeys::kSubmitHighscore), 0);
  EXPECT_EQ(LocalGameServices(Data()).BestScore("Highscore"), 512);
}

}  // namespace
}  // namespace zorvane
