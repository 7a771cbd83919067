#include "app/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace zorvane {
namespace {

// As Time::BeginFrame: an accumulator this close to a step runs it.
constexpr double kStepSlack = 1e-7;
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
// The fallback tries second taps on every other frame, up to this far
// after the first.
constexpr int kLongestStride = 2;
constexpr int kLongestSecondTapFrames = 60;
// Frames a two-tap plan's first tap keeps from the end of its window.
constexpr int kLateFrames = 8;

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

// The same run's frame kLateFrames before its end, or its middle if that is
// later. A first tap that only works with a second one is mostly a tap that
// is not needed yet; waiting keeps the second for what comes after.
int LateInWidestRun(const bool* ok, int last) {
  const int middle = MiddleOfWidestRun(ok, last);
  if (middle < 0) return -1;
  int end = middle;
  while (end + 1 <= last && ok[end + 1]) ++end;
  return std::max(middle, end - kLateFrames);
}

}  // namespace

void AutoplayPlanner::PredictSteps(double gameTime, float frameSeconds) {
  if (!(frameSeconds > 0.0f)) frameSeconds = kFallbackFrameSeconds;
  const double step = Time::kFixedStep;
  double accumulator = gameTime - std::floor((gameTime + kStepSlack) / step) * step;
  accumulator = std::max(accumulator, 0.0);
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

bool AutoplayPlanner::Decide(const AutoplayFlight& flight, const AutoplayFlight::State& now,
                             std::uint64_t upcomingFrame) {
  if (kept_) {
    const Kept kept = FollowKept(flight, now, upcomingFrame);
    if (kept != Kept::kBroken) return kept == Kept::kTap;
    kept_ = false;
  }
  for (const float margin : kMargins) {
    const Forecast still = Simulate(flight, now, Plan{}, margin);
    if (still.alive) {
      // Keeping the quiet plan spares a search every frame while the
      // figure runs close by a hazard.
      if (margin != kMargins.front()) Keep(Plan{}, margin, upcomingFrame);
      return false;
    }
    Plan plan;
    if (Search(flight, now, LastFrameBefore(still.steps + 1), margin, plan)) {
      Keep(plan, margin, upcomingFrame);
      return FollowKept(flight, now, upcomingFrame) == Kept::kTap;
    }
  }
  const Forecast still = Simulate(flight, now, Plan{}, 0.0f);
  int steps = 0;
  Keep(Longest(flight, now, LastFrameBefore(still.steps + 1), steps), 0.0f, upcomingFrame);
  keptDoomed_ = true;
  keptUntilFrame_ = upcomingFrame + static_cast<std::uint64_t>(LastFrameBefore(steps + 1) + 1);
  return FollowKept(flight, now, upcomingFrame) == Kept::kTap;
}

AutoplayPlanner::Forecast AutoplayPlanner::Simulate(const AutoplayFlight& flight, AutoplayFlight::State state,
                                                    const Plan& plan, float margin) const {
  const int lastTapStep = plan.count > 0 ? stepsThrough_[plan.taps[plan.count - 1]] : 0;
  const int minSteps = std::max(kHorizonSteps, lastTapStep + 1);
  int next = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    while (next < plan.count && stepsThrough_[plan.taps[next]] <= step) {
      flight.Tap(state);
      ++next;
    }
    if (!flight.Step(state, margin)) return {false, step};
    if (step + 1 >= minSteps && AutoplayFlight::Settled(state)) return {true, step + 1};
  }
  return {true, kMaxSteps};
}

