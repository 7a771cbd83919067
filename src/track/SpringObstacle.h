#pragma once
// A spring pad: a shape gate dressed as a pad that launches the figure high
// and far. Entered by the figure (tag "Player") in a shape the gate lets
// through, it fires kLaunchDelay game seconds later: the figure goes into
// its spring state (the launch itself is the state's) and the spring grows
// from flat to kSpringHeight over 0.1 game seconds. While the gate does not
// match the figure, the pad shows its spikes. Switching the pad off (its set
// given back) flattens and re-arms it.
//
// The pad sits on the object of the gate's zone, whose zone callbacks tell
// it the figure entered. The gate, spikes and spring are the scene's; the
// figure is the pool's.
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class Collider;
class PlayerController;
class SceneObject;
class ShapeObstacle;

class SpringObstacle : public Component {
 public:
  static constexpr float kLaunchDelay = 0.2f;   // game seconds
  static constexpr float kGrowthRate = 10.0f;   // progress per game second
  static constexpr float kSpringHeight = 1.5f;  // vertical scale when fired

  // Scene settings: the gate this pad belongs to (flagged `spring`), the
  // spikes shown while it does not match, and the part that grows.
  ShapeObstacle* shapeObstacle = nullptr;
  SceneObject* spikes = nullptr;
  SceneObject* spring = nullptr;
  // Whether the pad has fired in this appearance.
  bool jump = false;
  // Progress of the spring's growth.
  float lerp = 0.0f;

  // Spikes follow the gate's match; a fired spring grows.
  void OnFrame() override;
  // Starts Jump for a figure that enters in a shape the gate lets through.
  void OnZoneEnter(Collider& other) override;
  // Flat and unfired again.
  void OnDisabled() override;

 private:
  Sequence Jump(PlayerController& player);
  void SetSpringHeight(float height);
};

}  // namespace zorvane
