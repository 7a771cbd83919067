#pragma once
// Straight ARGB pixels for the tests of the atlas's coverage: one of each
// kind that drawing tells apart.
#include <cstdint>

namespace zorvane::sample_pixels {

constexpr std::uint32_t kClear = 0x00000000u;
constexpr std::uint32_t kSolid = 0xFF336699u;
constexpr std::uint32_t kHalf = 0x80336699u;  // half transparent

}  // namespace zorvane::sample_pixels
