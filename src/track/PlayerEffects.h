#pragma once
// The figure's trail and dust. For now only its global flag, which the player
// controller reads; the component's own fields and operations join it.
#include "platform/Component.h"

namespace zorvane {

class PlayerEffects : public Component {
 public:
  // Whether the figure stands on the ground; written every frame by the
  // figure's effects, read by the player controller's physics step to roll
  // the visible body.
  static inline bool grounded = false;
};

}  // namespace zorvane
