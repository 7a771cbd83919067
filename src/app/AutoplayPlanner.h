#pragma once
// Decides, frame by frame, whether the autoplay driver taps the left half
// now. It forecasts the figure with AutoplayFlight: first without any tap;
// if that dies, with one tap acting at each coming physics step, then two,
// and picks the step in the middle of the widest run of steps that
// survive, so that a forecast a step off still lands clear. The chosen plan
// is kept, in game time (the steps since the game started), checked again
// every frame, and replaced as soon as it stops surviving.
//
// Frames and physics steps: a tap queued before frame N is read in frame N's
// update, after that frame's physics steps, and its jump is applied at the
// next step. How many steps each frame runs follows from the game time and
// the frame's length, as the platform's fixed-step clock counts them
// (Time::BeginFrame); a kept tap is made in the frame whose tap acts
// nearest its step, so frames of uneven length do not move it.
//
// A forecast must survive kHorizonSteps and end on the ground, so a jump is
// judged with its landing. Safety margins are tried from the widest down;
// when nothing survives even without a margin, the plan that lives longest
// is followed. Never touches the heap.
#include <array>
#include <cstdint>

#include "app/AutoplayFlight.h"

namespace zorvane {

class AutoplayPlanner {
 public:
  static constexpr int kMaxTaps = 2;
  // Coming frames whose steps are predicted; steps a forecast may run.
  static constexpr int kMaxLeadFrames = 120;
  static constexpr int kMaxSteps = 240;
  static constexpr int kHorizonSteps = 90;
  // World units the figure's circle is widened by against hazards.
  static constexpr std::array<float, 3> kMargins = {0.12f, 0.05f, 0.0f};

  // The steps the coming frames will run; call every frame before Decide.
  // gameTime: Time::GameTime(); frameSeconds: game seconds of the coming
  // frame, which the frames after it are taken to last too.
  void PredictSteps(double gameTime, float frameSeconds);
  // Physics steps the coming frames 0..frameOffset will have run, as
  // predicted by the last PredictSteps.
  int StepsThrough(int frameOffset) const { return stepsThrough_[frameOffset]; }
  // Whether to tap now.
  bool Decide(const AutoplayFlight& flight, const AutoplayFlight::State& now);
  // Drops the kept plan (the figure died, or the track is going).
  void Forget() { kept_ = false; }
  bool HasPlan() const { return kept_; }

 private:
  enum class Kept : std::uint8_t { kBroken, kWait, kTap };
  struct Forecast {
    bool alive = false;
    int steps = 0;  // survived
  };
  // Taps by the step they act at, counted from the coming step, ascending.
  struct Plan {
    std::array<int, kMaxTaps> taps{};
    int count = 0;
  };
  // The states of a forecast: entry k is the state after k steps.
  using Track = std::array<AutoplayFlight::State, kMaxSteps + 1>;

  // Forecasts `plan` from `from`, the state after fromStep steps of it:
  // taps acting before fromStep are in that state already. Records the
  // states into `record` if given.
  Forecast Simulate(const AutoplayFlight& flight, const AutoplayFlight::State& from, int fromStep,
                    const Plan& plan, float margin, Track* record) const;
  // Forecasts, from the quiet forecast in stillTrack_, a tap at each step
  // up to deadline, then pairs of taps; picks one that survives.
  bool Search(const AutoplayFlight& flight, int deadline, float margin, Plan& chosen);
  // The widest window of second taps after `first` (tried every `stride`
  // steps) that survive; its middle in `second`.
  bool SearchSecondTap(const AutoplayFlight& flight, int first, float margin, int stride, int& second);
  // The plan that lives longest; its forecast's length in `steps`.
  Plan Longest(const AutoplayFlight& flight, const AutoplayFlight::State& now, int deadline,
               int& steps) const;
  void Keep(const Plan& plan, float margin);
  Kept FollowKept(const AutoplayFlight& flight, const AutoplayFlight::State& now);
  // The step a tap queued now acts at, and one queued next frame.
  int EarliestTapStep() const { return stepsThrough_[0]; }
  int NextFrameTapStep() const { return stepsThrough_[1]; }

  // Steps run by the end of each coming frame's physics: a tap queued for
  // frame offset k acts at step stepsThrough_[k].
  std::array<int, kMaxLeadFrames + 1> stepsThrough_{};
  // Steps the game has run so far: the coming step's number in game time.
  std::int64_t stepsRun_ = 0;
  // The forecast without taps, and the one with a single tap, whose states
  // the forecasts branching off them start from.
  Track stillTrack_{};
  Track singleTrack_{};

  bool kept_ = false;
  // A plan that dies anyway is followed without checks until its taps are
  // made or its forecast death has passed.
  bool keptDoomed_ = false;
  std::int64_t keptUntilStep_ = 0;
  float keptMargin_ = 0.0f;
  // The kept taps' steps in game time.
  std::array<std::int64_t, kMaxTaps> keptSteps_{};
  int keptCount_ = 0;
};

}  // namespace zorvane
