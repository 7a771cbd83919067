/*
 * Writes a run's summary as one JSON object: the fixed fields first, then the registered metrics,
 * each as a list or a single value. A metric that bears the name of a fixed field is skipped, so
 * the summary's own value stands.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "platform/JsonWriter.h"
#include "platform/Metrics.h"

namespace zorvane {
namespace {
// These names must match the Field calls in WriteRunReport. A field added there but not here would
// let a metric of the same name put its key into the object twice. The size has to grow with the
// list.
constexpr std::array<std::string_view, 14> kReserved = {"frames",
                                                        "game_seconds",
                                                        "wall_seconds",
                                                        "frame_cpu_us_mean",
                                                        "frame_cpu_us_p99",
                                                        "frame_interval_us_median",
                                                        "frame_interval_us_p99",
                                                        "first_frame_ms",
                                                        "cpu_cores_per_second",
                                                        "heap_allocations_after_warmup",
                                                        "peak_rss_kb",
                                                        "scene",
                                                        "seed",
                                                        "renderer"};
}  // namespace

// The span points at a constant that lives as long as the program, so a caller may keep it.
std::span<const std::string_view> ReservedReportFields() { return kReserved; }

void WriteRunReport(const RunSummary& summary, const Metrics& metrics, std::ostream& out,
                    std::ostream& diagnostics) {
  JsonWriter json(out);
  json.BeginObject();
  json.Field("frames", summary.frames);
  json.Field("game_seconds", summary.gameSeconds);
  json.Field("wall_seconds", summary.wallSeconds);
  json.Field("frame_cpu_us_mean", summary.frameCpuUsMean);
  json.Field("frame_cpu_us_p99", summary.frameCpuUsP99);
  json.Field("frame_interval_us_median", summary.frameIntervalUsMedian);
  json.Field("frame_interval_us_p99", summary.frameIntervalUsP99);
  json.Field("first_frame_ms", summary.firstFrameMs);
  json.Field("cpu_cores_per_second", summary.cpuCoresPerSecond);
  json.Field("heap_allocations_after_warmup", summary.heapAllocationsAfterWarmup);
  json.Field("peak_rss_kb", summary.peakRssKb);
  json.Field("scene", summary.scene);
  json.Field("seed", summary.seed);
  json.Field("renderer", summary.renderer);
  metrics.ForEach([&](const Metric& metric) {
    // A metric named "seed", for example, stops here because the summary's seed is already
    // written. The return leaves only this callback, so the metrics after it still follow.
    if (std::find(kReserved.begin(), kReserved.end(), metric.Name()) != kReserved.end()) {
      diagnostics << "zorvane: the metric '" << metric.Name()
                  << "' has the name of a report field; left out\n";
      return;
    }
    // The metric's kind decides the form, not its length: a list with one entry is still written
    // as a list.
    if (metric.IsList()) {
      json.Field(metric.Name(), metric.List());
    } else {
      json.Field(metric.Name(), metric.Value());
    }
  });
  json.EndObject();
}

}  // namespace zorvane
