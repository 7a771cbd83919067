#include "app/AutoplayPilot.h"

#include <algorithm>
#include <cmath>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "track/ShapeObstacle.h"
#include "track/SpringObstacle.h"

namespace zorvane {

namespace {
// Keeps the slips' sequence apart from the game's, which the run's seed
// seeds as it is.
constexpr std::uint64_t kSlipSeedMix = 0x51195EED0F7A9ULL;
}  // namespace

void AutoplayPilot::SetSkill(double skill, std::uint64_t seed) {
  skill_ = skill;
  slipDraws_.Seed(seed ^ kSlipSeedMix);
}

void AutoplayPilot::Forget() {
  view_.Forget();
  planner_.Forget();
  lateTap_ = Tap::kNone;
  lateFrames_ = 0;
  missedFrames_ = 0;
}

void AutoplayPilot::Fly(Runtime& rt, float frameSeconds) {
  const PlayerController* figure = PlayerController::instance;
  if (!view_.Watching() || figure == nullptr || !figure->IsActiveAndEnabled() || figure->rb == nullptr) {
    // A figure given back ends its plan and its slips; the next one starts
    // afresh.
    planner_.Forget();
    lateTap_ = Tap::kNone;
    lateFrames_ = 0;
    missedFrames_ = 0;
    return;
  }
  Time& time = rt.GetTime();
  if (time.TimeScale() != 1.0f) return;
  view_.Watch(rt);
  const Vec2 at = figure->Object().Position().XY();
  view_.Look(at.x - kLookBehind, at.x + kLookAhead);

  const AutoplayFlight flight(RulesFor(rt, *figure), view_);
  AutoplayFlight::State state = ReadFigure(*figure);
  flight.Settle(state);
  planner_.PredictSteps(time.GameTime(), std::min(frameSeconds, Time::kMaxFrameSeconds));
  Tap planned = Tap::kNone;
  if (planner_.Decide(flight, state)) {
    planned = Tap::kJump;
  } else if (SwitchTapsNeeded(at, flight.GetRules().radius, state.mode == AutoplayFlight::Mode::kRevive) >
             0) {
    planned = Tap::kSwitch;
  }
  Make(rt, skill_ < 1.0 ? Slip(planned) : planned);
}

AutoplayPilot::Tap AutoplayPilot::Slip(Tap planned) {
  const float slipChance = static_cast<float>(1.0 - skill_);
  if (lateFrames_ > 0) {
    // The late tap goes when its wait is over; nothing else meanwhile.
    if (--lateFrames_ > 0) return Tap::kNone;
    const Tap late = lateTap_;
    lateTap_ = Tap::kNone;
    return late;
  }
  if (missedFrames_ > 0) {
    --missedFrames_;
    return Tap::kNone;
  }
  if (planned == Tap::kNone) {
    // Jumping the gun: a jump is coming, and the tap comes now.
    if (planner_.HasPlan() && slipDraws_.Value() < slipChance * kEarlyTapRate) {
      ++slips_;
      return Tap::kJump;
    }
    return Tap::kNone;
  }
  if (slipDraws_.Value() >= slipChance) return planned;
  ++slips_;
  if (slipDraws_.Range(0, 2) == 0) {
    lateTap_ = planned;
    lateFrames_ = slipDraws_.Range(kLateFramesMin, kLateFramesMax + 1);
  } else {
    missedFrames_ = slipDraws_.Range(kMissedFramesMin, kMissedFramesMax + 1);
  }
  return Tap::kNone;
}

void AutoplayPilot::Make(Runtime& rt, Tap tap) {
  if (tap == Tap::kJump) {
    rt.GetInput().QueueTapViewport(kJumpTap);
    ++jumpTaps_;
  } else if (tap == Tap::kSwitch) {
    rt.GetInput().QueueTapViewport(kSwitchTap);
    ++switchTaps_;
  }
}

AutoplayFlight::Rules AutoplayPilot::RulesFor(Runtime& rt, const PlayerController& figure) {
  AutoplayFlight::Rules rules;
  rules.step = Time::kFixedStep;
  rules.gravity = -rt.Physics().Gravity().y * figure.rb->GravityScale();
  if (const Collider* body = figure.Object().GetComponent<Collider>())
    rules.radius = body->Bounds().Size().x * 0.5f;
  rules.speed = figure.GetSpeed();
  rules.jumpVelocity = figure.GetJumpForce();
  rules.floorJumpVelocity = OnFloorState::kFloorJumpVelocity;
  rules.springLaunch = SpringState::kLaunchVelocity;
  rules.springDelaySteps = static_cast<int>(std::lround(SpringObstacle::kLaunchDelay / Time::kFixedStep));
  rules.protectionSeconds = ReviveState::kProtectionSeconds;
  rules.earliestJumpSeconds = ReviveState::kEarliestJumpSeconds;
  return rules;
}

AutoplayFlight::State AutoplayPilot::ReadFigure(const PlayerController& figure) {
  using Mode = AutoplayFlight::Mode;
  AutoplayFlight::State state;
  state.position = figure.Object().Position().XY();
  state.velocity = figure.rb->Velocity();
  const BaseStatePlayer* current = figure.currentState;
  if (current == &figure.JumpState) {
    state.mode = Mode::kJump;
    state.jumpPending = figure.JumpState.jump;
    state.airJumpUsed = figure.JumpState.jumpCounter != 0;
  } else if (current == &figure.OnFloorState) {
    state.mode = Mode::kFloor;
    state.jumpPending = figure.OnFloorState.jump;
    state.floorJumpUsed = figure.OnFloorState.jumpCounter != 0;
  } else if (current == &figure.SpringState) {
    state.mode = Mode::kSpring;
    // Launched at least a frame ago: the pad's ground is behind it.
    state.stepsSinceLaunch = 2;
  } else if (current == &figure.ReviveState) {
    state.mode = Mode::kRevive;
    state.reviveSeconds = figure.ReviveState.reviveTimer;
  }
  return state;
}

int AutoplayPilot::SwitchTapsNeeded(Vec2 at, float radius, bool protectedNow) const {
  // Multiform switches by itself and lets the figure through every gate.
  if (ShapeObstacle::powerUp03Activated) return 0;
  const AutoplayTrackView::Gate* next = nullptr;
  for (const AutoplayTrackView::Gate& gate : view_.gates) {
    if (gate.passed || gate.zone.max.x < at.x - radius) continue;
    // The physics reports a zone a step after the figure reaches it; one
    // this deep inside has been judged. The protection only puts the
    // judgement off: a gate still touched when it ends, by time or by a
    // jump, is judged then, so it keeps its shape until the figure is out.
    if (!protectedNow && AutoplayTrackView::Touches(gate, at, radius - kJudgedDepth)) continue;
    if (next == nullptr || gate.zone.min.x < next->zone.min.x) next = &gate;
  }
  const int cycle = EventBroker::shapeCount + 1;
  if (next == nullptr || next->shape < 0 || next->shape >= cycle) return 0;
  return ((next->shape - PlayerController::shapeNumber) % cycle + cycle) % cycle;
}

}  // namespace zorvane
