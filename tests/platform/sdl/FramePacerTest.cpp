#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FramePacer.h"

namespace zorvane {
namespace {

// A clock that moves only when the pacer waits or the "frame" works.
struct FakeClock {
  double now = 100.0;
  std::vector<double> waits;

  FramePacer Pacer(double lead = 0.0) {
    return FramePacer([this] { return now; }, [this](double s, bool) { waits.push_back(s), now += s; }, lead);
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
                   [&clock](double s, bool) { clock.now += s + 0.004; });  // wakes 4 ms late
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

// Each frame's turn begins 4 ms before its beat, and its picture is shown
// on the beat however long the frame took within those 4 ms; a frame that
// took longer is shown at once, and the next is back on the beat.
TEST(FramePacer, WithALeadPicturesAreShownOnTheBeat) {
  constexpr double kBeat = 1.0 / 60.0;
  constexpr double kLead = 0.004;
  FakeClock clock;
  FramePacer pacer = clock.Pacer(kLead);
  pacer.NextFrame(60);
  struct Case {
    double work;   // from the turn's start to the picture
    double shown;  // when the picture went, in beats after the first
  };
  const Case cases[] = {
      {0.001, 0.0}, {0.0035, 1.0}, {0.0001, 2.0}, {0.0065, 3.0 + 0.0025 / kBeat}, {0.002, 4.0}};
  double first = -1.0;
  for (const Case& c : cases) {
    pacer.NextFrame(60);
    clock.now += c.work;
    pacer.WaitForBeat();
    if (first < 0.0) first = clock.now;
    EXPECT_NEAR((clock.now - first) / kBeat, c.shown, 1e-6) << "work " << c.work;
    clock.now += 0.0002;  // the picture's own sending
  }
}

TEST(FramePacer, TheLeadFollowsTheSlowestFrameOfTheLastSecond) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer(0.002);
  pacer.NextFrame(60);
  // Seconds from a frame's turn to its picture.
  auto frame = [&](double work) {
    pacer.NextFrame(60);
    const double turn = clock.now;
    clock.now += work;
    pacer.WaitForBeat();
    return clock.now - turn;
  };
  EXPECT_NEAR(frame(0.001), 0.002, 1e-9) << "the least lead";
  EXPECT_NEAR(frame(0.005), 0.005, 1e-9) << "longer than the lead: shown at once";
  EXPECT_NEAR(frame(0.005), 0.0055, 1e-9) << "the lead now covers it, and a little more";
  EXPECT_NEAR(frame(0.012), 0.012, 1e-9);
  EXPECT_NEAR(frame(0.001), 0.008, 1e-9) << "never more than half a beat";
  for (int i = 0; i < 59; ++i) frame(0.001);
  EXPECT_NEAR(frame(0.001), 0.002, 1e-9) << "a second later the slow frames are forgotten";
}

TEST(FramePacer, WithALeadEachFrameStillCountsOneBeat) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer(0.004);
  pacer.NextFrame(60);
  for (int i = 0; i < 5; ++i) {
    clock.now += 0.002;
    pacer.WaitForBeat();
    EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-9);
  }
}

TEST(FramePacer, AFrameThatDidNotWaitIsShownAtOnce) {
  FakeClock clock;
  FramePacer pacer = clock.Pacer(0.004);
  pacer.WaitForBeat();  // before any frame
  pacer.NextFrame(60);
  pacer.WaitForBeat();  // the first frame has no beat to keep
  clock.now += 0.001;
  pacer.NextFrame(60, false);
  pacer.WaitForBeat();
  clock.now += 0.001;
  pacer.NextFrame(0);
  pacer.WaitForBeat();
  EXPECT_TRUE(clock.waits.empty());
}

}  // namespace
}  // namespace zorvane
