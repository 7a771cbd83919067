#pragma once
// Named integer metrics of a run (runs started, deaths, coins collected...),
// reported by the app when the run ends. The registry belongs to the
// runtime (Runtime::GetMetrics()); there is no global one.
//
// Registering a name allocates, bumping does not: a component looks its
// metric up once (in OnCreated, say), keeps the reference and bumps it
// every frame for free.
//
//   deaths_ = &Rt().GetMetrics().Get("deaths");
//   ...
//   deaths_->Add();
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

class Metric {
 public:
  explicit Metric(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  std::int64_t Value() const { return value_; }
  // A counter goes up by delta; a value is simply set.
  void Add(std::int64_t delta = 1) { value_ += delta; }
  void Set(std::int64_t value) { value_ = value; }

  // A metric may hold a list of values instead (reported as a JSON list).
  // Setting a list no longer than the first one set never allocates.
  bool IsList() const { return isList_; }
  std::span<const std::int64_t> List() const { return list_; }
  void SetList(std::span<const std::int64_t> values) {
    isList_ = true;
    list_.assign(values.begin(), values.end());
  }

 private:
  std::string name_;
  std::int64_t value_ = 0;
  bool isList_ = false;
  std::vector<std::int64_t> list_;
};

class Metrics {
 public:
  // The metric of this name, registered at 0 on first use. The reference
  // stays valid as long as the registry, whatever is registered later.
  Metric& Get(std::string_view name);
  // The metric of this name if it was registered; never allocates.
  const Metric* Find(std::string_view name) const;

  // In registration order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Metric& metric : metrics_) visit(metric);
  }
  std::size_t Count() const { return metrics_.size(); }

 private:
  // A deque never moves its elements as it grows, which keeps references valid.
  std::deque<Metric> metrics_;
};

}  // namespace zorvane
