#pragma once
// Collects how long frames took (wall time, nanoseconds) and reports the
// mean and percentiles in microseconds. Samples go into a histogram that is
// allocated once, at construction, so recording a frame never allocates and
// a run of any length fits.
//
// Below 2048 ns every nanosecond has its own bucket; above, each doubling of
// time is split into 1024 buckets, so a percentile is off by less than 0.1 %.
// Samples above about 36 minutes count as 36 minutes.
#include <chrono>
#include <cstdint>
#include <vector>

namespace zorvane {

class FrameTimeStats {
 public:
  FrameTimeStats();

  void Add(std::chrono::nanoseconds frameTime);

  std::uint64_t Count() const { return count_; }
  // 0 when nothing was recorded.
  double MeanMicros() const;
  // The nearest-rank percentile, fraction in (0, 1]: 0.99 for p99; within
  // the smallest and largest sample. 0 when nothing was recorded.
  double PercentileMicros(double fraction) const;

 private:
  static std::size_t BucketOf(std::uint64_t nanos);
  static std::uint64_t BucketMiddle(std::size_t bucket);

  std::vector<std::uint32_t> buckets_;
  std::uint64_t count_ = 0;
  std::uint64_t totalNanos_ = 0;
  std::uint64_t minNanos_ = 0;
  std::uint64_t maxNanos_ = 0;
};

}  // namespace zorvane
