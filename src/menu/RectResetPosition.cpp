/*
 * Resets the height on every enable through a placement pointer found in OnCreated, which runs
 * before the first OnEnabled.
 */
#include "menu/RectResetPosition.h"

#include "platform/SceneObject.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {

void RectResetPosition::OnCreated() { rectTransform = Object().GetComponent<RectPlacement>(); }

void RectResetPosition::OnEnabled() {
  if (rectTransform == nullptr) return;
  rectTransform->SetWorldPosition({rectTransform->WorldPosition().x, 0.0f});
}

}  // namespace zorvane
