/*
 * Checks two rectangles computed from a piece's alpha: the part that shows anything, and a part
 * that is wholly opaque. Pieces are written as rows of characters, parsed into pixels and passed
 * with a stride, so a piece can also be a window into a wider page. The visible rectangle is
 * expected one pixel larger than the drawn pixels and the opaque one a pixel smaller, except where
 * they meet the piece's edge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/AlphaCoverage.h"
#include "platform/sdl/SamplePixels.h"

namespace zorvane {
namespace {

using namespace sample_pixels;

// A piece drawn as text: '.' clear, '#' opaque, '+' half transparent.
struct Piece {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Needs at least one row, and rows of equal length: the width is taken from the first row alone,
// and the pixels are packed with no gaps.
Piece Parse(const std::vector<std::string>& rows) {
  Piece piece{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows) {
    for (char c : row) piece.pixels.push_back(c == '#' ? kSolid : c == '+' ? kHalf : kClear);
  }
  return piece;
}

bool Same(const PixelRect& a, const PixelRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(AlphaCoverage, FindsWhatShowsAndWhatHidesWithRoomForFiltering) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    PixelRect visible;
    PixelRect opaque;
  };
  // The block covers columns 2-5 and rows 1-3. Grown by one pixel it shows in 6 x 5 from (1, 0);
  // shrunk by one it hides in 2 x 1 from (3, 2). In the wavy piece the two solid rows lose only
  // the upper one, since their other sides lie on the piece's edge.
  const std::vector<Case> cases = {
      {"opaque throughout: its extruded edges keep the whole",
       {"####", "####", "####"},
       {0, 0, 4, 3},
       {0, 0, 4, 3}},
      {"a block in clear margins",
       {"..........", "..####....", "..####....", "..####....", "..........", ".........."},
       {1, 0, 6, 5},
       {3, 2, 2, 1}},
      {"a soft rim around a solid middle",
       {"+++++", "+###+", "+###+", "+###+", "+++++"},
       {0, 0, 5, 5},
       {2, 2, 1, 1}},
      {"a wavy top over solid ground: the widest solid rows win",
       {"..#...#.", ".####.##", "########", "########"},
       {0, 0, 8, 4},
       {0, 3, 8, 1}},
      {"nothing but clear", {"....", "...."}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"see-through throughout", {"++", "++"}, {0, 0, 2, 2}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Piece piece = Parse(c.rows);
    const PixelRect visible = VisibleBounds(piece.pixels.data(), piece.width, piece.width, piece.height);
    const PixelRect opaque = OpaqueInterior(piece.pixels.data(), piece.width, piece.width, piece.height);
    EXPECT_TRUE(Same(visible, c.visible)) << c.name << ": visible " << visible.x << "," << visible.y << " "
                                          << visible.width << "x" << visible.height;
    EXPECT_TRUE(Same(opaque, c.opaque)) << c.name << ": opaque " << opaque.x << "," << opaque.y << " "
                                        << opaque.width << "x" << opaque.height;
  }
}

TEST(AlphaCoverage, ReadsOnlyThePieceInsideAWiderPage) {
  // The piece is the middle 3 x 2 of a 7-pixel-wide page whose other
  // pixels are opaque: they must not count.
  const std::vector<std::string> page = {"##...##", "##.#.##"};
  const Piece parsed = Parse(page);
  // Skips the two opaque columns on the left; the stride stays 7 so that the second row starts at
  // the right pixel.
  const std::uint32_t* origin = parsed.pixels.data() + 2;
  const PixelRect visible = VisibleBounds(origin, parsed.width, 3, 2);
  // The single solid pixel at (1, 1) grows to 3 x 3 and is cut to the piece's two rows. Shrunk by
  // a pixel, it leaves no opaque interior.
  EXPECT_TRUE(Same(visible, {0, 0, 3, 2})) << visible.x << "," << visible.y << " " << visible.width;
  EXPECT_TRUE(Same(OpaqueInterior(origin, parsed.width, 3, 2), {}));
}

}  // namespace
}  // namespace zorvane
