#include "platform/sdl/FramePacer.h"

#include <chrono>
#include <thread>

namespace zorvane {
namespace {

constexpr double kDefaultBeat = 1.0 / 60.0;
constexpr double kSpinSeconds = 0.001;  // the end of a wait is spun, not slept

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepThenSpin(double seconds) {
  const double until = SteadySeconds() + seconds;
  if (seconds > kSpinSeconds)
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds - kSpinSeconds));
  while (SteadySeconds() < until) std::this_thread::yield();
}

}  // namespace

FramePacer::FramePacer(Now now, Wait wait) : now_(std::move(now)), wait_(std::move(wait)) {}

FramePacer FramePacer::Real() { return FramePacer(SteadySeconds, SleepThenSpin); }

double FramePacer::NextFrame(int targetRate, bool waits) {
  const double beat = targetRate > 0 ? 1.0 / targetRate : 0.0;
  double now = now_();
  if (last_ < 0.0) {
    last_ = now;
    next_ = now + beat;
    return beat > 0.0 ? beat : kDefaultBeat;
  }
  if (waits && beat > 0.0 && now < next_) {
    wait_(next_ - now);
    now = now_();
  }
  next_ += beat;
  if (next_ < now - beat || !waits || beat == 0.0) next_ = now + beat;
  const double elapsed = now - last_;
  last_ = now;
  return elapsed;
}

}  // namespace zorvane
