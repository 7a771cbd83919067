/*
 * Checks that an Image clamps its fill amount and that a linear fill covers the right part of a
 * rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Runtime.h"
#include "platform/ui/Image.h"

namespace zorvane {
namespace {

TEST(Image, FillAmountStaysWithinZeroAndOne) {
  struct Case {
    float set;
    float expected;
  };
  // NaN fails both range comparisons, so a plain clamp would let it through; it has to end up as
  // 0.
  const std::vector<Case> cases = {{-1.0f, 0.0f}, {0.25f, 0.25f}, {1.7f, 1.0f}, {std::nanf(""), 0.0f}};
  Runtime rt;
  Image& image = rt.CreateObject("bar").AddComponent<Image>();
  for (const Case& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.FillAmount(), c.expected) << "set " << c.set;
  }
}

TEST(Image, LinearFillsCoverTheirShareFromTheirStartEdge) {
  struct Case {
    FillDirection direction;
    Rect expected;
  };
  const Rect full{100, 200, 400, 40};
  // With y growing downwards, a fill from the right starts at 100 + 400 - 100 = 400 and one from
  // the bottom at 200 + 40 - 10 = 230. No direction and the radial one leave the rectangle whole.
  const std::vector<Case> cases = {
      {FillDirection::kNone, full},
      {FillDirection::kLeftToRight, {100, 200, 100, 40}},
      {FillDirection::kRightToLeft, {400, 200, 100, 40}},
      {FillDirection::kBottomToTop, {100, 230, 400, 10}},
      {FillDirection::kTopToBottom, {100, 200, 400, 10}},
      {FillDirection::kRadialClockwise, full},
  };
  Runtime rt;
  Image& image = rt.CreateObject("bar").AddComponent<Image>();
  image.SetFillAmount(0.25f);
  for (const Case& c : cases) {
    image.fillDirection = c.direction;
    EXPECT_EQ(image.FilledRect(full), c.expected) << "direction " << static_cast<int>(c.direction);
  }
}

}  // namespace
}  // namespace zorvane
