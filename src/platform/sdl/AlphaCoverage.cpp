/*
 * Scans a piece's alpha for two rectangles: the box around what shows and the largest fully opaque
 * box. The first grows and the second shrinks by the reach of the filter, so both err towards
 * drawing too much rather than too little. Neither writes to the pixels.
 */
#include "platform/sdl/AlphaCoverage.h"

#include <algorithm>
#include <vector>

namespace zorvane {
namespace {

constexpr std::uint32_t kAlphaMask = 0xFF000000u;
constexpr int kFilterReach = 1;  // pixels

bool Opaque(std::uint32_t argb) { return (argb & kAlphaMask) == kAlphaMask; }

}  // namespace

PixelRect VisibleBounds(const std::uint32_t* pixels, int stride, int width, int height) {
  // Starts inside out, so the first visible pixel sets all four sides and right stays -1 when
  // there is none.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      if ((row[x] & kAlphaMask) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  left = std::max(0, left - kFilterReach), top = std::max(0, top - kFilterReach);
  right = std::min(width - 1, right + kFilterReach), bottom = std::min(height - 1, bottom + kFilterReach);
  // Both ends are inclusive, hence the + 1: columns 3 to 5 of a piece 10 wide grow to 2 to 6, a
  // width of 5.
  return {left, top, right - left + 1, bottom - top + 1};
}

PixelRect OpaqueInterior(const std::uint32_t* pixels, int stride, int width, int height) {
  // The largest rectangle under a histogram, row by row: runs[x] counts the
  // opaque pixels in column x that end at the current row.
  std::vector<int> runs(static_cast<std::size_t>(width) + 1, 0);
  std::vector<int> stack;
  stack.reserve(runs.size());
  PixelRect best;
  long bestArea = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) runs[static_cast<std::size_t>(x)] = Opaque(row[x]) ? runs[x] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= width; ++x) {
      // The extra column past the end has run 0, which empties the stack and so measures every
      // rectangle still open.
      const int run = x < width ? runs[static_cast<std::size_t>(x)] : 0;
      // The stack holds columns of rising runs. For runs 2, 3, 1 the last column closes the 3
      // (area 3), then the 2, which reaches back to column 0 (area 4).
      while (!stack.empty() && runs[static_cast<std::size_t>(stack.back())] >= run) {
        const int tall = runs[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        const int from = stack.empty() ? 0 : stack.back() + 1;
        const long area = static_cast<long>(tall) * (x - from);
        if (area > bestArea) bestArea = area, best = {from, y - tall + 1, x - from, tall};
      }
      stack.push_back(x);
    }
  }
  // The piece's own edges are extruded into its gutter (see ExtrudeEdges):
  // filtering there still samples opaque pixels.
  const int left = best.x > 0 ? kFilterReach : 0;
  const int top = best.y > 0 ? kFilterReach : 0;
  const int right = best.x + best.width < width ? kFilterReach : 0;
  const int bottom = best.y + best.height < height ? kFilterReach : 0;
  const PixelRect inner{best.x + left, best.y + top, best.width - left - right, best.height - top - bottom};
  // A box 2 pixels wide inside the piece loses both columns and counts as none.
  return inner.width > 0 && inner.height > 0 ? inner : PixelRect{};
}

}  // namespace zorvane
