/*
 * Pins down the random source: a seed fixes its sequence, integer ranges leave out their upper
 * end, and float results may include both ends. The statistical checks run on fixed seeds, so they
 * see the same draws on every run and don't fail by chance. The last test reaches the source
 * through Runtime.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

#include "platform/Random.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

// Takes the generator by reference, so the draws move the caller's sequence on.
std::vector<std::uint32_t> Draws(Random& random, int count) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextBits());
  return out;
}

TEST(Random, SameSeedReplaysTheSameDraws) {
  Random a(42);
  Random b(42);
  EXPECT_EQ(Draws(a, 100), Draws(b, 100));
  a.Seed(42);
  Random fresh(42);
  EXPECT_EQ(Draws(a, 10), Draws(fresh, 10)) << "reseeding restarts the sequence";
}

TEST(Random, DifferentSeedsGiveDifferentDraws) {
  Random a(1);
  Random b(2);
  EXPECT_NE(Draws(a, 8), Draws(b, 8));
}

TEST(Random, TheDrawsOfASeedNeverChange) {
  // A seed in a bug report must replay the same run on any machine and
  // after any rebuild.
  Random random(2024);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(random.Range(0, 1000));
  // These values depend on the way Range maps bits to 0 to 999 as well as on the bits themselves,
  // so a change to either one breaks replay.
  EXPECT_EQ(draws, (std::vector<int>{99, 853, 799, 164, 163, 635, 702, 795}));
}

struct IntCase {
  int min;
  int maxExclusive;
};

TEST(Random, IntRangeStaysInsideAndReachesEveryValue) {
  const std::vector<IntCase> cases = {{0, 1}, {5, 15}, {-3, 3}, {0, 6}, {1, 100}};
  Random random(7);
  for (const IntCase& c : cases) {
    std::set<int> seen;
    // The widest case has 99 values, so each is expected about 200 times, and one that never turns
    // up points to a real gap.
    for (int i = 0; i < 20000; ++i) {
      const int v = random.Range(c.min, c.maxExclusive);
      ASSERT_GE(v, c.min) << c.min << ".." << c.maxExclusive;
      ASSERT_LT(v, c.maxExclusive) << c.min << ".." << c.maxExclusive;
      seen.insert(v);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min) << c.min << ".." << c.maxExclusive;
  }
}

TEST(Random, EmptyIntRangeGivesItsMinimum) {
  Random random(7);
  // Equal and reversed ends both count as empty. In the last pair, max minus min doesn't fit in an
  // int, so the range must be recognised as empty without that subtraction.
  for (const IntCase& c : std::vector<IntCase>{{5, 5}, {5, 2}, {INT_MAX, INT_MIN}}) {
    EXPECT_EQ(random.Range(c.min, c.maxExclusive), c.min);
  }
}

TEST(Random, FullIntRangeDoesNotOverflow) {
  Random random(9);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width is 4294967295, too large for an int but just within 32 unsigned bits.
    const int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, IntRangeIsEvenlySpread) {
  Random random(11);
  constexpr int kBuckets = 10;
  constexpr int kDraws = 100000;
  std::array<int, kBuckets> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, kBuckets))];
  // Each bucket expects 10000 draws and may be off by 500, or five percent. Chance alone gives a
  // standard deviation of about 95.
  for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 20);
}

TEST(Random, ValueCoversTheUnitIntervalInclusive) {
  Random random(3);
  // The extremes start at the opposite ends, so the first draw replaces them.
  float lo = 1.0f;
  float hi = 0.0f;
  double sum = 0.0;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

struct FloatCase {
  float a;
  float b;
};

TEST(Random, FloatRangeStaysBetweenItsEnds) {
  // Includes reversed ends, equal ends, and a pair whose width of 6.8e38 exceeds the largest
  // float, so computing b - a in float would give infinity.
  const std::vector<FloatCase> cases = {
      {-2.0f, 2.0f}, {0.0f, 0.5f}, {3.0f, -1.0f}, {1.5f, 1.5f}, {-3.4e38f, 3.4e38f}};
  Random random(5);
  for (const FloatCase& c : cases) {
    const float lo = std::min(c.a, c.b);
    const float hi = std::max(c.a, c.b);
    for (int i = 0; i < 5000; ++i) {
      const float v = random.Range(c.a, c.b);
      ASSERT_GE(v, lo) << c.a << " " << c.b;
      ASSERT_LE(v, hi) << c.a << " " << c.b;
    }
  }
}

TEST(Random, RuntimeDrawsComeFromItsSeededSource) {
  Runtime a;
  Runtime b;
  a.GetRandom().Seed(99);
  b.GetRandom().Seed(99);
  EXPECT_EQ(Draws(a.GetRandom(), 20), Draws(b.GetRandom(), 20));
}

}  // namespace
}  // namespace zorvane
