/*
 * Rewrites the text only when it differs from what is held, so revision_ moves on a real change
 * and not on each call.
 */
#include "platform/ui/Label.h"

#include <charconv>

namespace zorvane {
namespace {
constexpr std::size_t kNumberDigits = 24;  // an int64 with its sign fits
}  // namespace

Label::Label() = default;

Label::Label(std::string_view text) : Label() { SetText(text); }

void Label::SetText(std::string_view text) {
  if (text_ == text) return;
  text_.assign(text);
  ++revision_;
}

void Label::SetNumber(std::int64_t value, std::string_view suffix) {
  char digits[kNumberDigits];
  const auto result = std::to_chars(digits, digits + kNumberDigits, value);
  const std::string_view number(digits, static_cast<std::size_t>(result.ptr - digits));
  const std::string_view shown = text_;
  // Compared in pieces, without building the new text. The length test is needed: without it a
  // held "250 m" would pass for 25 with the suffix " m".
  if (shown.size() == number.size() + suffix.size() && shown.starts_with(number) && shown.ends_with(suffix))
    return;
  text_.assign(number).append(suffix);
  ++revision_;
}

}  // namespace zorvane
