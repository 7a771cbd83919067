#pragma once
// Decides, frame by frame, whether the autoplay driver taps the left half
// now. It forecasts the figure with AutoplayFlight: first without any tap;
// if that dies, it tries one tap at each coming frame, then two, and picks
// the frame in the middle of the widest run of frames that survive, so that
// a forecast a step off still lands clear. The chosen plan is kept and
// checked again every frame, and replaced as soon as it stops surviving.
//
// Frames and physics steps: a tap queued before frame N is read in frame N's
// update, after that frame's physics steps, and its jump is applied at the
// next step. How many steps each frame runs follows from the game time, as
// the platform's fixed-step clock counts them (Time::BeginFrame).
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
  // Frames ahead a plan may place a tap; steps a forecast may run.
  static constexpr int kMaxLeadFrames = 120;
  static constexpr int kMaxSteps = 240;
  static constexpr int kHorizonSteps = 90;
  // World units the figure's circle is widened by against hazards.
  static constexpr std::array<float, 3> kMargins = {0.12f, 0.05f, 0.0f};

  // The steps the coming frames will run; call every frame before Decide.
  // gameTime: Time::GameTime(); frameSeconds: game seconds the coming
  // frames are expected to last.
  void PredictSteps(double gameTime, float frameSeconds);
  // Physics steps the coming frames 0..frameOffset will have run, as
  // predicted by the last PredictSteps.
  int StepsThrough(int frameOffset) const { return stepsThrough_[frameOffset]; }
  // Whether to tap now, before upcomingFrame (Time::FrameCount() + 1).
  bool Decide(const AutoplayFlight& flight, const AutoplayFlight::State& now, std::uint64_t upcomingFrame);
  // Drops the kept plan (the figure died, or the track is going).
  void Forget() { kept_ = false; }
  bool HasPlan() const { return kept_; }

 private:
  enum class Kept : std::uint8_t { kBroken, kWait, kTap };
  struct Forecast {
    bool alive = false;
    int steps = 0;  // survived
  };
  // Taps as frame offsets from the coming frame, ascending.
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
  // Forecasts, from the quiet forecast in stillTrack_, a first tap at each
  // frame up to deadline, then pairs of taps; picks one that survives.
  bool Search(const AutoplayFlight& flight, int deadline, float margin, Plan& chosen);
  // The widest window of second taps after `first` (tried every `stride`
  // frames) that survive; its middle in `second`.
  bool SearchSecondTap(const AutoplayFlight& flight, int first, float margin, int stride, int& second);
  // The plan that lives longest; its forecast's length in `steps`.
  Plan Longest(const AutoplayFlight& flight, const AutoplayFlight::State& now, int deadline,
               int& steps) const;
  // The last frame offset whose tap acts before step `step`.
  int LastFrameBefore(int step) const;
  void Keep(const Plan& plan, float margin, std::uint64_t upcomingFrame);
  Kept FollowKept(const AutoplayFlight& flight, const AutoplayFlight::State& now,
                  std::uint64_t upcomingFrame);

  // Steps run by the end of each coming frame's physics; a tap queued for
  // frame offset k acts at step stepsThrough_[k].
  std::array<int, kMaxLeadFrames + 1> stepsThrough_{};
  // The forecast without taps, and the one with a single tap, whose states
  // the forecasts branching off them start from.
  Track stillTrack_{};
  Track singleTrack_{};

  bool kept_ = false;
  // A plan that dies anyway is followed without checks until its
  // forecast death has passed.
  bool keptDoomed_ = false;
  std::uint64_t keptUntilFrame_ = 0;
  float keptMargin_ = 0.0f;
  std::array<std::uint64_t, kMaxTaps> keptFrames_{};
  int keptCount_ = 0;
};

}  // namespace zorvane
