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
//
// Skill (SetSkill): at 1 every planned tap is made as planned. Below it
// the pilot slips like a person: a planned tap slips with chance 1 - skill,
// and then comes kLateFrames later or not at all (the taps of a short
// stretch are lost); and while a jump is planned for later, a tap comes
// early now and then. Slips draw from the pilot's own random sequence,
// seeded from the run's seed, so the same seed and skill slip alike and the
// game's own draws are untouched.
#include <cstdint>

#include "app/AutoplayFlight.h"
#include "app/AutoplayPlanner.h"
#include "app/AutoplayTrackView.h"
#include "platform/Math.h"
#include "platform/Random.h"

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

  // Frames a late tap waits; frames whose taps are lost after a missed one.
  static constexpr int kLateFramesMin = 4;
  static constexpr int kLateFramesMax = 16;
  static constexpr int kMissedFramesMin = 6;
  static constexpr int kMissedFramesMax = 30;
  // Chance per frame, times 1 - skill, of a tap made early while a jump is
  // planned for later.
  static constexpr float kEarlyTapRate = 0.03f;

  // skill 0..1; seed: the run's seed.
  void SetSkill(double skill, std::uint64_t seed);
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
  // Taps that slipped: came late, early, or were lost.
  std::uint64_t Slips() const { return slips_; }

 private:
  static AutoplayFlight::State ReadFigure(const PlayerController& figure);
  // protectedNow: the figure is in the revive protection.
  int SwitchTapsNeeded(Vec2 at, float radius, bool protectedNow) const;

  enum class Tap : std::uint8_t { kNone, kJump, kSwitch };
  // The tap to make this frame after the slips, given the planned one.
  Tap Slip(Tap planned);
  void Make(Runtime& rt, Tap tap);

  AutoplayTrackView view_;
  AutoplayPlanner planner_;
  double skill_ = 1.0;
  Random slipDraws_;
  Tap lateTap_ = Tap::kNone;
  int lateFrames_ = 0;
  int missedFrames_ = 0;
  std::uint64_t slips_ = 0;
  std::uint64_t jumpTaps_ = 0;
  std::uint64_t switchTaps_ = 0;
};

}  // namespace zorvane
