#include "platform/ui/Label.h"

#include <charconv>

namespace zorvane {
namespace {
constexpr std::size_t kNumberDigits = 24;  // an int64 with its sign fits
}  // namespace

Label::Label() { text_.reserve(kDefaultCapacity); }

Label::Label(std::string_view text) : Label() { SetText(text); }

void Label::SetText(std::string_view text) {
  if (text_ == text) return;
  text_.assign(text.data(), text.size());
  ++revision_;
}

void Label::SetNumber(std::int64_t value, std::string_view suffix) {
  char digits[kNumberDigits];
  const auto result = std::to_chars(digits, digits + kNumberDigits, value);
  const std::string_view number(digits, static_cast<std::size_t>(result.ptr - digits));
  if (text_.size() == number.size() + suffix.size() && text_.starts_with(number) && text_.ends_with(suffix))
    return;
  text_.assign(number.data(), number.size());
  text_.append(suffix.data(), suffix.size());
  ++revision_;
}

}  // namespace zorvane
