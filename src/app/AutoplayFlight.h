#pragma once
// The autoplay driver's model of the figure: how it moves, one physics step
// (0.02 game s) at a time, through what AutoplayTrackView sees, and how its
// movement states take a left-half tap. It mirrors the player's states:
// running at speed 6; a jump of 12 with one air jump; inside a floor zone the
// low jump of 7.06, re-armed by landing; a spring pad's launch of (10, 20)
// 0.2 s after the figure enters it; the revive protection, in which hazards
// and floor zones do nothing. Gravity is the figure's own (world gravity
// times its gravity scale).
//
// A hazard kills when the figure's circle, widened by a safety margin,
// starts to touch its zone, as the physics reports zones, or is still
// touched when the revive protection ends (by time or by a jump). Running into the
// side of raised ground kills too: the side carries a spiked strip, and
// above it the figure would be pinned. So does running on inside a floor
// zone (see Step).
//
// Pure arithmetic on copies: nothing here touches the game or the heap.
#include <cstdint>

#include "app/AutoplayTrackView.h"
#include "platform/Math.h"

namespace zorvane {

class AutoplayFlight {
 public:
  enum class Mode : std::uint8_t { kRun, kJump, kFloor, kSpring, kRevive };

  struct Rules {
    float step = 0.02f;      // game seconds per physics step
    float gravity = 29.43f;  // world units per second squared, downwards
    float radius = 0.5f;
    float speed = 6.0f;
    float jumpVelocity = 12.0f;
    float floorJumpVelocity = 7.058823f;
    Vec2 springLaunch{10.0f, 20.0f};
    int springDelaySteps = 10;
    float protectionSeconds = 3.0f;
    float earliestJumpSeconds = 0.2f;
  };

  struct State {
    Vec2 position;
    Vec2 velocity;
    Mode mode = Mode::kRun;
    // A jump the state applies at the next step.
    bool jumpPending = false;
    bool airJumpUsed = false;
    bool floorJumpUsed = false;
    // Resting on ground after the last step.
    bool supported = false;
    float reviveSeconds = 0.0f;
    // Steps until a pending spring launch; 0 when none is pending.
    int springCountdown = 0;
    int stepsSinceLaunch = 0;
    // Zones the figure touches, by index in the view's lists (hazards
    // first, then sweeps).
    std::uint64_t hazardsTouched = 0;
    std::uint32_t floorsTouched = 0;
    std::uint32_t padsTouched = 0;
    // Running inside a floor zone; see Step.
    bool stranded = false;
    // Left the protection by a jump while touching a hazard, which the
    // figure's controller then judges: dies at the next step.
    bool unprotectedInHazard = false;
  };

  AutoplayFlight(const Rules& rules, const AutoplayTrackView& view) : rules_(rules), view_(view) {}

  const Rules& GetRules() const { return rules_; }

  // Records the zones whose touch the physics has already reported (those the
  // figure touched a step ago, without a margin), which start nothing more,
  // and whether it rests on ground.
  // A pad it is inside whose launch is pending launches after the time the
  // figure still needs to have spent in it.
  void Settle(State& state) const;
  // What the current state makes of a left-half tap in its frame update.
  void Tap(State& state) const;
  // One physics step; false when the figure dies in it, or when its
  // protection runs out inside a floor zone: the zone's rules apply only to
  // a figure that enters it unprotected, so it is left running under the
  // zone's ceiling with nothing but the full jump.
  bool Step(State& state, float margin) const;
  // On ground, out of the protection and in no launch or jump: a state to
  // stop a forecast in. Where the protection runs out matters (see Step).
  static bool Settled(const State& state);

 private:
  static bool Stranded(const State& state);
  bool Land(State& state, float bottomBefore, bool takeoff) const;
  bool Zones(State& state, float margin) const;
  std::uint64_t TouchedHazards(Vec2 at, float margin) const;
  std::uint32_t TouchedFloors(Vec2 at) const;
  std::uint32_t TouchedPads(Vec2 at) const;
  void Countdowns(State& state) const;

  Rules rules_;
  const AutoplayTrackView& view_;
};

}  // namespace zorvane
