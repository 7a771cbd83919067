/*
 * Turns an index and a count into anchor fractions, so the bands need no sizes in canvas units.
 */
#include "scenes/ui/UiBands.h"

namespace zorvane {

UiPlace UiBands::Row(int i, int count, float fill) {
  // Avoids dividing by zero: an empty list gets the whole parent.
  if (count < 1) return UiPlace::Fill();
  // Row(1, 4, 0.8) gives top 0.75 and bottom 0.55, leaving 0.05 of air above row 2 at 0.5.
  const float top = 1.0f - static_cast<float>(i) / static_cast<float>(count);
  const float bottom = top - fill / static_cast<float>(count);
  return UiPlace::Span({0.0f, bottom}, {1.0f, top});
}

UiPlace UiBands::Column(int i, int count, float fill) {
  if (count < 1) return UiPlace::Fill();
  const float left = static_cast<float>(i) / static_cast<float>(count);
  const float right = left + fill / static_cast<float>(count);
  return UiPlace::Span({left, 0.0f}, {right, 1.0f});
}

}  // namespace zorvane
