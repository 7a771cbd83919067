/*
 * Finds full-width opaque bands and trims the rows of items drawn beneath them. Each frame goes
 * through Clear, AddOccluder, Build and then Clip, which reads only the finished bands.
 */
#include "platform/sdl/OpaqueBands.h"

#include <algorithm>

namespace zorvane {
namespace {

// An item cut at a band keeps this much of it: the band, drawn later and
// opaque, covers the overlap, and rounding can never open a gap.
constexpr float kOverlap = 0.5f;  // pixels

}  // namespace

OpaqueBands::OpaqueBands() {
  occluders_.reserve(kMaxOccluders);
  bands_.reserve(kMaxOccluders);
}

void OpaqueBands::Clear() {
  occluders_.clear();
  bands_.clear();
}

void OpaqueBands::AddOccluder(std::size_t index, const SDL_FRect& rect) {
  if (occluders_.size() == kMaxOccluders || rect.w <= 0.0f || rect.h <= 0.0f) return;
  occluders_.push_back({rect.y, rect.y + rect.h, rect.x, rect.x + rect.w, index});
}

void OpaqueBands::Build(float width) {
  // Puts sprites with equal rows next to each other from left to right, so one pass can spot a
  // gap.
  std::sort(occluders_.begin(), occluders_.end(), [](const Occluder& a, const Occluder& b) {
    if (a.y0 != b.y0) return a.y0 < b.y0;
    if (a.y1 != b.y1) return a.y1 < b.y1;
    return a.x0 < b.x0;
  });
  for (std::size_t first = 0; first < occluders_.size();) {
    std::size_t end = first;
    float covered = 0.0f;
    std::size_t firstIndex = occluders_[first].index;
    bool gap = false;
    for (; end < occluders_.size() && occluders_[end].y0 == occluders_[first].y0 &&
           occluders_[end].y1 == occluders_[first].y1;
         ++end) {
      const Occluder& o = occluders_[end];
      if (o.x0 > covered) gap = true;
      covered = std::max(covered, o.x1);
      // The earliest sprite sets the limit, since an item drawn after it would lie over part of
      // the band.
      firstIndex = std::min(firstIndex, o.index);
    }
    // For a width of 1280, tiles 0..700 and 700..1400 bring covered to 1400 without a gap and make
    // a band.
    if (!gap && covered >= width) bands_.push_back({occluders_[first].y0, occluders_[first].y1, firstIndex});
    first = end;
  }
}

bool OpaqueBands::Clip(std::size_t index, float& top, float& bottom) const {
  // One cut can bring another band into reach, so passes repeat until nothing changes. For rows
  // 10..100 and bands 40..70 and 60..100, the second band cuts bottom to 60.5, then the first cuts
  // it to 40.5. Each cut strictly shrinks the item, so the loop ends.
  for (bool cut = true; cut;) {
    cut = false;
    for (const Band& band : bands_) {
      // Also spares the band's own sprites, whose indices are not below firstIndex.
      if (band.firstIndex <= index) continue;
      if (band.y0 <= top && band.y1 >= bottom) return false;
      if (band.y0 <= top && band.y1 - kOverlap > top) {
        top = band.y1 - kOverlap;
        cut = true;
      } else if (band.y1 >= bottom && band.y0 + kOverlap < bottom) {
        bottom = band.y0 + kOverlap;
        cut = true;
      }
    }
  }
  return top < bottom;
}

}  // namespace zorvane
