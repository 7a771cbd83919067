#pragma once
// Which parts of a frame's large upright sprites are worth drawing. A
// software renderer pays for every pixel it fills, and a track's layers
// (sky, far and near scenery, ground) lie over each other across most of
// the view. The play area is cut into cells of kCell pixels; looking at the
// sprites from the front back, a cell that opaque sprites in front have
// already filled is left out of the ones behind, and so is a cell where a
// sprite's art is clear. What is left is drawn as runs of cells along each
// row: the opaque ones without blending, the rest blended.
//
// Storage is made once: a frame with more runs than it holds leaves the
// sprites that do not fit unplanned, drawn whole as ever.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sdl/SpriteShape.h"

namespace zorvane {

class OcclusionPlan {
 public:
  static constexpr int kCell = 32;                      // pixels a side
  static constexpr float kMinPixels = 128.0f * 128.0f;  // smaller sprites are drawn whole
  static constexpr std::size_t kMaxRuns = 8192;
  static constexpr std::size_t kMaxItems = 4096;

  struct Run {
    int x0, y0, x1, y1;  // screen pixels, ends excluded
    bool opaque;         // the art is opaque all over it
  };

  OcclusionPlan();

  // Before a frame: a play area of width x height pixels, `items` draw items.
  void Begin(int width, int height, std::size_t items);
  // Plans the item at index; call from the last item drawn to the first.
  // solid: the sprite's colour lets its opaque art hide what is behind.
  // False (the item stays unplanned) for a sprite too small or without
  // coverage, or when storage is full.
  bool Add(std::size_t index, const SpriteShape& shape, bool solid);

  bool Planned(std::size_t index) const { return index < ranges_.size() && ranges_[index].planned; }
  // An unplanned item has none.
  std::span<const Run> RunsOf(std::size_t index) const;

  // Worth planning: upright, large and with coverage of its art.
  static bool Wanted(const SpriteShape& shape);

 private:
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
    bool planned = false;
  };

  Cover Classify(const SpriteShape& shape, int x0, int y0, int x1, int y1) const;
  bool PlanRow(const SpriteShape& shape, const SDL_Rect& area, int row, bool solid);
  bool Covered(int column, int row) const {
    return covered_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                    static_cast<std::size_t>(column)] != 0;
  }
  void MarkCovered(int column, int row) {
    covered_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
             static_cast<std::size_t>(column)] = 1;
  }

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> covered_;
  std::vector<Run> runs_;
  std::vector<Range> ranges_;
};

}  // namespace zorvane
