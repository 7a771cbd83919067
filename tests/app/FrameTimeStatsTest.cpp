/*
 * Feeds FrameTimeStats known durations and checks its count, mean and percentiles, which are read
 * in microseconds. Percentiles are compared within 0.1 percent, while the mean is expected to be
 * exact. The remaining tests cover the ends of the range and the rule that adding a sample must
 * not allocate.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/AllocationCounter.h"
#include "app/FrameTimeStats.h"

namespace zorvane {
namespace {

using std::chrono::microseconds;
using std::chrono::nanoseconds;

TEST(FrameTimeStats, NothingRecordedReadsZero) {
  FrameTimeStats stats;
  EXPECT_EQ(stats.Count(), 0u);
  EXPECT_EQ(stats.MeanMicros(), 0.0);
  EXPECT_EQ(stats.PercentileMicros(0.99), 0.0);
}

TEST(FrameTimeStats, MeanAndPercentilesOfAnEvenSpread) {
  FrameTimeStats stats;
  // The sum of 1 to 100 is 5050, hence a mean of 50.5, and the percentile p is simply the value
  // 100 * p.
  for (int us = 1; us <= 100; ++us) stats.Add(microseconds(us));
  EXPECT_EQ(stats.Count(), 100u);
  EXPECT_DOUBLE_EQ(stats.MeanMicros(), 50.5);
  EXPECT_NEAR(stats.PercentileMicros(0.99), 99.0, 99.0 * 0.001);
  EXPECT_NEAR(stats.PercentileMicros(0.50), 50.0, 50.0 * 0.001);
  EXPECT_NEAR(stats.PercentileMicros(1.0), 100.0, 100.0 * 0.001);
}

struct TailCase {
  int fast;
  int slow;
  double p99;
};

TEST(FrameTimeStats, P99SeesTheSlowestPercentOnly) {
  // With 99 fast and 1 slow the 99th of 100 samples is still fast, so p99 is 10; with 98 and 2 it
  // is the first slow one, so 5000. A lone sample is its own p99.
  const std::vector<TailCase> cases = {{99, 1, 10.0}, {98, 2, 5000.0}, {0, 1, 5000.0}, {1, 0, 10.0}};
  for (const TailCase& c : cases) {
    FrameTimeStats stats;
    for (int i = 0; i < c.fast; ++i) stats.Add(microseconds(10));
    for (int i = 0; i < c.slow; ++i) stats.Add(microseconds(5000));
    EXPECT_NEAR(stats.PercentileMicros(0.99), c.p99, c.p99 * 0.001)
        << c.fast << " fast, " << c.slow << " slow";
  }
}

TEST(FrameTimeStats, PercentilesStayWithinATenthOfAPercentAcrossTheRange) {
  // One sample at half the value and one at four times it surround 98 equal ones, so the median
  // must fall on the value itself. 2047 and 2048 lie on either side of a power of two.
  for (std::int64_t nanos : {700LL, 2047LL, 2048LL, 3001LL, 123457LL, 9876543LL, 3000000001LL}) {
    FrameTimeStats stats;
    stats.Add(nanoseconds(nanos / 2));
    for (int i = 0; i < 98; ++i) stats.Add(nanoseconds(nanos));
    stats.Add(nanoseconds(nanos * 4));
    const double expected = static_cast<double>(nanos) / 1000.0;
    EXPECT_NEAR(stats.PercentileMicros(0.5), expected, expected * 0.001) << nanos;
  }
}

TEST(FrameTimeStats, SubMicrosecondFramesAreKept) {
  FrameTimeStats stats;
  stats.Add(nanoseconds(500));
  stats.Add(nanoseconds(700));
  EXPECT_DOUBLE_EQ(stats.MeanMicros(), 0.6);
  EXPECT_DOUBLE_EQ(stats.PercentileMicros(0.99), 0.7);
}

// The negative sample still counts, and reads as zero. The two hours are held to a ceiling
// somewhere between 30 and 40 minutes.
TEST(FrameTimeStats, NegativeAndHugeSamplesAreClamped) {
  FrameTimeStats stats;
  stats.Add(nanoseconds(-5));
  stats.Add(std::chrono::hours(2));
  EXPECT_EQ(stats.Count(), 2u);
  EXPECT_EQ(stats.PercentileMicros(0.01), 0.0);
  const double p100 = stats.PercentileMicros(1.0);
  EXPECT_GT(p100, 30.0 * 60 * 1e6);
  EXPECT_LT(p100, 40.0 * 60 * 1e6);
}

TEST(FrameTimeStats, RecordingDoesNotAllocate) {
  FrameTimeStats stats;
  // Taken after the stats object exists, so only the 100000 calls to Add are measured, with
  // samples from 0 to about 3.7 ms.
  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 100000; ++i) stats.Add(nanoseconds(i * 37));
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace zorvane
