/*
 * Sorts indices to the requests rather than the requests, so each placement lands at its request's
 * own position. One pass then fills shelves left to right: a full shelf moves down by its tallest
 * member, while a full page or a new group opens the next page. A page's size is recorded as it
 * closes, which keeps both size lists in page order.
 */
#include "platform/sdl/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace zorvane {
namespace {
constexpr int kSizeStep = 4;
}  // namespace

AtlasPacker::AtlasPacker(int pageWidth, int maxHeight, int gutter)
    : pageWidth_(pageWidth), maxHeight_(maxHeight), gutter_(gutter) {}

PackResult AtlasPacker::Pack(const std::vector<PackRequest>& requests) const {
  PackResult result;
  result.placements.resize(requests.size());
  std::vector<std::size_t> order(requests.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (requests[a].group != requests[b].group) return requests[a].group < requests[b].group;
    return requests[a].height > requests[b].height;
  });

  int page = -1, group = -1, x = 0, y = 0, shelf = 0, widest = 0;
  // Rounds up to a multiple of kSizeStep: 13 gives 16, 12 stays 12.
  const auto roundUp = [](int size) { return (size + kSizeStep - 1) / kSizeStep * kSizeStep; };
  const auto closePage = [&] {
    if (page < 0) return;
    result.pageHeights.push_back(roundUp(y + shelf));
    result.pageWidths.push_back(std::min(pageWidth_, roundUp(widest)));
  };
  const auto openPage = [&] {
    closePage();
    ++page;
    x = y = shelf = widest = 0;
  };
  for (std::size_t index : order) {
    const PackRequest& r = requests[index];
    const int w = r.width + 2 * gutter_;
    const int h = r.height + 2 * gutter_;
    // Skipped before any page opens, so a group of only oversized rectangles makes no page.
    if (w > pageWidth_ || h > maxHeight_) continue;
    if (r.group != group) {
      openPage();
      group = r.group;
    }
    if (x + w > pageWidth_) {
      y += shelf;
      x = shelf = 0;
    }
    if (y + h > maxHeight_) openPage();
    result.placements[index] = {page, x + gutter_, y + gutter_, true};
    x += w;
    widest = std::max(widest, x);
    shelf = std::max(shelf, h);
  }
  closePage();
  return result;
}

}  // namespace zorvane
