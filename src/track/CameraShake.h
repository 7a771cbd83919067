#pragma once
// Shakes the camera's object briefly when the player dies (askingToRevive):
// `duration` steps of 0.02 game seconds, each showing the camera knocked
// sideways by up to `intensity` and up by up to `intensity` (never down),
// then puts it back. Every shake ends exactly where it began.
//
// CameraFollow stops at the same event, so nothing else moves the camera
// while it shakes. A shake asked for while one is still running first puts
// the camera back where the running one began, so shakes never stack up.
// The draws come from the runtime's random source.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace zorvane {

class CameraShake : public Component {
 public:
  static constexpr float kMaxIntensity = 0.3f;
  static constexpr int kMaxDuration = 100;
  // Game seconds each displaced step is shown.
  static constexpr float kStepSeconds = 0.02f;

  // The camera's world position when the current shake began.
  Vec3 positionBefor{};
  // Scene settings, held to 0..kMaxIntensity world units and 0..kMaxDuration
  // steps when a shake starts.
  float intensity = 0.1f;
  int duration = 10;

  void OnEnabled() override;
  void OnDisabled() override;

  // Handler of askingToRevive: starts CamShake.
  void Shake();

 private:
  Sequence CamShake();

  bool shaking_ = false;
};

}  // namespace zorvane
