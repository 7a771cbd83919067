/*
 * Writes JSON straight to a stream, while a stack of open objects decides commas, line breaks and
 * indentation. Key puts out the separator and the name, and the caller follows it with a value or
 * BeginObject. Text goes through WriteJsonString, which escapes control characters and replaces
 * malformed UTF-8. Key and EndObject do nothing when no object is open.
 */
#include "platform/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace zorvane {
namespace {

constexpr char kReplacement[] = "\\ufffd";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool IsJsonNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size() || !IsDigit(text[i])) return false;
  // A leading 0 ends the integer part, so 012 stops at the 1 and fails the final length test.
  i = text[i] == '0' ? i + 1 : SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    const std::size_t digits = i + 1;
    i = SkipDigits(text, digits);
    // A point needs a digit after it: "1." is refused.
    if (i == digits) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digits = i;
    i = SkipDigits(text, digits);
    if (i == digits) return false;
  }
  return i == text.size();
}

// Length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondMin = 0xA0;  // overlong
    if (lead == 0xED) secondMax = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondMin = 0x90;  // overlong
    if (lead == 0xF4) secondMax = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as malformed.
  if (text.size() < length) return 0;
  // Only the second byte has narrowed limits: E0 80 fails here because E0 needs at least A0 next.
  if (byte(1) < secondMin || byte(1) > secondMax) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void WriteEscapedAscii(std::ostream& out, char c) {
  switch (c) {
    case '"':
      out << "\\\"";
      return;
    case '\\':
      out << "\\\\";
      return;
    case '\b':
      out << "\\b";
      return;
    case '\f':
      out << "\\f";
      return;
    case '\n':
      out << "\\n";
      return;
    case '\r':
      out << "\\r";
      return;
    case '\t':
      out << "\\t";
      return;
    default:
      break;
  }
  if (static_cast<unsigned char>(c) < 0x20) {
    constexpr char kHex[] = "0123456789abcdef";
    const auto code = static_cast<unsigned char>(c);
    out << "\\u00" << kHex[code >> 4] << kHex[code & 0xF];
    return;
  }
  out << c;
}

}  // namespace

void WriteJsonString(std::ostream& out, std::string_view text) {
  out << '"';
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      WriteEscapedAscii(out, text[i]);
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text.substr(i));
    if (length == 0) {
      out << kReplacement;
      // Only one byte is skipped, so a good character right after a bad one is kept: E2 41 gives
      // one replacement, then A.
      ++i;
      continue;
    }
    out.write(text.data() + i, static_cast<std::streamsize>(length));
    i += length;
  }
  out << '"';
}

void JsonWriter::Indent() {
  for (std::size_t i = 0; i < open_.size(); ++i) out_ << "  ";
}

void JsonWriter::BeginObject(Layout layout) {
  out_ << '{';
  // A nested object inherits the one-line layout, whatever layout was asked for, so no line break
  // lands inside a one-line parent.
  const bool insideOneLine = !open_.empty() && open_.back().oneLine;
  open_.push_back({.empty = true, .oneLine = insideOneLine || layout == Layout::kOneLine});
}

void JsonWriter::EndObject() {
  if (open_.empty()) return;
  const OpenObject closed = open_.back();
  // Popped before Indent runs, so the closing brace lines up with the parent's depth.
  open_.pop_back();
  if (!closed.empty && !closed.oneLine) {
    out_ << '\n';
    Indent();
  }
  out_ << '}';
  // Closing the outermost object ends the output with a newline.
  if (open_.empty()) out_ << '\n';
}

void JsonWriter::Key(std::string_view key) {
  if (open_.empty()) return;
  OpenObject& object = open_.back();
  if (!object.empty) out_ << (object.oneLine ? ", " : ",");
  if (!object.oneLine) {
    out_ << '\n';
    Indent();
  }
  object.empty = false;
  WriteJsonString(out_, key);
  out_ << ": ";
}

void JsonWriter::Write(std::string_view text) { WriteJsonString(out_, text); }

void JsonWriter::Write(double number) {
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(number)) {
    out_ << "null";
    return;
  }
  WriteNumber(number);
}

void JsonWriter::Write(float number) {
  if (!std::isfinite(number)) {
    out_ << "null";
    return;
  }
  // Kept as a float, so 0.1f is written as 0.1 and not with the extra digits of its double value.
  WriteNumber(number);
}

void JsonWriter::WriteSigned(std::int64_t number) { WriteNumber(number); }
void JsonWriter::WriteUnsigned(std::uint64_t number) { WriteNumber(number); }
void JsonWriter::WriteBool(bool value) { out_ << (value ? "true" : "false"); }
void JsonWriter::WriteNull() { out_ << "null"; }

void JsonWriter::Write(std::span<const std::int64_t> numbers) {
  out_ << '[';
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out_ << ", ";
    WriteSigned(numbers[i]);
  }
  out_ << ']';
}

void JsonWriter::WriteNumberText(std::string_view text) {
  if (IsJsonNumber(text)) {
    out_ << text;
    return;
  }
  // Text that is not a JSON number is quoted to keep the output valid: 007 becomes "007".
  WriteJsonString(out_, text);
}

// to_chars ignores the stream's locale, so no thousands separators creep in,
// and gives the shortest text that reads back as the same double.
template <class Number>
void JsonWriter::WriteNumber(Number number) {
  // The longest shortest-form double takes 24 characters and a 64-bit integer at most 20, so the
  // conversion fits.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out_.write(buffer, result.ptr - buffer);
}

}  // namespace zorvane
