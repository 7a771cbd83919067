/*
 * Raises achievement counters through the event hub and checks what the monitor adds to the store.
 * Three scenes each create their own monitor, which lets the tests load one after another and see
 * that a single one stays subscribed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "progression/AchievementMonitor.h"
#include "support/GameGlobals.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class AchievementMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameGlobals();
    for (int scene = 0; scene < 3; ++scene) {
      // The scene number goes into the object's name, so a test can tell which scene's monitor is
      // the current instance.
      rt.Scenes().Register(scene, "Scene", [scene](Runtime& r) {
        r.CreateObject("AchievementMonitor" + std::to_string(scene)).AddComponent<AchievementMonitor>();
      });
    }
  }
  void TearDown() override { testing::ResetGameGlobals(); }

  void Enter(int scene) {
    rt.Scenes().LoadNow(scene);
    rt.Frame(kFrame);
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(AchievementMonitorTest, AddsEachIncreaseToTheStoredCounterAndStopsAtThe32BitLimit) {
  // A stored counter, an increase and the sum expected. Goals, claims and unknown ids don't matter
  // to the count. Near the limit the sum stops instead of wrapping: kMax - 1 plus 5 gives kMax.
  struct Case {
    const char* name;
    std::string_view id;
    std::int32_t stored;
    int increase;
    std::int32_t counted;
  };
  const std::vector<Case> cases = {
      {"a gate", "Overcome the star obstacle", 4, 1, 5},
      {"past the goal and claimed", "Revive yourself", 900, 1, 901},
      {"an id the game does not name", "Somersault", 0, 3, 3},
      {"at the limit", "Collect Power-Ups", kMax, 1, kMax},
      {"just under it", "Get Daily Reward", kMax - 1, 5, kMax},
  };
  Enter(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.Store().SetInt(c.id, c.stored);
    EventBroker::CallIncreaseAchievementCounter(c.id, c.increase);
    EXPECT_EQ(services.Store().GetInt(c.id), c.counted);
  }
}

TEST_F(AchievementMonitorTest, OneMonitorCountsAcrossSceneLoadsAndANewerOneReplacesTheOlder) {
  Enter(0);
  ASSERT_NE(AchievementMonitor::instance, nullptr);
  Enter(1);
  Enter(2);
  // By name: a newer monitor may well sit where a destroyed one was.
  ASSERT_NE(AchievementMonitor::instance, nullptr);
  EXPECT_EQ(AchievementMonitor::instance->Object().Name(), "AchievementMonitor2");

  EventBroker::CallIncreaseAchievementCounter(AchievementId::kAll[8], 1);

  EXPECT_EQ(services.Store().GetInt(AchievementId::kAll[8]), 1) << "counted once";
  // The total of 1 would also come out if extra handlers wrote the same value, so the number of
  // subscriptions is checked as well.
  EXPECT_EQ(EventBroker::increaseAchievementCounter.HandlerCount(), 1u);
}

// A monitor starting up must neither reset progress already saved nor count anything itself: 3
// stays 3, and a counter not yet stored reads 0.
TEST_F(AchievementMonitorTest, TheFirstMonitorLeavesTheStoredCountersAsTheyAre) {
  services.Store().SetInt(AchievementId::kAll[0], 3);
  Enter(0);
  EXPECT_EQ(services.Store().GetInt(AchievementId::kAll[0]), 3);
  EXPECT_EQ(services.Store().GetInt(AchievementId::kAll[9]), 0);
}

}  // namespace
}  // namespace zorvane
