#pragma once
// The parent cut into equal bands that stretch with it: rows from the top
// down or columns from the left, each one share of the parent, filled to
// `fill` of its share (the rest is air after it). For lists whose rows grow
// with the list, such as the quest rows.
#include "scenes/ui/UiPlace.h"

namespace zorvane {

class UiBands {
 public:
  // Row i of count, top first; fill in 0..1 of the row's share.
  static UiPlace Row(int i, int count, float fill = 1.0f);
  // Column i of count, left first.
  static UiPlace Column(int i, int count, float fill = 1.0f);
};

}  // namespace zorvane
