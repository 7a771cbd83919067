#pragma once
// What a large piece of art holds, block by block: wholly clear, wholly
// opaque or neither. Found once when the atlas is made, so that a frame can
// ask of any part of a sprite whether drawing it adds nothing (clear),
// hides what lies behind it (opaque) or must be blended, without reading
// pixels.
//
// Answers are conservative: a part is called clear or opaque only when
// every block it touches is, so a block holding both kinds of pixel makes
// the whole part "partial".
#include <cstdint>
#include <vector>

namespace zorvane {

enum class Cover : std::uint8_t { kClear, kPartial, kOpaque };

class BlockCoverage {
 public:
  static constexpr int kBlock = 8;  // pixels a side

  // pixels: straight ARGB words, `stride` per row, width x height of them.
  static BlockCoverage Of(const std::uint32_t* pixels, int stride, int width, int height);

  // The pixels [x0, x1] x [y0, y1] of the piece, ends included, clamped to
  // it; a range wholly outside the piece is clear.
  Cover Pixels(int x0, int y0, int x1, int y1) const;

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  // Blocks of a kind in the blocks [0, column) x [0, row).
  std::uint32_t Count(const std::vector<std::uint32_t>& table, int column, int row) const;
  std::uint32_t CountIn(const std::vector<std::uint32_t>& table, int c0, int r0, int c1, int r1) const;

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  // Summed-area tables of the blocks, (rows_ + 1) x (columns_ + 1).
  std::vector<std::uint32_t> clear_;
  std::vector<std::uint32_t> opaque_;
};

}  // namespace zorvane
