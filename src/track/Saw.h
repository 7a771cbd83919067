#pragma once
// A saw blade that travels to and fro between two markers at a fixed speed,
// turning back within kTurnDistance of each. It keeps going from wherever
// its last appearance left it: the end it heads for is not reset when its
// set is spawned again. The blade harms only through the scene's tag
// ("Obstacle") on its zone.
//
// The blade and the markers are the scene's; markers are read in world
// space every frame, so they may move with their set.
#include <array>

#include "platform/Component.h"

namespace zorvane {

class SceneObject;

class Saw : public Component {
 public:
  static constexpr float kSpeed = 4.0f;          // world units per game second
  static constexpr float kTurnDistance = 0.02f;  // world units

  // Scene settings: the blade, and the two ends of its path.
  SceneObject* saw = nullptr;
  std::array<SceneObject*, 2> positions{};
  // Fixed; not a scene setting.
  const float speed = kSpeed;
  // The end the blade is heading for, 0 or 1.
  int desiredPosition = 0;

  // Moves the blade towards its end without overshooting, then turns it
  // round if it has arrived.
  void OnFrame() override;
};

}  // namespace zorvane
