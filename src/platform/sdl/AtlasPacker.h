#pragma once
// Places rectangles on pages of a fixed width in shelves (rows), tallest
// first, each with a gutter of `gutter` pixels on every side that belongs
// to it alone. A page grows downwards up to maxHeight; then the next page
// begins. A page is as wide and as tall as what it holds. Rectangles of different groups never share a page.
#include <vector>

namespace zorvane {

struct PackRequest {
  int width = 0;
  int height = 0;
  int group = 0;
};

struct PackPlacement {
  int page = 0;
  int x = 0;  // of the rectangle itself, inside its gutter
  int y = 0;
  bool placed = false;  // false for a rectangle larger than a page
};

struct PackResult {
  std::vector<PackPlacement> placements;  // in request order
  std::vector<int> pageHeights;           // rows used, a multiple of 4
  std::vector<int> pageWidths;            // columns used, a multiple of 4
};

class AtlasPacker {
 public:
  AtlasPacker(int pageWidth, int maxHeight, int gutter);

  PackResult Pack(const std::vector<PackRequest>& requests) const;

 private:
  int pageWidth_;
  int maxHeight_;
  int gutter_;
};

}  // namespace zorvane
