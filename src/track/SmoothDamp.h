#pragma once
// Critically damped smoothing towards a moving goal: the value behaves like
// a spring with exactly as much damping as keeps it from oscillating, so a
// step input is approached without overshoot. smoothTime (seconds) is about
// the time the value needs to get there; the spring's angular frequency is
// 2 / smoothTime. `velocity` (units per second) carries the spring's state
// from one call to the next and must be kept by the caller. maxSpeed
// (units per second) caps how far behind the goal the spring may pull from;
// pass kNoSpeedLimit for none. dt is the frame's duration in seconds; a dt
// of 0 or less returns `current` and leaves `velocity` alone.
//
// The spring is solved in closed form for each step, so the result does not
// depend on how the time is cut into frames. Pure functions, no state.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Math.h"

namespace zorvane {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

namespace smooth_damp_detail {

// Below this a smooth time would make the spring's frequency blow up.
inline constexpr float kMinSmoothTime = 0.0001f;

// One axis of the spring after dt, given the offset from the goal and the
// velocity at the start; writes the new velocity, returns the new offset.
inline float Advance(float offset, float& velocity, float omega, float dt) {
  const float decay = std::exp(-omega * dt);
  const float drift = velocity + omega * offset;
  velocity = (velocity - omega * drift * dt) * decay;
  return (offset + drift * dt) * decay;
}

}  // namespace smooth_damp_detail

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                        float maxSpeed = kNoSpeedLimit) {
  using namespace smooth_damp_detail;
  if (!(dt > 0.0f)) return current;
  const float time = std::max(kMinSmoothTime, smoothTime);
  const float maxOffset = maxSpeed * time;
  const float offset = current - target;
  // A capped spring chases a goal that lies at most maxOffset ahead of it.
  const float pulled = std::clamp(offset, -maxOffset, maxOffset);
  const float goal = pulled == offset ? target : current - pulled;
  const float result = goal + Advance(pulled, velocity, 2.0f / time, dt);
  // A spring that carried speed towards the goal could still swing past it.
  if ((result - target) * offset < 0.0f) {
    velocity = 0.0f;
    return target;
  }
  return result;
}

// All three axes as one spring: the speed cap applies to the distance, and
// the overshoot check to the direction of approach.
inline Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                       float maxSpeed = kNoSpeedLimit) {
  using namespace smooth_damp_detail;
  if (!(dt > 0.0f)) return current;
  const float time = std::max(kMinSmoothTime, smoothTime);
  const float omega = 2.0f / time;
  const float maxOffset = maxSpeed * time;
  const Vec3 offset = current - target;
  const float distance = offset.Length();
  const bool capped = distance > maxOffset;
  const Vec3 pulled = capped ? offset * (maxOffset / distance) : offset;
  const Vec3 goal = capped ? current - pulled : target;
  const Vec3 result =
      goal + Vec3{Advance(pulled.x, velocity.x, omega, dt), Advance(pulled.y, velocity.y, omega, dt),
                  Advance(pulled.z, velocity.z, omega, dt)};
  const Vec3 past = result - target;
  if (past.x * offset.x + past.y * offset.y + past.z * offset.z < 0.0f) {
    velocity = Vec3{};
    return target;
  }
  return result;
}

}  // namespace zorvane
