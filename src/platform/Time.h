#pragma once
// Frame time as components see it. Game seconds are real seconds times the
// time scale; a time scale of 0 pauses everything that counts game time.
#include <cstdint>

#include "platform/LocalClock.h"

namespace zorvane {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;              // game seconds per physics step
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;  // longer frames count as this
  static constexpr int kMaxFixedStepsPerFrame = 17;       // enough to cover one capped frame

  // Game seconds of this frame; inside a physics step, the fixed step.
  float DeltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  // Real seconds of this frame, uncapped and unscaled.
  float RealDeltaTime() const { return realDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  // Game seconds since the runtime started.
  double GameTime() const { return gameTime_; }
  // Real seconds since the runtime started.
  double RealTime() const { return realTime_; }
  // Frames begun so far; the first frame is number 1.
  std::uint64_t FrameCount() const { return frameCount_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  LocalClock& Clock() { return clock_; }
  const LocalClock& Clock() const { return clock_; }

  // Runtime only: begins a frame that took realSeconds, and returns how many
  // physics steps the game time now owes.
  int BeginFrame(float realSeconds);
  void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

 private:
  float deltaTime_ = 0.0f;
  float realDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double gameTime_ = 0.0;
  double realTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
  LocalClock clock_;
};

}  // namespace zorvane
