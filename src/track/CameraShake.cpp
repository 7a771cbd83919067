#include "track/CameraShake.h"

#include <algorithm>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace zorvane {
namespace {

// Added to the camera's depth at each step along with the knock.
constexpr float kStepDepth = -10.0f;

}  // namespace

void CameraShake::OnEnabled() { EventBroker::askingToRevive.Add(this, &CameraShake::Shake); }

void CameraShake::OnDisabled() {
  EventBroker::askingToRevive.Remove(this, &CameraShake::Shake);
  // Switching off ends the sequence, possibly in a displaced step.
  if (shaking_) Object().SetPosition(positionBefor);
  shaking_ = false;
}

void CameraShake::Shake() {
  if (shaking_) {
    StopAllSequences();
    Object().SetPosition(positionBefor);
    shaking_ = false;
  }
  StartSequence(CamShake());
}

Sequence CameraShake::CamShake() {
  SceneObject& camera = Object();
  Random& random = Rt().GetRandom();
  const float reach = std::clamp(intensity, 0.0f, kMaxIntensity);
  const int steps = std::clamp(duration, 0, kMaxDuration);
  positionBefor = camera.Position();
  shaking_ = true;
  for (int i = 0; i < steps; ++i) {
    camera.SetPosition(camera.Position() +
                       Vec3{random.Range(-reach, reach), random.Range(0.0f, reach), kStepDepth});
    co_await WaitGameSeconds(kStepSeconds);
    camera.SetPosition(positionBefor);
  }
  shaking_ = false;
}

}  // namespace zorvane
