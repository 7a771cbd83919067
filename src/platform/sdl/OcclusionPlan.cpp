/*
 * Plans which cells of large sprites need drawing, using a grid of cells that opaque art has
 * already filled. Begin resets the grid for a frame, then Add takes items from front to back,
 * splits each into rows and stores its runs in one shared array, where a Range per item marks its
 * slice. Add both reads and marks the grid, so calling it in another order would hide sprites that
 * lie in front.
 */
#include "platform/sdl/OcclusionPlan.h"

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

// The art pixels that filtering reads for the screen pixels [a, b) along
// one axis: the two taps around each pixel's centre, and one more on each
// side for rounding.
void TexelSpan(float fa, float fb, float size, int& first, int& last) {
  // Art pixel centres lie at half positions, hence the 0.5; min and max handle mirrored art.
  // Fractions 0.1 and 0.2 of 100 pixels give 9.5 and 19.5, so first is 8 and last is 21.
  const float lo = std::min(fa, fb) * size - 0.5f;
  const float hi = std::max(fa, fb) * size - 0.5f;
  first = static_cast<int>(std::floor(lo)) - 1;
  last = static_cast<int>(std::floor(hi)) + 2;
}

}  // namespace

OcclusionPlan::OcclusionPlan() {
  runs_.reserve(kMaxRuns);
  ranges_.reserve(kMaxItems);
}

void OcclusionPlan::Begin(int width, int height, std::size_t items) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rounds up so a partial cell at the edge is counted: 720 pixels make 23 rows, the last 16
  // pixels high.
  columns_ = (width_ + kCell - 1) / kCell;
  rows_ = (height_ + kCell - 1) / kCell;
  covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
  runs_.clear();
  ranges_.assign(std::min(items, kMaxItems), Range{});
}

bool OcclusionPlan::Wanted(const SpriteShape& shape) {
  // The absolute value keeps a negative width or height from failing the size test.
  return shape.art.cover != nullptr && std::abs(shape.rect.w * shape.rect.h) >= kMinPixels;
}

bool OcclusionPlan::Add(std::size_t index, const SpriteShape& shape, bool solid) {
  if (index >= ranges_.size() || !Wanted(shape)) return false;
  const SDL_FRect whole = shape.Screen(SpritePart{});
  const int x0 = std::max(0, static_cast<int>(std::lround(whole.x)));
  const int y0 = std::max(0, static_cast<int>(std::lround(whole.y)));
  const int x1 = std::min(width_, static_cast<int>(std::lround(whole.x + whole.w)));
  const int y1 = std::min(height_, static_cast<int>(std::lround(whole.y + whole.h)));
  // An item wholly outside the play area stays planned with no runs. RunsOf is empty for an
  // unplanned item too, so only Planned tells them apart.
  Range range{runs_.size(), 0, true};
  if (x1 > x0 && y1 > y0) {
    const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
    for (int row = y0 / kCell; row <= (y1 - 1) / kCell; ++row) {
      if (!PlanRow(shape, area, row, solid)) {
        // Gives back the runs of the rows already planned, so that no half-planned item remains.
        // Cells it marked stay marked, which holds because an unplanned item is still drawn whole.
        runs_.resize(range.first);
        return false;
      }
    }
  }
  range.count = runs_.size() - range.first;
  ranges_[index] = range;
  return true;
}

bool OcclusionPlan::PlanRow(const SpriteShape& shape, const SDL_Rect& area, int row, bool solid) {
  const int top = std::max(row * kCell, area.y);
  const int bottom = std::min((row + 1) * kCell, area.y + area.h);
  // The clamp to height_ lets a cut-off cell row at the bottom edge count as whole.
  const bool wholeRow = top == row * kCell && bottom == std::min((row + 1) * kCell, height_);
  bool open = false;
  for (int column = area.x / kCell; column <= (area.x + area.w - 1) / kCell; ++column) {
    const int left = std::max(column * kCell, area.x);
    const int right = std::min((column + 1) * kCell, area.x + area.w);
    // A cell hidden from the front is treated like clear art, which also saves classifying it.
    const Cover cover = Covered(column, row) ? Cover::kClear : Classify(shape, left, top, right, bottom);
    if (cover == Cover::kClear) {
      open = false;
      continue;
    }
    const bool opaque = solid && cover == Cover::kOpaque;
    // A cell the sprite fills only partly must stay unmarked, or what shows beside the sprite
    // would be lost.
    if (opaque && wholeRow && left == column * kCell && right == std::min((column + 1) * kCell, width_))
      MarkCovered(column, row);
    // A run grows only over neighbouring cells of equal opacity; a skipped cell closes it, and
    // each row starts anew.
    if (open && runs_.back().opaque == opaque) {
      runs_.back().x1 = right;
      continue;
    }
    // Stops before push_back would have to reallocate.
    if (runs_.size() == runs_.capacity()) return false;
    runs_.push_back({left, top, right, bottom, opaque});
    open = true;
  }
  return true;
}

Cover OcclusionPlan::Classify(const SpriteShape& shape, int x0, int y0, int x1, int y1) const {
  int tx0, tx1, ty0, ty1;
  // Samples run from the centre of the first pixel to the centre of the last, as x1 and y1 are
  // excluded.
  TexelSpan(shape.FractionX(static_cast<float>(x0) + 0.5f), shape.FractionX(static_cast<float>(x1) - 0.5f),
            shape.art.width, tx0, tx1);
  TexelSpan(shape.FractionY(static_cast<float>(y0) + 0.5f), shape.FractionY(static_cast<float>(y1) - 0.5f),
            shape.art.height, ty0, ty1);
  return shape.art.cover->Pixels(tx0, ty0, tx1, ty1);
}

std::span<const OcclusionPlan::Run> OcclusionPlan::RunsOf(std::size_t index) const {
  if (!Planned(index)) return {};
  return {runs_.data() + ranges_[index].first, ranges_[index].count};
}

}  // namespace zorvane
