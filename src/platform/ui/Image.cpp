/*
 * Limits the fill amount and cuts a rectangle down along one axis to the part that a linear fill
 * covers.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace zorvane {

void Image::SetFillAmount(float amount) {
  // NaN needs its own test: it compares false with everything and would slip through both limits.
  if (std::isnan(amount) || amount < 0.0f) amount = 0.0f;
  fillAmount_ = amount > 1.0f ? 1.0f : amount;
}

Rect Image::FilledRect(const Rect& full) const {
  Rect r = full;
  switch (fillDirection) {
    case FillDirection::kLeftToRight:
      r.width = full.width * fillAmount_;
      break;
    case FillDirection::kRightToLeft:
      r.width = full.width * fillAmount_;
      // The right edge stays put: x 100 and width 200 at 0.25 give width 50 at x 250.
      r.x = full.Right() - r.width;
      break;
    case FillDirection::kBottomToTop:
      r.height = full.height * fillAmount_;
      r.y = full.Bottom() - r.height;
      break;
    case FillDirection::kTopToBottom:
      r.height = full.height * fillAmount_;
      break;
    case FillDirection::kNone:
    case FillDirection::kRadialClockwise:
      break;
  }
  return r;
}

}  // namespace zorvane
