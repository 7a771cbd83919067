/*
 * Pins down SmoothDamp, which moves a value one step towards a goal and keeps its speed between
 * calls in a velocity the caller owns. Tests that need just the end value go through Damp; those
 * that check single frames or the speed itself call SmoothDamp directly. The scalar and the Vec3
 * form are both covered, the latter partly by comparing it with scalar springs run alongside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "track/SmoothDamp.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps a scalar spring from `from` towards a fixed `to` for `seconds`.
struct Run {
  float value;
  float velocity = 0.0f;
};

// Rounds to a whole number of frames, because a float quotient just under an integer would lose a
// frame if truncated. Half a second is 30 frames at kFrame, 72 at 1/144 and 2 at 0.25.
Run Damp(float from, float to, float smoothTime, float seconds, float dt = kFrame) {
  Run run{from};
  const int frames = static_cast<int>(std::lround(seconds / dt));
  for (int i = 0; i < frames; ++i) run.value = SmoothDamp(run.value, to, run.velocity, smoothTime, dt);
  return run;
}

TEST(SmoothDampTest, AStepIsApproachedWithoutOvershootAndReached) {
  for (const float smoothTime : {0.05f, 0.3f, 1.0f}) {
    SCOPED_TRACE(smoothTime);
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // Runs for ten smooth times, about 30 frames for 0.05 s and 600 for 1 s, so the goal must be
    // reached by then.
    for (int frame = 0; frame < static_cast<int>(10.0f * smoothTime / kFrame) + 1; ++frame) {
      value = SmoothDamp(value, 10.0f, velocity, smoothTime, kFrame);
      ASSERT_GE(value, previous) << "moves only towards the goal, frame " << frame;
      ASSERT_LE(value, 10.0f) << "frame " << frame;
      previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
  }
}

// A critically damped spring from rest covers the same share of the way at
// the same multiple of its smooth time, whatever that time is: about 59 %
// after one smooth time and about 98 % after three.
TEST(SmoothDampTest, SmoothTimeSetsHowLongTheWayTakes) {
  struct Case {
    float smoothTime;
    float after;       // seconds
    float coveredLow;  // share of the way, 0..1
    float coveredHigh;
  };
  // What counts is after divided by smoothTime: three rows have a ratio of 1 and two a ratio of 3.
  // The row with 0.3 s of a 1 s smooth time gives 1 - 1.6 * e^-0.6, about 0.12.
  const Case cases[] = {
      {0.3f, 0.3f, 0.57f, 0.62f}, {0.3f, 0.9f, 0.97f, 0.99f}, {1.0f, 1.0f, 0.57f, 0.62f},
      {1.0f, 0.3f, 0.10f, 0.20f}, {0.1f, 0.1f, 0.57f, 0.62f}, {0.1f, 0.3f, 0.97f, 0.99f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "smooth time " << c.smoothTime << " after " << c.after);
    const float covered = Damp(0.0f, 100.0f, c.smoothTime, c.after).value / 100.0f;
    EXPECT_GE(covered, c.coveredLow);
    EXPECT_LE(covered, c.coveredHigh);
  }
}

TEST(SmoothDampTest, TheResultDoesNotDependOnTheFrameRate) {
  for (const float dt : {1.0f / 30.0f, 1.0f / 144.0f, 0.25f}) {
    SCOPED_TRACE(dt);
    // A step of 0.25 s is nearly the whole smooth time, so a step that merely approximated the
    // spring would miss this tolerance.
    EXPECT_NEAR(Damp(0.0f, 10.0f, 0.3f, 0.5f, dt).value, Damp(0.0f, 10.0f, 0.3f, 0.5f, kFrame).value, 1e-3f);
  }
}

TEST(SmoothDampTest, SpeedCarriedTowardsTheGoalStopsThereInsteadOfSwingingPast) {
  float velocity = 500.0f;  // far more than the spring itself would reach
  // At 500 units a second one frame would cover about 8 units, but the goal is 1 away.
  const float value = SmoothDamp(9.0f, 10.0f, velocity, 0.3f, kFrame);
  EXPECT_EQ(value, 10.0f);
  // Speed left over here would carry the value past the goal on the next step.
  EXPECT_EQ(velocity, 0.0f);

  Vec3 velocity3{500.0f, 0.0f, 0.0f};
  const Vec3 value3 = SmoothDamp(Vec3{9.0f, 2.0f, 0.0f}, Vec3{10.0f, 2.0f, 0.0f}, velocity3, 0.3f, kFrame);
  EXPECT_EQ(value3, (Vec3{10.0f, 2.0f, 0.0f}));
  EXPECT_EQ(velocity3, Vec3{});
}

TEST(SmoothDampTest, MaxSpeedCapsTheSpeedButItIsReached) {
  float value = 0.0f;
  float velocity = 0.0f;
  float fastest = 0.0f;
  // Ten seconds at 5 units a second cover at most 50 of the 1000 units, so the spring never comes
  // near enough to brake.
  for (int frame = 0; frame < 600; ++frame) {
    const float before = value;
    value = SmoothDamp(value, 1000.0f, velocity, 0.3f, kFrame, 5.0f);
    fastest = std::max(fastest, (value - before) / kFrame);
  }
  EXPECT_LE(fastest, 5.0f * 1.001f);
  // Without a lower bound, a spring held far below the cap would pass too.
  EXPECT_GE(fastest, 5.0f * 0.95f);
}

TEST(SmoothDampTest, NoTimeNoChange) {
  for (const float dt : {0.0f, -0.1f}) {
    // Starts with a speed other than zero so that a reset would show.
    float velocity = 3.0f;
    EXPECT_EQ(SmoothDamp(1.0f, 10.0f, velocity, 0.3f, dt), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
  }
}

TEST(SmoothDampTest, AZeroSmoothTimeJumpsToTheGoalWithoutBlowingUp) {
  float velocity = 0.0f;
  const float value = SmoothDamp(0.0f, 10.0f, velocity, 0.0f, kFrame);
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  // An infinite or NaN velocity would spoil the next step even if this value looked right.
  EXPECT_TRUE(std::isfinite(velocity));
}

TEST(SmoothDampTest, EachAxisOfAVectorMovesAsItsOwnSpring) {
  Vec3 value{0.0f, 5.0f, 0.0f};
  Vec3 velocity{};
  float x = 0.0f, y = 5.0f, vx = 0.0f, vy = 0.0f;
  const Vec3 goal{4.0f, -2.0f, -10.0f};
  for (int frame = 0; frame < 30; ++frame) {
    value = SmoothDamp(value, goal, velocity, 0.3f, kFrame);
    x = SmoothDamp(x, goal.x, vx, 0.3f, kFrame);
    y = SmoothDamp(y, goal.y, vy, 0.3f, kFrame);
  }
  EXPECT_NEAR(value.x, x, 1e-5f);
  EXPECT_NEAR(value.y, y, 1e-5f);
  // z has no scalar twin; after half a second it has to be on its way, strictly between start and
  // goal.
  EXPECT_LT(value.z, 0.0f);
  EXPECT_GT(value.z, goal.z);
}

}  // namespace
}  // namespace zorvane
