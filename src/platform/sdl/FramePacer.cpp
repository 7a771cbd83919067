#include "platform/sdl/FramePacer.h"

#include <chrono>
#include <thread>

namespace zorvane {
namespace {

constexpr double kDefaultBeat = 1.0 / 60.0;
constexpr double kSpinSeconds = 0.001;  // the end of a wait is spun, not slept
// A track's frame drawn on the CPU takes 1.7 ms, 3.1 ms for the slowest
// in a hundred; the extra wait for input is about 2 ms.
constexpr double kLeadSeconds = 0.004;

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

FramePacer::FramePacer(Now now, Wait wait, double leadSeconds)
    : now_(std::move(now)), wait_(std::move(wait)), lead_(leadSeconds) {}

FramePacer FramePacer::Real() { return FramePacer(SteadySeconds, Sleep, kLeadSeconds); }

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
  if (now < beat_) wait_(beat_ - now, true);
  beat_ = -1.0;
}

}  // namespace zorvane
