#pragma once
// Holds frames to a target rate: each frame waits until its turn, and its
// length is the real time since the previous one began. Turns follow a
// fixed beat, so late wake-ups do not make the game run slow; a frame that
// fell more than a beat behind starts a new beat instead of rushing to
// catch up. The clock and the wait are given, so tests can drive it.
#include <functional>

namespace zorvane {

class FramePacer {
 public:
  using Now = std::function<double()>;       // seconds, steady
  using Wait = std::function<void(double)>;  // for at least that many seconds

  FramePacer(Now now, Wait wait);
  // The steady clock, and a sleep that finishes its last moment awake so
  // frames start on time.
  static FramePacer Real();

  // Waits for the next frame at targetRate per second (none for a rate of
  // 0 or less, or while `waits` is false) and returns the real seconds
  // since the previous frame began; the first frame counts one beat.
  double NextFrame(int targetRate, bool waits = true);

 private:
  Now now_;
  Wait wait_;
  double last_ = -1.0;
  double next_ = 0.0;
};

}  // namespace zorvane
