#pragma once
// What the frame loop measures of itself for the run report: how long the
// game's own frame took, the real time between pictures, when the first
// one was shown, the heap allocations of each frame and of steady play
// (after the warm-up), and the loop's wall and CPU time. Nothing it does in
// a frame allocates.
#include <chrono>
#include <cstdint>
#include <optional>

#include "app/FrameTimeStats.h"
#include "app/RunReport.h"

namespace zorvane {

class FrameLoopMeter {
 public:
  using Clock = std::chrono::steady_clock;

  // Steady play is what comes after warmupSeconds of simulated time.
  FrameLoopMeter(Clock::time_point processStart, double warmupSeconds);

  // Around the game's frame.
  void BeginGameFrame();
  void EndGameFrame();
  // Around drawing and showing its picture; firstPicture is when the
  // window showed its first, when it knows better than the end of the
  // first frame.
  void BeginDrawing();
  void EndDrawing(std::optional<Clock::time_point> firstPicture);
  // The allocations of the frame just measured, game and drawing.
  std::uint64_t FrameAllocations() const { return frameAllocations_; }
  // Once a frame is over, with the simulated seconds played so far.
  void EndFrame(double simulatedSeconds);

  // The loop's figures, as they are now.
  void Fill(RunSummary& summary) const;

 private:
  Clock::time_point processStart_;
  double warmupSeconds_;
  Clock::time_point loopStart_;
  double cpuAtStart_;
  FrameTimeStats frameTimes_;
  FrameTimeStats frameIntervals_;
  Clock::time_point mark_;  // the start of what is being measured
  Clock::time_point lastFrameEnd_;
  std::uint64_t allocationsAtMark_ = 0;
  std::uint64_t frameAllocations_ = 0;
  std::uint64_t frames_ = 0;
  double firstFrameMs_ = 0.0;
  std::optional<std::uint64_t> allocationsAtWarmup_;
};

}  // namespace zorvane
