#pragma once
// The 64-bit date code the daily rewards keep in "QuitTime": a signed
// 64-bit integer, written in decimal, whose bits 0 to 61 count the UTC
// instant in ticks of 100 ns since 0001-01-01 00:00:00 and whose bit 63 is
// set (the mark of a local date-time), so the text begins with a minus sign.
//
// The code holds the UTC instant, so two codes are compared as instants: a
// change of the local zone's offset (daylight saving, travel) between
// writing and reading moves neither. Times are kept in ticks, which reach
// the year 9999; a system clock time point does not.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

class DateCode {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // 1970-01-01 00:00:00 UTC.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // 9999-12-31 23:59:59.9999999, the last instant a code may hold.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // The UTC instant as ticks.
  static std::int64_t TicksOf(TimePoint utc);
  // The code of an instant given in ticks (negative ticks wrap into bit 62,
  // as the code's writers do).
  static std::int64_t Encode(std::int64_t utcTicks);
  // The code of an instant as decimal text, as it is stored.
  static std::string Text(TimePoint utc);
  // The UTC ticks of a stored code; nothing when the text is not a signed
  // 64-bit decimal integer (no spaces, no plus sign) or holds an instant
  // after kMaxTicks.
  static std::optional<std::int64_t> DecodeTicks(std::string_view text);
  // to - from in seconds.
  static double SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks);
};

}  // namespace zorvane
