/*
 * Takes the growth of a running allocation count between frame start and frame end, or an earlier
 * Stop, and adds it to the metric.
 */
#include "platform/AllocationMeter.h"

#include "platform/Metrics.h"

namespace zorvane {

void AllocationMeter::Start(Metric& metric) {
  // A frame already under way belongs to the earlier metric, if any.
  if (metric_ != &metric) Stop();
  metric_ = &metric;
}

void AllocationMeter::Stop() {
  // This comes first because EndCounting still needs metric_.
  EndCounting();
  metric_ = nullptr;
}

void AllocationMeter::FrameBegun() {
  counting_ = metric_ != nullptr && Available();
  if (!counting_) return;
  mark_ = probe_.count();
  if (probe_.trace != nullptr) probe_.trace(true);
}

void AllocationMeter::FrameEnded() { EndCounting(); }

void AllocationMeter::EndCounting() {
  // After a Stop in mid-frame, FrameEnded returns here.
  if (!counting_) return;
  if (probe_.trace != nullptr) probe_.trace(false);
  metric_->Add(static_cast<std::int64_t>(probe_.count() - mark_));
  counting_ = false;
}

}  // namespace zorvane
