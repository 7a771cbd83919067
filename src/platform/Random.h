#pragma once
// The runtime's source of random draws. Every random choice the game makes
// comes from here (Runtime::GetRandom()), so one seed replays a whole run:
// the same seed gives the same sequence on every machine and build.
//
// The engine is PCG32 (64-bit state, 32-bit output); the mapping to ranges
// is our own and unbiased, so results do not depend on the standard
// library's distributions.
#include <cstdint>

namespace zorvane {

class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x5A0E7A11E5EEDULL;

  // Starts from kDefaultSeed; the app reseeds before the first scene.
  Random() { Seed(kDefaultSeed); }
  explicit Random(std::uint64_t seed) { Seed(seed); }

  // Restarts the sequence; the same seed always gives the same draws.
  void Seed(std::uint64_t seed);

  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform integer in [minInclusive, maxExclusive): Range(5, 15) draws 5..14.
  // Returns minInclusive when the range is empty (max <= min).
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [a, b], both ends included; a > b is allowed and
  // draws from [b, a].
  float Range(float a, float b);

  // The raw engine output, for callers that need bits rather than numbers.
  std::uint32_t NextBits();

 private:
  // Uniform in [0, bound), bound > 0.
  std::uint32_t Below(std::uint32_t bound);

  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace zorvane
