#include "progression/StoreDump.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/store/PreferenceStore.h"

namespace zorvane {
namespace {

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
  i = text[i] == '0' ? i + 1 : SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    const std::size_t digits = i + 1;
    i = SkipDigits(text, digits);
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

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence starting at text[i], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
  }
  return length;
}

void WriteEscapedByte(unsigned char c, std::ostream& out) {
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
  if (c < 0x20) {
    constexpr char kHex[] = "0123456789abcdef";
    out << "\\u00" << kHex[c >> 4] << kHex[c & 0x0F];
    return;
  }
  out << static_cast<char>(c);
}

void WriteJsonString(std::string_view text, std::ostream& out) {
  out << '"';
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      WriteEscapedByte(c, out);
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out << "\\ufffd";
      ++i;
      continue;
    }
    out << text.substr(i, length);
    i += length;
  }
  out << '"';
}

const char* KindName(StoredKind kind) {
  switch (kind) {
    case StoredKind::kInt:
      return "int";
    case StoredKind::kFloat:
      return "float";
    case StoredKind::kText:
      return "text";
  }
  return "unknown";
}

void WriteValue(StoredKind kind, const std::string& value, std::ostream& out) {
  if (kind != StoredKind::kText && IsJsonNumber(value)) {
    out << value;
    return;
  }
  WriteJsonString(value, out);
}

}  // namespace

void DumpStoreJson(const PreferenceStore& store, std::ostream& out) {
  bool first = true;
  out << '{';
  store.ForEach([&](const std::string& key, StoredKind kind, const std::string& value) {
    out << (first ? "\n  " : ",\n  ");
    first = false;
    WriteJsonString(key, out);
    out << ": {\"kind\": \"" << KindName(kind) << "\", \"value\": ";
    WriteValue(kind, value, out);
    out << '}';
  });
  out << (first ? "}\n" : "\n}\n");
}

}  // namespace zorvane
