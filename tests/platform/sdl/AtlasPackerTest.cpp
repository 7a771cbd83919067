/*
 * Checks how rectangles are placed on atlas pages, in shelves with a gutter around each piece.
 * Requests carry a size and a group, and different groups never share a page here. Results come
 * back in request order, whatever order the pieces were packed in.
 */
#include <gtest/gtest.h>

#include "platform/sdl/AtlasPacker.h"

namespace zorvane {
namespace {

TEST(AtlasPacker, ShelvesFillAPageThenTheNextAndGroupsKeepApart) {
  const AtlasPacker packer(100, 60, 1);
  // Three 30 x 20 pieces per shelf (32 x 22 with gutters), two shelves a page.
  std::vector<PackRequest> requests(8, PackRequest{30, 20, 0});
  requests.push_back({10, 10, 1});
  const PackResult result = packer.Pack(requests);
  ASSERT_EQ(result.placements.size(), requests.size());
  struct Expected {
    int page, x, y;
  };
  // Positions exclude the gutter: columns start at 1, 33 and 65, and the second shelf at 22 + 1 =
  // 23.
  const Expected expected[] = {{0, 1, 1},   {0, 33, 1}, {0, 65, 1}, {0, 1, 23}, {0, 33, 23},
                               {0, 65, 23}, {1, 1, 1},  {1, 33, 1}, {2, 1, 1}};
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_TRUE(result.placements[i].placed) << i;
    EXPECT_EQ(result.placements[i].page, expected[i].page) << i;
    EXPECT_EQ(result.placements[i].x, expected[i].x) << i;
    EXPECT_EQ(result.placements[i].y, expected[i].y) << i;
  }
  // Page 1 holds one shelf of 22 yet is 24 high, while 44 and 12 stay exact, which fits rounding
  // up to a multiple of four.
  EXPECT_EQ(result.pageHeights, (std::vector<int>{44, 24, 12}));
  EXPECT_EQ(result.pageWidths, (std::vector<int>{96, 64, 12})) << "as wide as what each page holds";
}

TEST(AtlasPacker, TallestGoFirstAndWhatCannotFitIsLeftOut) {
  const AtlasPacker packer(64, 64, 2);
  const PackResult result = packer.Pack({{10, 10, 0}, {20, 30, 0}, {70, 10, 0}, {10, 61, 0}});
  EXPECT_EQ(result.placements[1].y, 2) << "the tallest heads the first shelf";
  EXPECT_EQ(result.placements[0].y, 2);
  // The 20-wide piece takes 24 with its gutters, so the next starts at 24 + 2. The last request
  // needs 61 + 4 = 65 of 64 pixels.
  EXPECT_EQ(result.placements[0].x, 26);
  EXPECT_FALSE(result.placements[2].placed) << "wider than a page";
  EXPECT_FALSE(result.placements[3].placed) << "with its gutter taller than a page";
}

}  // namespace
}  // namespace zorvane
