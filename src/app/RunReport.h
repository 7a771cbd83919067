#pragma once
// The JSON summary of a run that --report writes: the app's own
// measurements first, then every metric the game registered
// (Runtime::GetMetrics()), in registration order.
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

namespace zorvane {

class Metrics;

struct RunSummary {
  std::uint64_t frames = 0;
  double gameSeconds = 0.0;  // game time at the end (scaled by the time scale)
  double wallSeconds = 0.0;  // real time the frame loop took
  double frameCpuUsMean = 0.0;
  double frameCpuUsP99 = 0.0;
  // Real time between the ends of successive frames (the window presents
  // there), median and 99th percentile; 0 for fewer than two frames.
  double frameIntervalUsMedian = 0.0;
  double frameIntervalUsP99 = 0.0;
  // From the process's start to the end of the first frame: the first
  // picture on screen in a window.
  double firstFrameMs = 0.0;
  // CPU seconds of every thread of the process (the renderer's too) for
  // each real second of the frame loop.
  double cpuCoresPerSecond = 0.0;
  // Global heap allocations after the first 10 simulated seconds; 0 for a
  // shorter run.
  std::uint64_t heapAllocationsAfterWarmup = 0;
  std::int64_t peakRssKb = 0;
  int scene = -1;                          // active at the end
  std::string_view renderer = "headless";  // what drew the frames (Backend::RendererName)
  std::uint64_t seed = 0;
};

// The names of the app's own fields; a metric of the same name is left out
// of the report (with a line on diagnostics) so that no key appears twice.
std::span<const std::string_view> ReservedReportFields();

void WriteRunReport(const RunSummary& summary, const Metrics& metrics, std::ostream& out,
                    std::ostream& diagnostics);

}  // namespace zorvane
