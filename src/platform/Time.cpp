#include "platform/Time.h"

#include <algorithm>

namespace zorvane {

int Time::BeginFrame(float realSeconds) {
  ++frameCount_;
  realDeltaTime_ = std::max(realSeconds, 0.0f);
  realTime_ += realDeltaTime_;
  deltaTime_ = std::min(realDeltaTime_, kMaxFrameSeconds) * timeScale_;
  gameTime_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  while (fixedAccumulator_ >= kFixedStep - 1e-7 && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= kFixedStep;
    ++steps;
  }
  // Time the capped steps could not cover is dropped, not carried forward.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double{kFixedStep});
  return steps;
}

}  // namespace zorvane
