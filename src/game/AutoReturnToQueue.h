#pragma once
// Gives its pooled object back to Pool::instance once it has been switched
// on for longer than returnTime game seconds; used by short-lived effects.
// Game time stands still while the time scale is 0, and so does the timer.
#include "platform/Component.h"

namespace zorvane {

class AutoReturnToQueue : public Component {
 public:
  // A returnTime of exactly 0 means this many game seconds.
  static constexpr float kDefaultReturnTime = 2.0f;

  // Scene settings. poolID must be the ID the object was spawned with.
  int poolID = 0;
  float returnTime = 0.0f;  // game seconds per appearance

  // Game seconds since the object was last switched on.
  float returnTimer = 0.0f;

  void OnEnabled() override;
  void OnFrame() override;
};

}  // namespace zorvane
