/*
 * Puts a recorder and a component that allocates once per frame into one Runtime, then checks the
 * counters the recorder publishes among the runtime's metrics. The tests raise EventBroker events
 * to start, stop and revive a run, step fixed frames of 1/60 s, and read the results back by
 * metric name. The fixture hands the runtime an allocation probe when it is built, and the
 * play-frame allocation metric depends on that probe.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "core/RunStatsRecorder.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;

// The empty asm takes the pointer as input and declares memory changed, so the compiler must
// assume the block is used. Without it, the new and delete pair in OnFrame could legally be
// optimised away and no allocation would be counted.
void Escape(void* p) { asm volatile("" : : "g"(p) : "memory"); }

// Stands for a game that allocates: one block in every frame update.
class OneAllocationPerFrame : public Component {
 public:
  void OnFrame() override {
    int* block = new int(0);
    Escape(block);
    delete block;
  }
};

PlatformServices Counted() {
  PlatformServices services;
  services.allocations.count = &AllocationCount;
  return services;
}

class RunStatsRecorderTest : public ::testing::Test {
 protected:
  RunStatsRecorderTest() : rt(Counted()) {
    SceneObject& object = rt.CreateObject("RunStats");
    object.AddComponent<RunStatsRecorder>();
    allocator = &rt.CreateObject("Game").AddComponent<OneAllocationPerFrame>();
    // The runtime's own first-use allocations stay out of the counts.
    Frames(3);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole number
  // does not lose one: 12.0 s gives 720.5, cut to 720 frames. This holds for non-negative times.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }
  // A metric that is not registered reads as -1, so a comparison with 0 fails instead of passing
  // by accident.
  std::int64_t Value(const char* name) const {
    const Metric* metric = rt.GetMetrics().Find(name);
    return metric != nullptr ? metric->Value() : -1;
  }
  std::int64_t PlayAllocations() const { return Value(RunStatsRecorder::kPlayFrameAllocations); }
  std::int64_t PlayFrames() const { return Value(RunStatsRecorder::kPlayFrames); }

  Runtime rt;
  OneAllocationPerFrame* allocator = nullptr;
};

TEST_F(RunStatsRecorderTest, EveryMetricIsInTheReportFromTheStart) {
  for (const char* name :
       {RunStatsRecorder::kRunsStarted, RunStatsRecorder::kDeaths, RunStatsRecorder::kCoinsCollected,
        RunStatsRecorder::kGemsCollected, RunStatsRecorder::kPowerUpsCollected,
        RunStatsRecorder::kPlayFrameAllocations, RunStatsRecorder::kPlayFrames}) {
    EXPECT_EQ(Value(name), 0) << name;
  }
}

TEST_F(RunStatsRecorderTest, PickupsAreCountedByTheirEvents) {
  struct Case {
    const char* what;
    std::function<void()> raise;
    std::int64_t coins, gems, powerUps;
  };
  const std::vector<Case> cases = {
      {"coin", [] { EventBroker::CallCollectCoin(); }, 1, 0, 0},
      {"gem", [] { EventBroker::CallCollectGem(); }, 0, 1, 0},
      {"magnet", [] { EventBroker::CallPowerUp01Collected(true); }, 0, 0, 1},
      {"doubler", [] { EventBroker::CallPowerUp02Collected(true); }, 0, 0, 1},
      {"multiform", [] { EventBroker::CallPowerUp03Collected(true); }, 0, 0, 1},
      {"power-ups ending",
       [] {
         // The argument false means the power-up has run out, which must not count as another
         // pickup.
         EventBroker::CallPowerUp01Collected(false);
         EventBroker::CallPowerUp02Collected(false);
         EventBroker::CallPowerUp03Collected(false);
       },
       0, 0, 0},
  };
  // The recorder lives through all the cases and its totals keep growing, so each case compares
  // differences. After the three power-up cases the total is 3, and the last case must leave it
  // there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int64_t coins = Value(RunStatsRecorder::kCoinsCollected);
    const std::int64_t gems = Value(RunStatsRecorder::kGemsCollected);
    const std::int64_t powerUps = Value(RunStatsRecorder::kPowerUpsCollected);
    c.raise();
    EXPECT_EQ(Value(RunStatsRecorder::kCoinsCollected) - coins, c.coins);
    EXPECT_EQ(Value(RunStatsRecorder::kGemsCollected) - gems, c.gems);
    EXPECT_EQ(Value(RunStatsRecorder::kPowerUpsCollected) - powerUps, c.powerUps);
  }
}

TEST_F(RunStatsRecorderTest, OnlyFramesOfAWarmRunCountTheirAllocations) {
  // Longer than the warm-up, since runs of 11 s already count in the next test. The zero therefore
  // comes from there being no run, not from a run still warming up.
  Seconds(12.0);
  EXPECT_EQ(PlayAllocations(), 0) << "no run yet";

  EventBroker::CallStartGame();
  Seconds(RunStatsRecorder::kWarmupSeconds - 0.5);
  EXPECT_EQ(PlayAllocations(), 0) << "still warming up";
  EXPECT_EQ(PlayFrames(), 0);
  // Starting half a second before the warm-up ends, 2 s leave about 1.5 s of counted play, or 90
  // frames. The bounds of 60 and 120 leave room for the exact frame on which counting begins.
  Seconds(2.0);
  const std::int64_t warm = PlayAllocations();
  EXPECT_GE(warm, 1 * kFramesPerSecond);
  EXPECT_LE(warm, 2 * kFramesPerSecond);
  // The allocator makes one block per frame, so equality also shows that nothing else allocated
  // during the counted frames.
  EXPECT_EQ(PlayFrames(), warm) << "one allocation in each counted frame";

  Seconds(1.0);
  EXPECT_EQ(PlayAllocations(), warm + kFramesPerSecond);

  EventBroker::CallAskingToRevive();
  Seconds(20.0);
  EXPECT_EQ(PlayAllocations(), warm + kFramesPerSecond) << "dead";
  EXPECT_EQ(PlayFrames(), PlayAllocations());
}

TEST_F(RunStatsRecorderTest, ARevivedRunWarmsUpAgainAndLeavingEndsIt) {
  EventBroker::CallStartGame();
  Seconds(11.0);
  EventBroker::CallAskingToRevive();
  // Read before another frame runs, so a frame wrongly counted after the death would show as a
  // difference below.
  const std::int64_t firstLife = PlayAllocations();
  ASSERT_GT(firstLife, 0);

  EventBroker::CallRevive();
  Seconds(RunStatsRecorder::kWarmupSeconds - 0.5);
  EXPECT_EQ(PlayAllocations(), firstLife);
  Seconds(2.0);
  const std::int64_t secondLife = PlayAllocations();
  EXPECT_GT(secondLife, firstLife);

  EventBroker::CallSaveStats();
  Seconds(2.0);
  EXPECT_EQ(PlayAllocations(), secondLife);
}

TEST_F(RunStatsRecorderTest, PausedGameTimeDoesNotWarmTheRunUp) {
  EventBroker::CallStartGame();
  // Frames still run at time scale 0, but game time stands still, so these 1800 frames must bring
  // the run no closer to the end of its warm-up.
  rt.GetTime().SetTimeScale(0.0f);
  Seconds(30.0);
  EXPECT_EQ(PlayAllocations(), 0);
  rt.GetTime().SetTimeScale(1.0f);
  Seconds(RunStatsRecorder::kWarmupSeconds + 1.0);
  EXPECT_GT(PlayAllocations(), 0);
}

TEST_F(RunStatsRecorderTest, TheSceneGoingAwayEndsTheCounting) {
  EventBroker::CallStartGame();
  Seconds(11.0);
  rt.FindByName("RunStats")->SetActive(false);
  const std::int64_t counted = PlayAllocations();
  Seconds(2.0);
  EXPECT_EQ(PlayAllocations(), counted);
  // Checks that the allocation counting itself has stopped, not just that the metric no longer
  // grows.
  EXPECT_FALSE(rt.Allocations().Running());
}

// A Runtime built without services has no probe, so the allocation metric is absent rather than
// zero, while the event counters are registered as usual.
TEST(RunStatsRecorderUncounted, WithoutAnAllocationProbeThereIsNoAllocationMetric) {
  Runtime rt;
  rt.CreateObject("RunStats").AddComponent<RunStatsRecorder>();
  EXPECT_EQ(rt.GetMetrics().Find(RunStatsRecorder::kPlayFrameAllocations), nullptr);
  EXPECT_NE(rt.GetMetrics().Find(RunStatsRecorder::kCoinsCollected), nullptr);
}

}  // namespace
}  // namespace zorvane
