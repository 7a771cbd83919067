/*
 * Counts the shown controls first, because the first position depends on how many there are.
 */
#include "hud/CentredControls.h"

#include "platform/SceneObject.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

bool Shown(const RectPlacement* control) { return control != nullptr && control->Object().ActiveSelf(); }

}  // namespace

void CentredControls::OnLateFrame() {
  int shown = 0;
  for (const RectPlacement* control : controls) shown += Shown(control) ? 1 : 0;
  // Three shown run at steps -1, 0, 1, and two at -0.5, 0.5.
  float steps = -static_cast<float>(shown - 1) / 2.0f;
  for (RectPlacement* control : controls) {
    if (!Shown(control)) continue;
    control->anchoredPosition = {middle.x + step.x * steps, middle.y + step.y * steps};
    steps += 1.0f;
  }
}

}  // namespace zorvane
