#pragma once
// Holds frames to a target rate: each frame waits until its turn, and its
// length is the real time since the previous one began. Turns follow a
// fixed beat, so late wake-ups do not make the game run slow; a frame that
// fell more than a beat behind starts a new beat instead of rushing to
// catch up. The clock and the wait are given, so tests can drive it.
//
// With a lead, a frame's turn begins that long before its beat, and the
// picture waits for the beat to be shown (WaitForBeat): pictures then
// come at even times however long each took to draw, within the lead.
// The lead follows the slowest of the last second's frames, from a least
// one up: no longer than it must be, since it is time the game's answer
// to input waits.
#include <array>
#include <functional>

namespace zorvane {

class FramePacer {
 public:
  using Now = std::function<double()>;  // seconds, steady
  // For at least that many seconds; an exact wait ends as close to that
  // as it can, a rough one may end later.
  using Wait = std::function<void(double seconds, bool exact)>;

  FramePacer(Now now, Wait wait, double leastLeadSeconds = 0.0);
  // The steady clock, a sleep (finishing its last moment awake when it
  // must be exact), and a lead.
  static FramePacer Real();

  // Waits for the next frame at targetRate per second (none for a rate of
  // 0 or less, or while `waits` is false) and returns the real seconds
  // since the previous frame began; the first frame counts one beat.
  double NextFrame(int targetRate, bool waits = true);
  // Waits for the beat of the frame NextFrame began, if that frame
  // waited for its turn and the beat is still to come.
  void WaitForBeat();

 private:
  static constexpr int kRemembered = 60;  // frames whose work sets the lead

  void Learn(double work);

  Now now_;
  Wait wait_;
  double leastLead_ = 0.0;
  double lead_ = 0.0;
  std::array<double, kRemembered> works_{};  // seconds from a turn to its picture
  int nextWork_ = 0;
  double turn_ = 0.0;  // when this frame's turn began
  double last_ = -1.0;
  double beat_ = -1.0;  // when this frame's picture is due; none below 0
  double next_ = 0.0;
};

}  // namespace zorvane
