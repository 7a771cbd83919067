#include "app/AutoplayFlight.h"

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

// A step falls at most 0.3 units at the speeds of play; a figure whose
// bottom was this close above a ground's top came down onto it.
constexpr float kLandTolerance = 0.02f;
// How far the bottom of a resting figure may sit from the ground's top.
constexpr float kRestTolerance = 0.03f;
constexpr float kRestingFallSpeed = 0.1f;
// The figure's centre past a ground's near edge by this much lands on it;
// short of that, its round bottom meets the corner.
constexpr float kEdgeTolerance = 0.05f;
// Physics steps after a launch in which the pad's ground is still being left.
constexpr int kLaunchSteps = 1;

bool Touches(Vec2 centre, float radius, const WorldBounds& box) {
  const float dx = std::max({box.min.x - centre.x, 0.0f, centre.x - box.max.x});
  const float dy = std::max({box.min.y - centre.y, 0.0f, centre.y - box.max.y});
  return dx * dx + dy * dy < radius * radius;
}

bool Touches(Vec2 centre, float radius, const AutoplayTrackView::Sweep& sweep) {
  const Vec2 path = sweep.to - sweep.from;
  const float lengthSquared = path.x * path.x + path.y * path.y;
  const Vec2 offset = centre - sweep.from;
  float along = lengthSquared > 0.0f ? (offset.x * path.x + offset.y * path.y) / lengthSquared : 0.0f;
  along = std::clamp(along, 0.0f, 1.0f);
  const Vec2 gap = centre - (sweep.from + path * along);
  const float reach = radius + sweep.radius;
  return gap.x * gap.x + gap.y * gap.y < reach * reach;
}

bool AabbOverlap(Vec2 centre, float radius, const WorldBounds& box) {
  return centre.x + radius > box.min.x && centre.x - radius < box.max.x && centre.y - radius < box.max.y &&
         centre.y + radius > box.min.y;
}

}  // namespace

void AutoplayFlight::Settle(State& state) const {
  const float bottom = state.position.y - rules_.radius;
  state.supported = false;
  // A figure still falling at ground level lands in the next step: its
  // state hears of the landing then.
  if (std::abs(state.velocity.y) <= kRestingFallSpeed) {
    for (const WorldBounds& ground : view_.grounds) {
      if (state.position.x >= ground.min.x - kEdgeTolerance && state.position.x <= ground.max.x &&
          std::abs(bottom - ground.max.y) <= kRestTolerance)
        state.supported = true;
    }
  }
  // The physics finds a zone's touch at the start of the step after the one
  // that made it, so what has been reported is what the figure touched a
  // step ago, without the margin.
  const Vec2 reported = state.position - state.velocity * rules_.step;
  state.hazardsTouched = TouchedHazards(reported, 0.0f);
  state.floorsTouched = TouchedFloors(reported);
  state.padsTouched = TouchedPads(reported);
  // Out of every floor zone: the state hears it at the next step.
  if (state.mode == Mode::kFloor && state.floorsTouched == 0) state.mode = Mode::kRun;
  state.stranded = Stranded(state);
  state.springCountdown = 0;
  for (std::size_t i = 0; i < view_.pads.count; ++i) {
    const AutoplayTrackView::Pad& pad = view_.pads.items[i];
    if ((state.padsTouched & (1u << i)) == 0 || !pad.launchPending) continue;
    const float inside = state.position.x + rules_.radius - pad.zone.min.x;
    const int stepsInside = static_cast<int>(std::lround(inside / (rules_.speed * rules_.step)));
    state.springCountdown = std::max(1, rules_.springDelaySteps - stepsInside);
  }
}

void AutoplayFlight::Tap(State& state) const {
  switch (state.mode) {
    case Mode::kRun:
      state.mode = Mode::kJump;
      state.jumpPending = true;
      state.airJumpUsed = false;
      break;
    case Mode::kJump:
      if (state.airJumpUsed) break;
      state.airJumpUsed = true;
      state.jumpPending = true;
      break;
    case Mode::kFloor:
      if (state.floorJumpUsed) break;
      state.floorJumpUsed = true;
      state.jumpPending = true;
      break;
    case Mode::kRevive:
      if (state.reviveSeconds <= rules_.earliestJumpSeconds) break;
      state.unprotectedInHazard = state.hazardsTouched != 0;
      state.mode = Mode::kJump;
      state.jumpPending = true;
      state.airJumpUsed = false;
      break;
    case Mode::kSpring:
      break;
  }
}

bool AutoplayFlight::Step(State& state, float margin) const {
  if (state.unprotectedInHazard) return false;
  if (state.mode == Mode::kRun || state.mode == Mode::kFloor || state.mode == Mode::kRevive)
    state.velocity.x = rules_.speed;
  const bool takeoff = state.jumpPending;
  if (state.jumpPending) {
    state.velocity.y = state.mode == Mode::kFloor ? rules_.floorJumpVelocity : rules_.jumpVelocity;
    state.jumpPending = false;
  }
  if (state.mode == Mode::kSpring && state.stepsSinceLaunch <= kLaunchSteps) ++state.stepsSinceLaunch;
  const float bottomBefore = state.position.y - rules_.radius;
  // As the physics integrates: velocity first, then position.
  state.velocity.y -= rules_.gravity * rules_.step;
  state.position += state.velocity * rules_.step;
  if (!Land(state, bottomBefore, takeoff)) return false;
  if (!Zones(state, margin)) return false;
  const bool wasProtected = state.mode == Mode::kRevive;
  Countdowns(state);
  // The protection's end judges every hazard still touched as if just met.
  if (wasProtected && state.mode != Mode::kRevive && state.hazardsTouched != 0) return false;
  // Running inside a floor zone (the protection ran out in it) leaves only
  // the full jump, into the zone's low ceiling: as good as lost.
  const bool stranded = Stranded(state);
  const bool newlyStranded = stranded && !state.stranded;
  state.stranded = stranded;
  return !newlyStranded;
}

