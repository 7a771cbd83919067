#pragma once
// Gives its pooled object back to Pool::instance once the run has left it
// behind for good: when it lies more than `margin` world units to the left
// of the main camera's view. Coins, the second collectible and pickups that
// nobody took carry it, so what a long run passes by goes back to the pool
// instead of piling up at the side of the track.
//
// The view follows the figure while it runs and stands still after a death,
// so nothing near the stopped run is taken away before a revive. The check
// runs after all frame work (the camera has moved by then). The camera is
// the first active one on this component's first frame; without one the
// object is never given back.
#include "platform/Component.h"

namespace zorvane {

class Camera;

class ReturnWhenLeftBehind : public Component {
 public:
  static constexpr float kDefaultMargin = 2.0f;  // world units

  // Scene settings. poolID must be the ID the object was spawned with.
  int poolID = 0;
  float margin = kDefaultMargin;

  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  const Camera* camera_ = nullptr;
};

}  // namespace zorvane
