#pragma once
// Plays the figure on a running track for the autoplay driver, through the
// same taps a person makes: a left-half tap to jump (when AutoplayPlanner
// says so), otherwise a right-half tap while the figure's shape is not yet
// that of the next gate ahead (right taps counted from
// PlayerController::shapeNumber over the unlocked shapes
// 0..EventBroker::shapeCount). At most one tap a frame, jumps first; none
// under the multiform power-up's automatic switching, none while the time
// scale is not 1 (taps would not count).
//
// It reads the figure (PlayerController::instance: place, velocity, state),
// the gates and the track around it, and writes nothing but Input presses.
// Watch once the track runs (startGame); Forget before the scene goes
// (loadLevel): the view holds the scene's objects.
#include <cstdint>

#include "app/AutoplayFlight.h"
#include "app/AutoplayPlanner.h"
#include "app/AutoplayTrackView.h"
#include "platform/Math.h"

namespace zorvane {

class PlayerController;
class Runtime;

class AutoplayPilot {
 public:
  // Viewport points of the two halves' taps.
  static constexpr Vec2 kJumpTap{0.25f, 0.5f};
  static constexpr Vec2 kSwitchTap{0.75f, 0.5f};
  // World units of track looked at behind and ahead of the figure: a
  // spring launch carries it about 14 units in one flight.
  static constexpr float kLookBehind = 2.0f;
  static constexpr float kLookAhead = 28.0f;
  // World units the figure must be inside a gate's zone before the gate is
  // taken as judged: more than two physics steps of running.
  static constexpr float kJudgedDepth = 0.3f;

  void Watch(const Runtime& rt) { view_.Watch(rt); }
  void Forget();
  // Queues this frame's tap, if any; call before Runtime::Frame with the
  // real seconds that frame will stand for.
  void Fly(Runtime& rt, float frameSeconds);

  // How the figure moves, from its own body and collider and the world's
  // gravity; the figure's rb must be looked up (its first frame has run).
  static AutoplayFlight::Rules RulesFor(Runtime& rt, const PlayerController& figure);

  // Taps queued so far, for reports and tests.
  std::uint64_t JumpTaps() const { return jumpTaps_; }
  std::uint64_t SwitchTaps() const { return switchTaps_; }

 private:
  static AutoplayFlight::State ReadFigure(const PlayerController& figure);
  int SwitchTapsNeeded(Vec2 at, float radius) const;

  AutoplayTrackView view_;
  AutoplayPlanner planner_;
  std::uint64_t jumpTaps_ = 0;
  std::uint64_t switchTaps_ = 0;
};

}  // namespace zorvane
