/*
 * Converts between clock time points, ticks and the stored decimal code. Writing goes through
 * TicksOf, Encode and Text; reading goes through DecodeTicks, which hands back plain ticks that
 * SecondsBetween can subtract.
 */
#include "progression/DateCode.h"

#include <charconv>

namespace zorvane {
namespace {

constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::int64_t kWrap = std::int64_t{1} << 62;
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t kNanosecondsPerTick = 100;

}  // namespace

std::int64_t DateCode::TicksOf(TimePoint utc) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(utc.time_since_epoch());
  return kUnixEpochTicks + sinceEpoch.count() / kNanosecondsPerTick;
}

std::int64_t DateCode::Encode(std::int64_t utcTicks) {
  // An input of -1 becomes 2^62 - 1, which DecodeTicks refuses as above kMaxTicks.
  if (utcTicks < 0) utcTicks += kWrap;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(utcTicks) & kTickBits) | kLocalMark);
}

std::string DateCode::Text(TimePoint utc) { return std::to_string(Encode(TicksOf(utc))); }

std::optional<std::int64_t> DateCode::DecodeTicks(std::string_view text) {
  std::int64_t code = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, code);
  // The whole text must be consumed: "12x" parses as 12 but stops before the end and is refused.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  // The mask drops bits 62 and 63, so a code without the mark decodes to the same ticks and the
  // result cannot be negative.
  const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(code) & kTickBits);
  if (ticks > kMaxTicks) return std::nullopt;
  return ticks;
}

double DateCode::SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks) {
  // Both lie in 0..kMaxTicks, so the difference cannot overflow.
  return static_cast<double>(toTicks - fromTicks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace zorvane
