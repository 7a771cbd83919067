/*
 * Checks how a trail records, ages and drops the points it leaves behind a moving object. The
 * fixture puts one trail on one object, and Step moves that object before running a frame, so the
 * frame sees the new position. Most expectations count frames of fixed length against the trail's
 * half-second lifetime.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/render/Trail.h"

namespace zorvane {
namespace {

// An eighth of a second is exact in binary, so summed ages carry no rounding error and the 0.5 s
// limit falls on exactly four frames.
constexpr float kFrame = 0.125f;

class TrailTest : public ::testing::Test {
 protected:
  TrailTest() : trail(rt.CreateObject("figure").AddComponent<Trail>()) {
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
  }

  // Moves the figure by dx and runs one frame.
  void Step(float dx) {
    const Vec3 p = trail.Object().Position();
    trail.Object().SetPosition({p.x + dx, p.y, p.z});
    rt.Frame(kFrame);
  }

  // Must stay declared before trail: the constructor binds trail to a component created through
  // rt, and members are initialised in declaration order.
  Runtime rt;
  Trail& trail;
};

TEST_F(TrailTest, RecordsPositionsOnlyAfterMovingFarEnough) {
  // The first point needs no movement. The next step, 0.05, is short of the 0.1 minimum and adds
  // none; the third reaches 0.25 and is recorded there.
  Step(0.0f);
  Step(0.05f);
  Step(0.2f);
  ASSERT_EQ(trail.PointCount(), 2u);
  EXPECT_FLOAT_EQ(trail.Point(0).position.x, 0.0f);
  EXPECT_FLOAT_EQ(trail.Point(1).position.x, 0.25f);
}

TEST_F(TrailTest, PointsOlderThanItsTimeFadeOutAndStopEmittingAddsNone) {
  for (int i = 0; i < 3; ++i) Step(1.0f);
  trail.emitting = false;
  Step(1.0f);
  EXPECT_EQ(trail.PointCount(), 3u);
  EXPECT_FLOAT_EQ(trail.Age(0), 3 * kFrame);
  Step(1.0f);  // the first point is now 0.5 s old: still within its time
  EXPECT_EQ(trail.PointCount(), 3u);
  // The first point is now 0.625 s old and goes, while the second, at exactly 0.5 s, stays.
  Step(1.0f);
  EXPECT_EQ(trail.PointCount(), 2u);
  for (int i = 0; i < 3; ++i) Step(1.0f);
  EXPECT_EQ(trail.PointCount(), 0u);
}

TEST_F(TrailTest, PausedGameTimeHoldsTheTrail) {
  for (int i = 0; i < 3; ++i) Step(1.0f);
  rt.GetTime().SetTimeScale(0.0f);
  // Twenty frames would be 2.5 s of running time, far beyond the trail's 0.5 s.
  for (int i = 0; i < 20; ++i) rt.Frame(kFrame);
  EXPECT_EQ(trail.PointCount(), 3u);
}

TEST_F(TrailTest, FullRingKeepsTheNewestPointsInOrder) {
  // A long lifetime leaves capacity, not age, to decide which points go.
  trail.time = 1000.0f;
  const std::size_t steps = Trail::kMaxPoints * 3 + 5;
  for (std::size_t i = 0; i < steps; ++i) Step(1.0f);

  ASSERT_EQ(trail.PointCount(), Trail::kMaxPoints);
  // Step n records x = n, so the newest point equals the step count and the oldest lies kMaxPoints
  // - 1 behind it.
  const float newest = static_cast<float>(steps);
  EXPECT_FLOAT_EQ(trail.Point(Trail::kMaxPoints - 1).position.x, newest);
  EXPECT_FLOAT_EQ(trail.Point(0).position.x, newest - static_cast<float>(Trail::kMaxPoints - 1));
  for (std::size_t i = 1; i < trail.PointCount(); ++i) {
    EXPECT_LT(trail.Point(i - 1).position.x, trail.Point(i).position.x) << i;
  }
  // The points live inside the component: no storage outside it to grow.
  const auto* begin = reinterpret_cast<const char*>(&trail);
  const auto* point = reinterpret_cast<const char*>(&trail.Point(0));
  EXPECT_TRUE(point >= begin && point < begin + sizeof(Trail));
}

TEST_F(TrailTest, SwitchingOnStartsAnEmptyTrail) {
  for (int i = 0; i < 3; ++i) Step(1.0f);
  trail.Object().SetActive(false);
  // Moved while inactive: points kept from before would join x = 3 to x = 100.
  trail.Object().SetPosition({100, 0, 0});
  trail.Object().SetActive(true);
  EXPECT_EQ(trail.PointCount(), 0u);
  rt.Frame(kFrame);
  ASSERT_EQ(trail.PointCount(), 1u);
  EXPECT_FLOAT_EQ(trail.Point(0).position.x, 100.0f);
}

}  // namespace
}  // namespace zorvane
