#pragma once
// The game camera's follow behaviour. For now only its global flag, which the
// player controller writes; the camera's own fields and operations join it.
#include "platform/Component.h"

namespace zorvane {

class CameraFollow : public Component {
 public:
  // True while the player's figure is higher than 2 world units; written by
  // the player controller every frame and cleared when the figure starts
  // running. Lets the camera rise for high jumps.
  static inline bool doubleJump = false;
};

}  // namespace zorvane
