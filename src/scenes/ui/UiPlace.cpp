/*
 * Copies a place's five fields unchanged into the RectPlacement, where offset becomes
 * anchoredPosition.
 */
#include "scenes/ui/UiPlace.h"

#include "platform/ui/RectPlacement.h"

namespace zorvane {

void UiPlace::ApplyTo(RectPlacement& placement) const {
  placement.anchorMin = anchorMin;
  placement.anchorMax = anchorMax;
  placement.pivot = pivot;
  placement.anchoredPosition = offset;
  placement.size = size;
}

}  // namespace zorvane
