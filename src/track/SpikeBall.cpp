/*
 * Turns the gate's match flag into an animator value, using one progress counter for each
 * direction.
 */
#include "track/SpikeBall.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/render/Animator.h"
#include "track/ShapeObstacle.h"

namespace zorvane {

void SpikeBall::OnFrame() {
  if (shapeObstacle == nullptr || anim == nullptr) return;
  const float step = kRampRate * Rt().GetTime().DeltaTime();
  float value = 0.0f;
  if (shapeObstacle->matchObstacle) {
    lerp02 = 0.0f;
    lerp01 += step;
    value = std::clamp(lerp01, 0.0f, 1.0f);
  } else {
    lerp01 = 0.0f;
    lerp02 += step;
    // 0.1 s after a match is lost, lerp02 is 0.2 and the value 0.8.
    value = 1.0f - std::clamp(lerp02, 0.0f, 1.0f);
  }
  anim->SetFloat(kMatchParameter, value);
}

}  // namespace zorvane
