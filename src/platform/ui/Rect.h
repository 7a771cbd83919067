#pragma once
// An axis-aligned rectangle in screen pixels: origin at the top left of the
// screen, y growing downwards, as Input reports pointer positions.
#include "platform/Math.h"

namespace zorvane {

struct Rect {
  float x = 0.0f;  // left edge
  float y = 0.0f;  // top edge
  float width = 0.0f;
  float height = 0.0f;

  constexpr bool operator==(const Rect&) const = default;
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Left and top edges inside, right and bottom edges outside, so that two
  // rectangles sharing an edge never both take the same pixel.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
};

}  // namespace zorvane
