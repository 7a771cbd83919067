/*
 * Turns calls into indented JSON text as they arrive, keeping no state but the stack
 * firstInObject_. Its depth sets the indentation, and its top entry decides whether Key puts a
 * comma first and whether EndObject puts the brace on a new line. Calls have to alternate: Key,
 * then one value or a nested BeginObject, and one EndObject for each BeginObject.
 */
#include "app/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace zorvane {
namespace {

constexpr char kReplacement[] = "\\ufffd";

// Length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  // text must not be empty, since the lead byte is read before any length check.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // Only the second byte has a range that depends on the lead; later ones run from 80 to BF. For
  // ED the limit 9F keeps out ED A0 80, which would be the surrogate U+D800.
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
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
  // Must come before byte(1) is read, as the text may end inside a sequence.
  if (text.size() < length) return 0;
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
  // The remaining control characters have no short escape, so the code is written as two hex
  // digits: 0x1F gives 1 and f.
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
      // Only one byte is skipped, so a good character after a bad byte survives: C3 28 gives one
      // replacement and then '('.
      out << kReplacement;
      ++i;
      continue;
    }
    out.write(text.data() + i, static_cast<std::streamsize>(length));
    i += length;
  }
  out << '"';
}

void JsonWriter::Indent() {
  for (std::size_t i = 0; i < firstInObject_.size(); ++i) out_ << "  ";
}

void JsonWriter::BeginObject() {
  out_ << '{';
  firstInObject_.push_back(true);
}

void JsonWriter::EndObject() {
  if (firstInObject_.empty()) return;
  // Read before the pop: an object without fields closes on the line that opened it.
  const bool empty = firstInObject_.back();
  firstInObject_.pop_back();
  if (!empty) {
    out_ << '\n';
    Indent();
  }
  out_ << '}';
  if (firstInObject_.empty()) out_ << '\n';
}

void JsonWriter::Key(std::string_view key) {
  if (firstInObject_.empty()) return;
  if (!firstInObject_.back()) out_ << ',';
  firstInObject_.back() = false;
  out_ << '\n';
  Indent();
  WriteJsonString(out_, key);
  out_ << ": ";
}

void JsonWriter::Write(std::string_view text) { WriteJsonString(out_, text); }

void JsonWriter::Write(double number) {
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
  WriteNumber(number);
}

void JsonWriter::WriteSigned(std::int64_t number) { WriteNumber(number); }
void JsonWriter::WriteUnsigned(std::uint64_t number) { WriteNumber(number); }
void JsonWriter::WriteBool(bool value) { out_ << (value ? "true" : "false"); }
void JsonWriter::WriteNull() { out_ << "null"; }

// to_chars ignores the stream's locale, so no thousands separators creep in,
// and gives the shortest text that reads back as the same double.
template <class Number>
void JsonWriter::WriteNumber(Number number) {
  // Room for the longest shortest-form double, 24 characters, and for the 20 of a 64-bit integer.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out_.write(buffer, result.ptr - buffer);
}

}  // namespace zorvane
