#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zorvane {
namespace {

constexpr double kDefaultBeat = 1.0 / 60.0;
constexpr double kSpinSeconds = 0.001;  // the end of a wait is spun, not slept
// A track's frame drawn on the CPU takes about 2 ms, its slowest in a
// second 3 ms, on a quiet machine.
constexpr double kLeastLead = 0.002;
constexpr double kLeadMargin = 0.0005;
constexpr double kMostLead = 0.008;  // half a beat at 60 a second

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds, bool exact) {
  const double until = SteadySeconds() + seconds;
  const double spin = exact ? kSpinSeconds : 0.0;
  if (seconds > spin) std::this_thread::sleep_for(std::chrono::duration<double>(seconds - spin));
  while (exact && SteadySeconds() < until) std::this_thread::yield();
}

}  // namespace

FramePacer::FramePacer(Now now, Wait wait, double leastLeadSeconds)
    : now_(std::move(now)), wait_(std::move(wait)), leastLead_(leastLeadSeconds), lead_(leastLeadSeconds) {}

FramePacer FramePacer::Real() { return FramePacer(SteadySeconds, Sleep, kLeastLead); }

double FramePacer::NextFrame(int targetRate, bool waits) {
  const double beat = targetRate > 0 ? 1.0 / targetRate : 0.0;
  double now = now_();
  beat_ = -1.0;
  if (last_ < 0.0) {
    last_ = now;
    next_ = now + lead_ + beat;
    return beat > 0.0 ? beat : kDefaultBeat;
  }
  if (waits && beat > 0.0) {
    const double turn = next_ - lead_;
    if (now < turn) {
      // With a lead, a late wake-up only eats into it.
      wait_(turn - now, lead_ <= 0.0);
      now = now_();
    }
    beat_ = next_;
  }
  turn_ = now;
  next_ += beat;
  // A frame that began off the beat sets one: its own turn's.
  if (next_ < now - beat || !waits || beat == 0.0) next_ = now + lead_ + beat;
  const double elapsed = now - last_;
  last_ = now;
  return elapsed;
}

void FramePacer::WaitForBeat() {
  if (beat_ < 0.0) return;
  const double now = now_();
  if (leastLead_ > 0.0) Learn(now - turn_);
  if (now < beat_) wait_(beat_ - now, true);
  beat_ = -1.0;
}

void FramePacer::Learn(double work) {
  works_[static_cast<std::size_t>(nextWork_)] = work;
  nextWork_ = (nextWork_ + 1) % kRemembered;
  const double slowest = *std::max_element(works_.begin(), works_.end());
  lead_ = std::clamp(slowest + kLeadMargin, leastLead_, std::max(leastLead_, kMostLead));
}

}  // namespace zorvane
