#include "app/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace zorvane {
namespace {

// As Time::BeginFrame: an accumulator this close to a step runs it.
constexpr double kStepSlack = 1e-7;
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
// Second taps tried on every other frame while looking for which first taps
// work; the fallback tries them up to this far after the first.
constexpr int kCoarseStride = 2;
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
    const Forecast still = Simulate(flight, now, 0, Plan{}, margin, &stillTrack_);
    if (still.alive) {
      // Keeping the quiet plan spares a search every frame while the
      // figure runs close by a hazard.
      if (margin != kMargins.front()) Keep(Plan{}, margin, upcomingFrame);
      return false;
    }
    Plan plan;
    if (Search(flight, LastFrameBefore(still.steps + 1), margin, plan)) {
      Keep(plan, margin, upcomingFrame);
      return FollowKept(flight, now, upcomingFrame) == Kept::kTap;
    }
  }
  const Forecast still = Simulate(flight, now, 0, Plan{}, 0.0f, nullptr);
  int steps = 0;
  Keep(Longest(flight, now, LastFrameBefore(still.steps + 1), steps), 0.0f, upcomingFrame);
  keptDoomed_ = true;
  keptUntilFrame_ = upcomingFrame + static_cast<std::uint64_t>(LastFrameBefore(steps + 1) + 1);
  return FollowKept(flight, now, upcomingFrame) == Kept::kTap;
}

AutoplayPlanner::Forecast AutoplayPlanner::Simulate(const AutoplayFlight& flight,
                                                    const AutoplayFlight::State& from, int fromStep,
                                                    const Plan& plan, float margin, Track* record) const {
  const int lastTapStep = plan.count > 0 ? stepsThrough_[plan.taps[plan.count - 1]] : 0;
  const int minSteps = std::max(kHorizonSteps, lastTapStep + 1);
  int next = 0;
  while (next < plan.count && stepsThrough_[plan.taps[next]] < fromStep) ++next;
  AutoplayFlight::State state = from;
  if (record != nullptr) (*record)[fromStep] = state;
  for (int step = fromStep; step < kMaxSteps; ++step) {
    while (next < plan.count && stepsThrough_[plan.taps[next]] <= step) {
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
  std::array<bool, kMaxLeadFrames + 1> ok{};
  for (int t = 0; t <= deadline; ++t) {
    const int branch = stepsThrough_[t];
    ok[t] = Simulate(flight, stillTrack_[branch], branch, Plan{{t, 0}, 1}, margin, nullptr).alive;
  }
  if (const int middle = MiddleOfWidestRun(ok.data(), deadline); middle >= 0) {
    chosen = Plan{{middle, 0}, 1};
    return true;
  }
  // Pairs: which first taps have some second tap that saves them, tried
  // every other frame; then the chosen first tap's second on every frame.
  int second = 0;
  for (int t = 0; t <= deadline; ++t) ok[t] = SearchSecondTap(flight, t, margin, kCoarseStride, second);
  const int first = LateInWidestRun(ok.data(), deadline);
  if (first < 0 || !SearchSecondTap(flight, first, margin, 1, second)) return false;
  chosen = Plan{{first, second}, 2};
  return true;
}

bool AutoplayPlanner::SearchSecondTap(const AutoplayFlight& flight, int first, float margin, int stride,
                                      int& second) {
  const int branch = stepsThrough_[first];
  const Forecast single =
      Simulate(flight, stillTrack_[branch], branch, Plan{{first, 0}, 1}, margin, &singleTrack_);
  // The second tap must act before the single tap's forecast dies.
  const int last = std::min(LastFrameBefore(single.steps + 1), kMaxLeadFrames);
  if (single.alive || last <= first) return false;
  std::array<bool, kMaxLeadFrames + 1> ok{};
  for (int t = first + 1; t <= last; t += stride) {
    const int from = stepsThrough_[t];
    // A run of every stride-th frame stands for the frames between.
    const bool alive = Simulate(flight, singleTrack_[from], from, Plan{{first, t}, 2}, margin, nullptr).alive;
    for (int k = t; k < std::min(t + stride, last + 1); ++k) ok[k] = alive;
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
  for (int first = 0; first <= deadline; ++first) {
    consider(Plan{{first, 0}, 1});
    const int lastSecond = std::min(first + kLongestSecondTapFrames, kMaxLeadFrames);
    for (int second = first + 1; second <= lastSecond; second += kCoarseStride)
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
  } else if (!Simulate(flight, now, 0, plan, keptMargin_, nullptr).alive) {
    return Kept::kBroken;
  }
  if (plan.count == 0 || plan.taps[0] != 0) return Kept::kWait;
  for (int i = 1; i < keptCount_; ++i) keptFrames_[i - 1] = keptFrames_[i];
  --keptCount_;
  return Kept::kTap;
}

}  // namespace zorvane
