#include "platform/AllocationMeter.h"

#include "platform/Metrics.h"

namespace zorvane {

void AllocationMeter::Start(Metric& metric) {
  // A frame already under way belongs to the earlier metric, if any.
  if (metric_ != &metric) Stop();
  metric_ = &metric;
}

void AllocationMeter::Stop() {
  AddSinceMark();
  counting_ = false;
  metric_ = nullptr;
}

void AllocationMeter::FrameBegun() {
  counting_ = metric_ != nullptr && probe_ != nullptr;
  if (counting_) mark_ = probe_();
}

void AllocationMeter::FrameEnded() {
  AddSinceMark();
  counting_ = false;
}

void AllocationMeter::AddSinceMark() {
  if (!counting_) return;
  metric_->Add(static_cast<std::int64_t>(probe_() - mark_));
  mark_ = probe_();
}

}  // namespace zorvane