bool AutoplayFlight::Stranded(const State& state) {
  return state.mode == Mode::kRun && state.floorsTouched != 0;
}

bool AutoplayFlight::Settled(const State& state) {
  return state.supported && state.springCountdown == 0 && !state.jumpPending &&
         (state.mode == Mode::kRun || state.mode == Mode::kFloor);
}

bool AutoplayFlight::Land(State& state, float bottomBefore, bool takeoff) const {
  const bool wasSupported = state.supported;
  state.supported = false;
  float restOn = 0.0f;
  for (const WorldBounds& ground : view_.grounds) {
    if (!AabbOverlap(state.position, rules_.radius, ground)) continue;
    const bool fromAbove = bottomBefore >= ground.max.y - kLandTolerance;
    // Running on across a seam onto ground of the same height.
    const bool levelGoing = wasSupported && bottomBefore <= ground.max.y + kLandTolerance;
    if (fromAbove && (state.position.x >= ground.min.x - kEdgeTolerance || levelGoing)) {
      restOn = state.supported ? std::max(restOn, ground.max.y) : ground.max.y;
      state.supported = true;
      continue;
    }
    // Rolling off a far edge is harmless; anything else meets a side.
    if (state.position.x > ground.max.x) continue;
    return false;
  }
  if (!state.supported) return true;
  if (state.velocity.y > 0.0f) {
    state.supported = false;
    return true;
  }
  state.position.y = restOn + rules_.radius;
  state.velocity.y = 0.0f;
  if (wasSupported || takeoff) return true;
  if (state.mode == Mode::kJump) state.mode = Mode::kRun;
  if (state.mode == Mode::kSpring && state.stepsSinceLaunch > kLaunchSteps) state.mode = Mode::kRun;
  if (state.mode == Mode::kFloor) state.floorJumpUsed = false;
  return true;
}

bool AutoplayFlight::Zones(State& state, float margin) const {
  const std::uint64_t hazards = TouchedHazards(state.position, margin);
  const bool struck = (hazards & ~state.hazardsTouched) != 0;
  state.hazardsTouched = hazards;
  if (struck && state.mode != Mode::kRevive) return false;

  const std::uint32_t floors = TouchedFloors(state.position);
  const bool enteredFloor = (floors & ~state.floorsTouched) != 0;
  const bool leftFloor = (state.floorsTouched & ~floors) != 0;
  state.floorsTouched = floors;
  if (enteredFloor && (state.mode == Mode::kRun || state.mode == Mode::kJump)) {
    state.mode = Mode::kFloor;
    state.floorJumpUsed = false;
    state.jumpPending = false;
  } else if (leftFloor && state.mode == Mode::kFloor) {
    state.mode = Mode::kRun;
  }

  const std::uint32_t pads = TouchedPads(state.position);
  if ((pads & ~state.padsTouched) != 0 && state.springCountdown == 0 && state.mode != Mode::kSpring)
    state.springCountdown = rules_.springDelaySteps;
  state.padsTouched = pads;
  return true;
}

std::uint64_t AutoplayFlight::TouchedHazards(Vec2 at, float margin) const {
  const float reach = rules_.radius + margin;
  std::uint64_t touched = 0;
  int bit = 0;
  for (const WorldBounds& box : view_.hazards) {
    if (Touches(at, reach, box)) touched |= std::uint64_t{1} << bit;
    ++bit;
  }
  for (const AutoplayTrackView::Sweep& sweep : view_.sweeps) {
    if (Touches(at, reach, sweep)) touched |= std::uint64_t{1} << bit;
    ++bit;
  }
  return touched;
}

std::uint32_t AutoplayFlight::TouchedFloors(Vec2 at) const {
  std::uint32_t touched = 0;
  for (std::size_t i = 0; i < view_.floors.count; ++i) {
    if (Touches(at, rules_.radius, view_.floors.items[i])) touched |= 1u << i;
  }
  return touched;
}

std::uint32_t AutoplayFlight::TouchedPads(Vec2 at) const {
  std::uint32_t touched = 0;
  for (std::size_t i = 0; i < view_.pads.count; ++i) {
    if (Touches(at, rules_.radius, view_.pads.items[i].zone)) touched |= 1u << i;
  }
  return touched;
}

void AutoplayFlight::Countdowns(State& state) const {
  if (state.springCountdown > 0 && --state.springCountdown == 0) {
    state.mode = Mode::kSpring;
    state.velocity = rules_.springLaunch;
    state.stepsSinceLaunch = 0;
    state.jumpPending = false;
  }
  if (state.mode != Mode::kRevive) return;
  state.reviveSeconds += rules_.step;
  if (state.reviveSeconds > rules_.protectionSeconds) state.mode = Mode::kRun;
}

}  // namespace zorvane
