/*
 * Add turns each frame time into a bucket number and counts it there, keeping the smallest,
 * largest and total beside the histogram. The mean comes from that total, while a percentile walks
 * the buckets upwards until enough samples have been seen and turns that bucket back into a time.
 * BucketOf and BucketMiddle must therefore stay counterparts of one bucket layout.
 */
#include "app/FrameTimeStats.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zorvane {
namespace {
constexpr unsigned kSubBits = 10;
constexpr std::uint64_t kSubBuckets = std::uint64_t{1} << kSubBits;
constexpr std::uint64_t kExactBelow = 2 * kSubBuckets;
constexpr unsigned kTopBit = 40;  // 2^41 ns is about 36 minutes
constexpr std::uint64_t kLargest = (std::uint64_t{1} << (kTopBit + 1)) - 1;
// 2048 + 30 x 1024 = 32768 buckets; a sample of kLargest lands in the last one, 32767.
constexpr std::size_t kBucketCount = kExactBelow + (kTopBit - kSubBits) * kSubBuckets;
constexpr double kNanosPerMicro = 1000.0;
}  // namespace

FrameTimeStats::FrameTimeStats() : buckets_(kBucketCount, 0) {}

// For 5000 ns the top bit is 12 and the shift 2, so 5000 >> 2 = 1250 and the bucket is 2048 + 1024
// + 226 = 3298.
std::size_t FrameTimeStats::BucketOf(std::uint64_t nanos) {
  if (nanos < kExactBelow) return static_cast<std::size_t>(nanos);
  const unsigned topBit = static_cast<unsigned>(std::bit_width(nanos)) - 1;
  const unsigned shift = topBit - kSubBits;
  return static_cast<std::size_t>(kExactBelow + (shift - 1) * kSubBuckets + ((nanos >> shift) - kSubBuckets));
}

std::uint64_t FrameTimeStats::BucketMiddle(std::size_t bucket) {
  if (bucket < kExactBelow) return bucket;
  const std::uint64_t offset = bucket - kExactBelow;
  const unsigned shift = static_cast<unsigned>(offset / kSubBuckets) + 1;
  const std::uint64_t low = (offset % kSubBuckets + kSubBuckets) << shift;
  return low + ((std::uint64_t{1} << shift) - 1) / 2;
}

void FrameTimeStats::Add(std::chrono::nanoseconds frameTime) {
  const std::uint64_t nanos = std::min<std::uint64_t>(
      static_cast<std::uint64_t>(std::max<std::int64_t>(frameTime.count(), 0)), kLargest);
  ++buckets_[BucketOf(nanos)];
  // minNanos_ starts at 0, so the first sample has to replace it; count_ is raised only afterwards
  // for that reason.
  minNanos_ = count_ == 0 ? nanos : std::min(minNanos_, nanos);
  maxNanos_ = std::max(maxNanos_, nanos);
  totalNanos_ += nanos;
  ++count_;
}

double FrameTimeStats::MeanMicros() const {
  if (count_ == 0) return 0.0;
  return static_cast<double>(totalNanos_) / static_cast<double>(count_) / kNanosPerMicro;
}

double FrameTimeStats::PercentileMicros(double fraction) const {
  if (count_ == 0) return 0.0;
  const double clamped = std::clamp(fraction, 0.0, 1.0);
  // The small allowance keeps 0.99 x 100 (98.99999...) from rounding to rank 100.
  constexpr double kRounding = 1e-9;
  const auto rank = std::max<std::uint64_t>(
      1, static_cast<std::uint64_t>(std::ceil(clamped * static_cast<double>(count_) - kRounding)));
  std::uint64_t seen = 0;
  for (std::size_t bucket = 0; bucket < buckets_.size(); ++bucket) {
    seen += buckets_[bucket];
    if (seen >= rank) {
      // A lone sample of 5000 ns has the bucket middle 5001, which the clamp brings back to 5000.
      const std::uint64_t nanos = std::clamp(BucketMiddle(bucket), minNanos_, maxNanos_);
      return static_cast<double>(nanos) / kNanosPerMicro;
    }
  }
  return static_cast<double>(maxNanos_) / kNanosPerMicro;
}

}  // namespace zorvane
