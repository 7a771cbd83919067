/*
 * Measures the frame loop by taking clock and allocation readings at the start and end of each
 * phase. A frame runs through BeginGameFrame, EndGameFrame, BeginDrawing, EndDrawing and EndFrame
 * in that order, since the phases share one allocation mark and a running total. Fill turns the
 * readings into the report's figures.
 */
#include "app/FrameLoopMeter.h"

#include "app/AllocationCounter.h"
#include "app/PeakMemory.h"
#include "app/ProcessClock.h"

namespace zorvane {
namespace {

// Frame lengths are floats summed into a double: the warm-up is over at
// its end, not a rounding error after it.
constexpr double kSecondsTolerance = 1e-6;
constexpr double kP99 = 0.99;
constexpr double kMedian = 0.5;

}  // namespace

FrameLoopMeter::FrameLoopMeter(Clock::time_point processStart, double warmupSeconds)
    : processStart_(processStart),
      warmupSeconds_(warmupSeconds),
      loopStart_(Clock::now()),
      cpuAtStart_(ProcessCpuSeconds()),
      lastFrameEnd_(loopStart_) {}

void FrameLoopMeter::BeginGameFrame() {
  mark_ = Clock::now();
  allocationsAtMark_ = AllocationCount();
}

void FrameLoopMeter::EndGameFrame() {
  frameTimes_.Add(Clock::now() - mark_);
  // Starts the frame's total afresh; EndDrawing adds to it, leaving out allocations made between
  // the two phases.
  frameAllocations_ = AllocationCount() - allocationsAtMark_;
}

void FrameLoopMeter::BeginDrawing() { allocationsAtMark_ = AllocationCount(); }

void FrameLoopMeter::EndDrawing(std::optional<Clock::time_point> firstPicture) {
  frameAllocations_ += AllocationCount() - allocationsAtMark_;
  const Clock::time_point frameEnd = Clock::now();
  // The count rises in EndFrame, so it is still 0 here during the first frame, which has no
  // earlier picture to measure an interval from.
  if (frames_ == 0) {
    const Clock::time_point shown = firstPicture.value_or(frameEnd);
    firstFrameMs_ = std::chrono::duration<double, std::milli>(shown - processStart_).count();
  } else {
    frameIntervals_.Add(frameEnd - lastFrameEnd_);
  }
  lastFrameEnd_ = frameEnd;
}

void FrameLoopMeter::EndFrame(double simulatedSeconds) {
  ++frames_;
  // Taken once, at the first frame to reach the warm-up; until then Fill reports 0 steady
  // allocations.
  if (!allocationsAtWarmup_ && simulatedSeconds >= warmupSeconds_ - kSecondsTolerance)
    allocationsAtWarmup_ = AllocationCount();
}

void FrameLoopMeter::Fill(RunSummary& summary) const {
  summary.firstFrameMs = firstFrameMs_;
  summary.heapAllocationsAfterWarmup = allocationsAtWarmup_ ? AllocationCount() - *allocationsAtWarmup_ : 0;
  summary.wallSeconds = std::chrono::duration<double>(Clock::now() - loopStart_).count();
  summary.frames = frames_;
  summary.frameCpuUsMean = frameTimes_.MeanMicros();
  summary.frameCpuUsP99 = frameTimes_.PercentileMicros(kP99);
  summary.frameIntervalUsMedian = frameIntervals_.PercentileMicros(kMedian);
  summary.frameIntervalUsP99 = frameIntervals_.PercentileMicros(kP99);
  // An average of busy cores: 3 CPU seconds over 2 wall seconds give 1.5.
  if (summary.wallSeconds > 0.0)
    summary.cpuCoresPerSecond = (ProcessCpuSeconds() - cpuAtStart_) / summary.wallSeconds;
  summary.peakRssKb = PeakResidentKilobytes();
}

}  // namespace zorvane
