#pragma once
// Puts its panel back at height 0 each time the panel is shown, so a panel
// scrolled or slid away opens where it belongs. The panel's own placement is
// cached when the component is created; without one it does nothing.
#include "platform/Component.h"

namespace zorvane {

class RectPlacement;

class RectResetPosition : public Component {
 public:
  RectPlacement* rectTransform = nullptr;

  void OnCreated() override;
  // The panel's world position becomes (its x, 0).
  void OnEnabled() override;
};

}  // namespace zorvane
