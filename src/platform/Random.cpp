#include "platform/Random.h"

#include <algorithm>

namespace zorvane {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Any odd increment selects a stream; this one is fixed so a seed alone
// decides the sequence.
constexpr std::uint64_t kStream = 0xDA3E39CB94B95BDBULL;
constexpr std::uint32_t kValueSteps = (1u << 24) - 1;  // a float holds 24 bits exactly
}  // namespace

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  increment_ = kStream | 1u;
  NextBits();
  state_ += seed;
  NextBits();
}

std::uint32_t Random::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound) {
  // Multiply-and-reject: the low word tells which draws would favour some
  // results, and those are drawn again.
  std::uint64_t product = std::uint64_t{NextBits()} * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = std::uint64_t{NextBits()} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32u);
}

float Random::Value() {
  const std::uint32_t steps = NextBits() >> 8u;
  return static_cast<float>(steps) / static_cast<float>(kValueSteps);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Range(float a, float b) {
  const float lo = std::min(a, b);
  const float hi = std::max(a, b);
  // Weighted sum rather than lo + (hi - lo) * v: the difference overflows
  // for ranges wider than half the float range. Rounding may step just past
  // an end, hence the clamp.
  const float v = Value();
  return std::clamp(lo * (1.0f - v) + hi * v, lo, hi);
}

}  // namespace zorvane
