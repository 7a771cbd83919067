#pragma once
// A row or column of equal elements: the place of element i is the place of
// the first one moved i steps. A centred row puts its middle at the given
// place instead, so a row of n buttons stays centred when n changes.
//
//   constexpr UiRow kTabs = UiRow::Centred(UiPlace::At(kBottom, {0, 90}, {170, 90}), {190, 0}, 6);
//   ui.Control(name, home, kTabs.Place(i), ...);
//
// Steps are canvas units, y up: a column going down has a negative y step.
#include "scenes/ui/UiPlace.h"

namespace zorvane {

class UiRow {
 public:
  // Element 0 at first.
  static constexpr UiRow From(const UiPlace& first, Vec2 step) { return UiRow(first, step, 0.0f); }
  // count elements whose middle is at middle.
  static constexpr UiRow Centred(const UiPlace& middle, Vec2 step, int count) {
    return UiRow(middle, step, count > 1 ? static_cast<float>(count - 1) / 2.0f : 0.0f);
  }

  // Any i, also past the ends (a slot beside the row).
  constexpr UiPlace Place(int i) const { return base_.MovedBy(Offset(i)); }
  // Of element i from the base place.
  constexpr Vec2 Offset(int i) const {
    const float steps = static_cast<float>(i) - origin_;
    return {step_.x * steps, step_.y * steps};
  }

 private:
  constexpr UiRow(const UiPlace& base, Vec2 step, float origin) : base_(base), step_(step), origin_(origin) {}

  UiPlace base_;
  Vec2 step_;
  float origin_;  // the element that sits at base_, counted from 0
};

}  // namespace zorvane
