/*
 * Reports the time from a fixed moment and offset, or from the system when none is set; both are
 * set and dropped together.
 */
#include "platform/LocalClock.h"

#include <ctime>

namespace zorvane {

LocalClock::TimePoint LocalClock::Now() const {
  return fixedNow_ ? *fixedNow_ : std::chrono::system_clock::now();
}

std::chrono::seconds LocalClock::UtcOffset() const {
  if (fixedOffset_) return *fixedOffset_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff counts seconds east of UTC, daylight saving included: 3600 for UTC+1.
  return std::chrono::seconds(local.tm_gmtoff);
}

void LocalClock::Set(TimePoint now, std::chrono::seconds utcOffset) {
  fixedNow_ = now;
  fixedOffset_ = utcOffset;
}

void LocalClock::Advance(std::chrono::seconds by) {
  if (fixedNow_) *fixedNow_ += by;
}

void LocalClock::FollowSystemClock() {
  fixedNow_.reset();
  fixedOffset_.reset();
}

}  // namespace zorvane
