/*
 * Reduces a piece of ARGB art to two summed-area tables, one counting its clear blocks and one its
 * opaque blocks. Of reads every pixel once to fill them. Pixels then turns a pixel range into a
 * block range and compares each table's count with the number of blocks, at the same cost for a
 * large range as for a small one.
 */
#include "platform/sdl/BlockCoverage.h"

#include <algorithm>

namespace zorvane {
namespace {

std::uint32_t Alpha(std::uint32_t argb) { return argb >> 24; }

}  // namespace

BlockCoverage BlockCoverage::Of(const std::uint32_t* pixels, int stride, int width, int height) {
  BlockCoverage cover;
  cover.width_ = std::max(width, 0);
  cover.height_ = std::max(height, 0);
  cover.columns_ = (cover.width_ + kBlock - 1) / kBlock;
  cover.rows_ = (cover.height_ + kBlock - 1) / kBlock;
  const std::size_t line = static_cast<std::size_t>(cover.columns_) + 1;
  cover.clear_.assign(line * (static_cast<std::size_t>(cover.rows_) + 1), 0);
  cover.opaque_ = cover.clear_;
  for (int row = 0; row < cover.rows_; ++row) {
    for (int column = 0; column < cover.columns_; ++column) {
      bool clear = true, opaque = true;
      // The last column and row may be cut short by the piece's edge; only the pixels inside it
      // decide their kind.
      const int x1 = std::min(cover.width_, (column + 1) * kBlock);
      const int y1 = std::min(cover.height_, (row + 1) * kBlock);
      for (int y = row * kBlock; y < y1; ++y) {
        const std::uint32_t* p = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = column * kBlock; x < x1; ++x) {
          const std::uint32_t a = Alpha(p[x]);
          clear = clear && a == 0;
          opaque = opaque && a == 255;
        }
      }
      const std::size_t at =
          (static_cast<std::size_t>(row) + 1) * line + static_cast<std::size_t>(column) + 1;
      // Left plus above counts the blocks above and to the left twice, so they are taken off once.
      // Row 0 and column 0 of the table stay zero, which spares the first blocks a special case.
      const auto sum = [&](std::vector<std::uint32_t>& t, bool here) {
        t[at] = (here ? 1u : 0u) + t[at - 1] + t[at - line] - t[at - line - 1];
      };
      sum(cover.clear_, clear);
      sum(cover.opaque_, opaque);
    }
  }
  return cover;
}

std::uint32_t BlockCoverage::Count(const std::vector<std::uint32_t>& table, int column, int row) const {
  return table[static_cast<std::size_t>(row) * (static_cast<std::size_t>(columns_) + 1) +
               static_cast<std::size_t>(column)];
}

std::uint32_t BlockCoverage::CountIn(const std::vector<std::uint32_t>& table, int c0, int r0, int c1,
                                     int r1) const {
  // Unsigned wrap-around in between does no harm, as the final count is never negative.
  return Count(table, c1, r1) - Count(table, c0, r1) - Count(table, c1, r0) + Count(table, c0, r0);
}

Cover BlockCoverage::Pixels(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_ - 1), y1 = std::min(y1, height_ - 1);
  if (x1 < x0 || y1 < y0) return Cover::kClear;
  // The ends become exclusive here: pixels 5 to 16 touch blocks 0, 1 and 2, so c0 is 0 and c1 is
  // 3.
  const int c0 = x0 / kBlock, r0 = y0 / kBlock, c1 = x1 / kBlock + 1, r1 = y1 / kBlock + 1;
  const std::uint32_t blocks = static_cast<std::uint32_t>((c1 - c0) * (r1 - r0));
  if (CountIn(clear_, c0, r0, c1, r1) == blocks) return Cover::kClear;
  if (CountIn(opaque_, c0, r0, c1, r1) == blocks) return Cover::kOpaque;
  return Cover::kPartial;
}

}  // namespace zorvane
