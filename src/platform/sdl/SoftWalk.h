#pragma once
// Where the CPU canvas's loops (SoftRaster) sample a texture: positions in
// texels, fixed point, walked pixel after pixel along one axis, and the
// texels a walk reads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/sdl/SoftPixels.h"

namespace zorvane::soft {

constexpr int kFraction = 16;  // bits of a texel position after the point
constexpr double kOne = 1 << kFraction;

// Where a texture axis is sampled, pixel after pixel: a texel index and
// the weight of the next texel, in fixed point.
struct Walk {
  std::int64_t at = 0;
  std::int64_t step = 0;
};

// The axis of `size` texels mapped onto [from, to) of the screen, from t0
// to t1, walked from the centre of pixel `first`.
inline Walk WalkOf(float from, float to, float t0, float t1, int size, int first, bool linear) {
  const double perPixel = (static_cast<double>(t1) - t0) * size / (static_cast<double>(to) - from);
  double start = (static_cast<double>(t0) * size) + (first + 0.5 - from) * perPixel;
  if (linear) start -= 0.5;
  // To a 256th of a texel, the filter's own precision: art drawn one texel
  // a pixel then starts on a texel exactly, with nothing to blend.
  constexpr double kSteps = 256.0;
  return {std::llround(start * kSteps) * static_cast<std::int64_t>(kOne / kSteps),
          std::llround(perPixel * kOne)};
}

// As WalkOf, from pixel `first`, but walked from the first pixel the
// rectangle covers: a clip leaves the pixels it keeps as they were.
inline Walk WalkFrom(float from, float to, float t0, float t1, int size, int first, bool linear) {
  const int start = static_cast<int>(std::ceil(from - 0.5f));
  Walk walk = WalkOf(from, to, t0, t1, size, start, linear);
  walk.at += walk.step * (first - start);
  return walk;
}

// The first and last texel positions a walk of `count` pixels reads,
// lowest first (a flipped walk runs backwards), not clamped.
inline std::pair<int, int> Ends(Walk walk, int count) {
  const auto a = static_cast<int>(walk.at >> kFraction);
  const auto b = static_cast<int>((walk.at + walk.step * (count - 1)) >> kFraction);
  return std::minmax(a, b);
}

// The two texel rows sampled at fixed-point position `at` down a texture,
// and the weight of the lower one (0 at the edges and for nearest).
struct TexelRows {
  int top = 0;
  int bottom = 0;
  std::uint32_t weight = 0;
};

inline TexelRows RowsAt(std::int64_t at, int height, bool linear) {
  const auto row = static_cast<int>(at >> kFraction);
  const bool weighted = linear && row >= 0 && row < height - 1;
  return {std::clamp(row, 0, height - 1), std::clamp(row + 1, 0, height - 1),
          weighted ? static_cast<std::uint32_t>((at >> (kFraction - 8)) & 0xFF) : 0u};
}

// The texel at fixed-point position `at` of a row, clamped to its edge.
inline int Index(std::int64_t at, int size) {
  const auto i = static_cast<int>(at >> kFraction);
  return std::clamp(i, 0, size - 1);
}

// Bilinear along a row; at the edges the edge texel alone.
inline std::uint32_t Filtered(const std::uint32_t* row, std::int64_t at, int size) {
  const auto i = static_cast<int>(at >> kFraction);
  if (i < 0) return row[0];
  if (i >= size - 1) return row[size - 1];
  const auto f = static_cast<std::uint32_t>((at >> (kFraction - 8)) & 0xFF);
  return f == 0 ? row[i] : Lerp(row[i], row[i + 1], f);
}

// True when the texels first..last of a row are all the same.
inline bool Plain(const std::uint32_t* row, int first, int last) {
  const std::uint32_t texel = row[first];
  for (int i = first + 1; i <= last; ++i) {
    if (row[i] != texel) return false;
  }
  return true;
}

// The texels `count` pixels read along a walk, from the first to one past
// the last (filtering reads the next), within the texture.
inline std::pair<int, int> Reach(Walk walk, int count, int size) {
  const auto [first, last] = Ends(walk, count);
  return {std::clamp(first, 0, size - 1), std::clamp(last + 1, 0, size - 1)};
}

}  // namespace zorvane::soft