bool AutoplayPlanner::Search(const AutoplayFlight& flight, const AutoplayFlight::State& now, int deadline,
                             float margin, Plan& chosen) const {
  std::array<bool, kMaxLeadFrames + 1> ok{};
  std::array<int, kMaxLeadFrames + 1> secondTap{};
  for (int t = 0; t <= deadline; ++t) ok[t] = Simulate(flight, now, Plan{{t, 0}, 1}, margin).alive;
  if (const int middle = MiddleOfWidestRun(ok.data(), deadline); middle >= 0) {
    chosen = Plan{{middle, 0}, 1};
    return true;
  }
  for (int t = 0; t <= deadline; ++t) {
    Plan two;
    ok[t] = SearchSecondTap(flight, now, t, margin, two);
    secondTap[t] = two.taps[1];
  }
  const int middle = LateInWidestRun(ok.data(), deadline);
  if (middle < 0) return false;
  chosen = Plan{{middle, secondTap[middle]}, 2};
  return true;
}

bool AutoplayPlanner::SearchSecondTap(const AutoplayFlight& flight, const AutoplayFlight::State& now,
                                      int first, float margin, Plan& chosen) const {
  const Forecast single = Simulate(flight, now, Plan{{first, 0}, 1}, margin);
  // The second tap must act before the single tap's forecast dies.
  const int last = std::min(LastFrameBefore(single.steps + 1), kMaxLeadFrames);
  if (last <= first) return false;
  std::array<bool, kMaxLeadFrames + 1> ok{};
  for (int t = first + 1; t <= last; ++t) ok[t] = Simulate(flight, now, Plan{{first, t}, 2}, margin).alive;
  const int middle = MiddleOfWidestRun(ok.data(), last);
  if (middle < 0) return false;
  chosen = Plan{{first, middle}, 2};
  return true;
}

AutoplayPlanner::Plan AutoplayPlanner::Longest(const AutoplayFlight& flight, const AutoplayFlight::State& now,
                                               int deadline, int& steps) const {
  Plan best;
  steps = Simulate(flight, now, best, 0.0f).steps;
  const auto consider = [&](const Plan& plan) {
    const int lived = Simulate(flight, now, plan, 0.0f).steps;
    if (lived <= steps) return;
    best = plan;
    steps = lived;
  };
  for (int first = 0; first <= deadline; ++first) {
    consider(Plan{{first, 0}, 1});
    const int lastSecond = std::min(first + kLongestSecondTapFrames, kMaxLeadFrames);
    for (int second = first + 1; second <= lastSecond; second += kLongestStride)
      consider(Plan{{first, second}, 2});
  }
  return best;
}

int AutoplayPlanner::LastFrameBefore(int step) const {
  int last = -1;
  for (int t = 0; t <= kMaxLeadFrames && stepsThrough_[t] < step; ++t) last = t;
  return last;
}

void AutoplayPlanner::Keep(const Plan& plan, float margin, std::uint64_t upcomingFrame) {
  kept_ = true;
  keptDoomed_ = false;
  keptMargin_ = margin;
  keptCount_ = plan.count;
  for (int i = 0; i < plan.count; ++i)
    keptFrames_[i] = upcomingFrame + static_cast<std::uint64_t>(plan.taps[i]);
}

AutoplayPlanner::Kept AutoplayPlanner::FollowKept(const AutoplayFlight& flight,
                                                  const AutoplayFlight::State& now,
                                                  std::uint64_t upcomingFrame) {
  Plan plan;
  plan.count = keptCount_;
  for (int i = 0; i < keptCount_; ++i) {
    if (keptFrames_[i] < upcomingFrame) return Kept::kBroken;
    const std::uint64_t offset = keptFrames_[i] - upcomingFrame;
    if (offset > kMaxLeadFrames) return Kept::kBroken;
    plan.taps[i] = static_cast<int>(offset);
  }
  if (keptDoomed_) {
    // Once its taps are spent, the figure may be somewhere a plan survives.
    if (plan.count == 0 || upcomingFrame > keptUntilFrame_) return Kept::kBroken;
  } else if (!Simulate(flight, now, plan, keptMargin_).alive) {
    return Kept::kBroken;
  }
  if (plan.count == 0 || plan.taps[0] != 0) return Kept::kWait;
  for (int i = 1; i < keptCount_; ++i) keptFrames_[i - 1] = keptFrames_[i];
  --keptCount_;
  return Kept::kTap;
}

}  // namespace zorvane
