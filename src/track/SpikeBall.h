#pragma once
// The look of a spiked ball, a shape gate dressed as a ball on a chain: its
// animator's float parameter "Match" rises from 0 to 1 over kRampSeconds
// game seconds while the gate matches the figure and falls from 1 to 0 over
// the same time while it does not. Each ramp starts from its own end, not
// from the value it takes over, so a change mid-ramp makes the value jump.
// Whether the figure passes is the gate's (ShapeObstacle) alone.
//
// The gate and the animator are the scene's.
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class Animator;
class ShapeObstacle;

class SpikeBall : public Component {
 public:
  static constexpr std::string_view kMatchParameter = "Match";
  // Progress per game second of either ramp: 2 makes each last 0.5 s.
  static constexpr float kRampRate = 2.0f;

  // Scene settings.
  ShapeObstacle* shapeObstacle = nullptr;
  Animator* anim = nullptr;
  // Progress of the rise (while matching) and of the fall (while not).
  float lerp01 = 0.0f;
  float lerp02 = 0.0f;

  void OnFrame() override;
};

}  // namespace zorvane
