#include "platform/Metrics.h"

namespace zorvane {

// A run registers a few dozen names at most; a scan beats a map here.
Metric& Metrics::Get(std::string_view name) {
  for (Metric& metric : metrics_) {
    if (metric.Name() == name) return metric;
  }
  return metrics_.emplace_back(std::string(name));
}

const Metric* Metrics::Find(std::string_view name) const {
  for (const Metric& metric : metrics_) {
    if (metric.Name() == name) return &metric;
  }
  return nullptr;
}

}  // namespace zorvane
