#pragma once
// The local date-time as the device reports it. Tests set it; the window and
// headless runs read the system clock unless a test has fixed it.
#include <chrono>
#include <optional>

namespace zorvane {

class LocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The current moment (UTC based) and the local zone's offset from UTC.
  TimePoint Now() const;
  std::chrono::seconds UtcOffset() const;

  // Freezes the clock at a moment and offset, e.g. for a daily-reward test.
  void Set(TimePoint now, std::chrono::seconds utcOffset);
  // Moves a frozen clock forward; a no-op while it follows the system clock.
  void Advance(std::chrono::seconds by);
  void FollowSystemClock();

 private:
  std::optional<TimePoint> fixedNow_;
  std::optional<std::chrono::seconds> fixedOffset_;
};

}  // namespace zorvane
