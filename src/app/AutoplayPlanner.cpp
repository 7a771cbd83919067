#include "app/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace zorvane {
namespace {

// As Time::BeginFrame: an accumulator this close to a step runs it.
constexpr double kStepSlack = 1e-7;
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
// Second taps tried on every other step while looking for which first taps
// work; the fallback tries them up to this far after the first.
constexpr int kCoarseStride = 2;
constexpr int kLongestSecondTapSteps = 50;
// Steps a two-tap plan's first tap keeps from the end of its window.
constexpr int kLateSteps = 7;

// The widest run of true entries in [0, last]: its middle, or -1.
int MiddleOfWidestRun(const bool* ok, int last) {
  int bestStart = -1;
  int bestLength = 0;
  int start = -1;
  for (int t = 0; t <= last + 1; ++t) {
    if (t <= last && ok[t]) {
      if (start < 0) start = t;
      continue;
    }
    if (start >= 0 && t - start > bestLength) {
      bestStart = start;
      bestLength = t - start;
    }
    start = -1;
  }
  return bestStart < 0 ? -1 : bestStart + (bestLength - 1) / 2;
}

// The same run's step kLateSteps before its end, or its middle if that is
// later. A first tap that only works with a second one is mostly a tap that
// is not needed yet; waiting keeps the second for what comes after.
int LateInWidestRun(const bool* ok, int last) {
  const int middle = MiddleOfWidestRun(ok, last);
  if (middle < 0) return -1;
  int end = middle;
  while (end + 1 <= last && ok[end + 1]) ++end;
  return std::max(middle, end - kLateSteps);
}

}  // namespace

void AutoplayPlanner::PredictSteps(double gameTime, float frameSeconds) {
  if (!(frameSeconds > 0.0f)) frameSeconds = kFallbackFrameSeconds;
  const double step = Time::kFixedStep;
  stepsRun_ = static_cast<std::int64_t>(std::floor((gameTime + kStepSlack) / step));
  double accumulator = std::max(gameTime - static_cast<double>(stepsRun_) * step, 0.0);
  int total = 0;
  for (int& through : stepsThrough_) {
    accumulator += frameSeconds;
    while (accumulator >= step - kStepSlack) {
      accumulator -= step;
      ++total;
    }
    through = total;
  }
}

bool AutoplayPlanner::Decide(const AutoplayFlight& flight, const AutoplayFlight::State& now) {
  if (kept_) {
    const Kept kept = FollowKept(flight, now);
    if (kept != Kept::kBroken) return kept == Kept::kTap;
    kept_ = false;
  }
  for (const float margin : kMargins) {
    const Forecast still = Simulate(flight, now, 0, Plan{}, margin, &stillTrack_);
    if (still.alive) {
      // Keeping the quiet plan spares a search every frame while the
      // figure runs close by a hazard.
      if (margin != kMargins.front()) Keep(Plan{}, margin);
      return false;
    }
    Plan plan;
    if (Search(flight, still.steps, margin, plan)) {
      Keep(plan, margin);
      return FollowKept(flight, now) == Kept::kTap;
    }
  }
  const Forecast still = Simulate(flight, now, 0, Plan{}, 0.0f, nullptr);
  int steps = 0;
  Keep(Longest(flight, now, still.steps, steps), 0.0f);
  keptDoomed_ = true;
  keptUntilStep_ = stepsRun_ + steps;
  return FollowKept(flight, now) == Kept::kTap;
}

AutoplayPlanner::Forecast AutoplayPlanner::Simulate(const AutoplayFlight& flight,
                                                    const AutoplayFlight::State& from, int fromStep,
                                                    const Plan& plan, float margin, Track* record) const {
  const int lastTap = plan.count > 0 ? plan.taps[plan.count - 1] : 0;
  const int minSteps = std::max(kHorizonSteps, lastTap + 1);
  int next = 0;
  while (next < plan.count && plan.taps[next] < fromStep) ++next;
  AutoplayFlight::State state = from;
  if (record != nullptr) (*record)[fromStep] = state;
  for (int step = fromStep; step < kMaxSteps; ++step) {
    while (next < plan.count && plan.taps[next] <= step) {
      flight.Tap(state);
      ++next;
    }
    if (!flight.Step(state, margin)) return {false, step};
    if (record != nullptr) (*record)[step + 1] = state;
    if (step + 1 >= minSteps && AutoplayFlight::Settled(state)) return {true, step + 1};
  }
  return {true, kMaxSteps};
}

