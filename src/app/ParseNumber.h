#pragma once
// Reads a whole word as a number: the command line and replay files take
// nothing but the number itself, no spaces, signs of other kinds or units.
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace zorvane {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

}  // namespace zorvane
