#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FramePacer.h"

namespace zorvane {
namespace {

// A clock that moves only when the pacer waits or the "frame" works.
struct FakeClock {
  double now = 100.0;
  std::vector<double> waits;

  FramePacer Pacer() {
    return FramePacer([this] { return now; }, [this](double s) { waits.push_back(s), now += s; });
  }
};

TEST(FramePacer, WaitsOutTheRestOfEachFrameAndReportsItsRealLength) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer();
  EXPECT_DOUBLE_EQ(pacer.NextFrame(60), 1.0 / 60.0);
  clock.now += 0.005;  // the frame's own work
  EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-9);
  ASSERT_EQ(clock.waits.size(), 1u);
  EXPECT_NEAR(clock.waits[0], 1.0 / 60.0 - 0.005, 1e-9);
}

TEST(FramePacer, KeepsTheBeatWhenAWaitOverslept) {
  FakeClock clock;
  FramePacer pacer([&clock] { return clock.now; },
                   [&clock](double s) { clock.now += s + 0.004; });  // wakes 4 ms late
  pacer.NextFrame(50);
  double total = 0.0;
  for (int i = 0; i < 50; ++i) {
    clock.now += 0.002;
    total += pacer.NextFrame(50);
  }
  EXPECT_NEAR(total, 1.0, 0.005) << "late wake-ups are made up by the next frames";
}

TEST(FramePacer, ALongFrameIsReportedAndNotFollowedByARush) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer();
  pacer.NextFrame(60);
  clock.now += 0.5;  // a stall
  EXPECT_NEAR(pacer.NextFrame(60), 0.5, 1e-9);
  clock.now += 0.001;
  EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-9) << "the next frame waits its whole turn";
}

TEST(FramePacer, NoTargetOrNoWaitingRunsFramesBackToBack) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer();
  pacer.NextFrame(0);
  clock.now += 0.003;
  EXPECT_NEAR(pacer.NextFrame(0), 0.003, 1e-9);
  clock.now += 0.002;
  EXPECT_NEAR(pacer.NextFrame(60, false), 0.002, 1e-9);
  EXPECT_TRUE(clock.waits.empty());
}

}  // namespace
}  // namespace zorvane