bool AutoplayPlanner::Search(const AutoplayFlight& flight, int deadline, float margin, Plan& chosen) {
  // A tap must act by the step the quiet forecast dies in.
  const int last = std::min(deadline, kMaxSteps - 1);
  std::array<bool, kMaxSteps + 1> ok{};
  for (int s = EarliestTapStep(); s <= last; ++s)
    ok[s] = Simulate(flight, stillTrack_[s], s, Plan{{s, 0}, 1}, margin, nullptr).alive;
  if (const int middle = MiddleOfWidestRun(ok.data(), last); middle >= 0) {
    chosen = Plan{{middle, 0}, 1};
    return true;
  }
  // Pairs: which first taps have some second tap that saves them, tried
  // every other step; then the chosen first tap's second on every step.
  int second = 0;
  for (int s = EarliestTapStep(); s <= last; ++s)
    ok[s] = SearchSecondTap(flight, s, margin, kCoarseStride, second);
  const int first = LateInWidestRun(ok.data(), last);
  if (first < 0 || !SearchSecondTap(flight, first, margin, 1, second)) return false;
  chosen = Plan{{first, second}, 2};
  return true;
}

bool AutoplayPlanner::SearchSecondTap(const AutoplayFlight& flight, int first, float margin, int stride,
                                      int& second) {
  const Forecast single =
      Simulate(flight, stillTrack_[first], first, Plan{{first, 0}, 1}, margin, &singleTrack_);
  // The second tap must act by the step the single tap's forecast dies in.
  const int last = std::min(single.steps, kMaxSteps - 1);
  if (single.alive || last <= first) return false;
  std::array<bool, kMaxSteps + 1> ok{};
  for (int s = first + 1; s <= last; s += stride) {
    const bool alive = Simulate(flight, singleTrack_[s], s, Plan{{first, s}, 2}, margin, nullptr).alive;
    // A run of every stride-th step stands for the steps between.
    for (int k = s; k < std::min(s + stride, last + 1); ++k) ok[k] = alive;
  }
  const int middle = MiddleOfWidestRun(ok.data(), last);
  if (middle < 0) return false;
  second = middle;
  return true;
}

AutoplayPlanner::Plan AutoplayPlanner::Longest(const AutoplayFlight& flight, const AutoplayFlight::State& now,
                                               int deadline, int& steps) const {
  Plan best;
  steps = Simulate(flight, now, 0, best, 0.0f, nullptr).steps;
  const auto consider = [&](const Plan& plan) {
    const int lived = Simulate(flight, now, 0, plan, 0.0f, nullptr).steps;
    if (lived <= steps) return;
    best = plan;
    steps = lived;
  };
  const int last = std::min(deadline, kMaxSteps - 1);
  for (int first = EarliestTapStep(); first <= last; ++first) {
    consider(Plan{{first, 0}, 1});
    const int lastSecond = std::min(first + kLongestSecondTapSteps, kMaxSteps - 1);
    for (int second = first + 1; second <= lastSecond; second += kCoarseStride)
      consider(Plan{{first, second}, 2});
  }
  return best;
}

void AutoplayPlanner::Keep(const Plan& plan, float margin) {
  kept_ = true;
  keptDoomed_ = false;
  keptMargin_ = margin;
  keptCount_ = plan.count;
  for (int i = 0; i < plan.count; ++i) keptSteps_[i] = stepsRun_ + plan.taps[i];
}

AutoplayPlanner::Kept AutoplayPlanner::FollowKept(const AutoplayFlight& flight,
                                                  const AutoplayFlight::State& now) {
  const int earliest = EarliestTapStep();
  Plan plan;
  plan.count = keptCount_;
  for (int i = 0; i < keptCount_; ++i) {
    const std::int64_t due = keptSteps_[i] - stepsRun_;
    // A tap more than a step overdue is a plan the frames have outrun.
    if (due < earliest - 1 || due > kMaxSteps) return Kept::kBroken;
    plan.taps[i] = std::max(static_cast<int>(due), earliest);
  }
  if (keptDoomed_) {
    // Once its taps are spent, the figure may be somewhere a plan survives.
    if (plan.count == 0 || stepsRun_ > keptUntilStep_) return Kept::kBroken;
  } else if (!Simulate(flight, now, 0, plan, keptMargin_, nullptr).alive) {
    return Kept::kBroken;
  }
  if (plan.count == 0) return Kept::kWait;
  // The frame whose tap acts nearest the step: now, or a later one.
  const int due = plan.taps[0];
  const int next = NextFrameTapStep();
  const bool tapNow = due <= earliest || (due < next && due - earliest <= next - due);
  if (!tapNow) return Kept::kWait;
  for (int i = 1; i < keptCount_; ++i) keptSteps_[i - 1] = keptSteps_[i];
  --keptCount_;
  return Kept::kTap;
}

}  // namespace zorvane
