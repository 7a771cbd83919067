/*
 * Parses JSON by recursive descent over one string view with a single cursor. Value looks at the
 * next character and hands over to the method for that kind, and objects and arrays call Value
 * again for their contents. Each method moves the cursor past what it accepted; a false result
 * travels up through all callers, and ParseJson then returns nullopt. Nothing rewinds the cursor,
 * so a reader serves for one parse.
 */
#pragma once
// A strict little JSON reader for tests: enough to check that what the app
// writes is one well-formed document, and to read fields back. Rejects
// trailing text, bad escapes, raw control characters, bad numbers and
// duplicate keys.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane::testing {

// Only the fields that belong to kind are filled; the others keep their defaults, so number reads
// 0 for a string or a boolean.
struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kObject, kArray };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0.0;
  std::string numberText;  // the number as written
  std::string text;
  // A vector rather than a map, so members keep the order of the document and can be compared by
  // position.
  std::vector<std::pair<std::string, JsonValue>> members;
  std::vector<JsonValue> items;

  // Returns null for an unknown key and also for a value that is not an object, whose members are
  // empty. The pointer is good only while this value lives unchanged.
  const JsonValue* Find(std::string_view key) const {
    for (const auto& [k, v] : members) {
      if (k == key) return &v;
    }
    return nullptr;
  }
};

// Keeps a view and no copy, so the text must outlive the reader.
class MiniJsonReader {
 public:
  explicit MiniJsonReader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Document() {
    JsonValue value;
    if (!Value(value)) return std::nullopt;
    // Space may follow the value, but anything else after it makes the whole document invalid.
    SkipSpace();
    if (pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' || text_[pos_] == '\r'))
      ++pos_;
  }
  // Skips space first, and keeps it skipped even when the character does not match.
  bool Eat(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Matches at the cursor exactly, without skipping space, which the escape for a second surrogate
  // depends on. What follows the word is left to the caller: in truex the x remains and fails
  // there.
  bool Word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool Value(JsonValue& out) {
    SkipSpace();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') return Object(out);
    if (c == '[') return Array(out);
    if (c == '"') {
      out.kind = JsonValue::Kind::kString;
      return String(out.text);
    }
    if (Word("true")) return out.kind = JsonValue::Kind::kBool, out.boolean = true, true;
    if (Word("false")) return out.kind = JsonValue::Kind::kBool, out.boolean = false, true;
    if (Word("null")) return out.kind = JsonValue::Kind::kNull, true;
    // Everything else is tried as a number, which refuses whatever does not begin with a digit or
    // a minus.
    return Number(out);
  }

  // Expects the cursor on the opening brace. After a comma a key must follow, so {"a":1,} fails
  // when String finds the closing brace instead of a quote.
  bool Object(JsonValue& out) {
    out.kind = JsonValue::Kind::kObject;
    ++pos_;
    if (Eat('}')) return true;
    do {
      SkipSpace();
      std::string key;
      if (!String(key) || !Eat(':')) return false;
      if (out.Find(key) != nullptr) return false;
      JsonValue value;
      if (!Value(value)) return false;
      out.members.emplace_back(std::move(key), std::move(value));
    } while (Eat(','));
    return Eat('}');
  }

  // Expects the cursor on the opening bracket. As with objects a trailing comma fails, here
  // because Value finds no value at the closing bracket.
  bool Array(JsonValue& out) {
    out.kind = JsonValue::Kind::kArray;
    ++pos_;
    if (Eat(']')) return true;
    do {
      JsonValue value;
      if (!Value(value)) return false;
      out.items.push_back(std::move(value));
    } while (Eat(','));
    return Eat(']');
  }

  // Checks the grammar by hand before converting, because from_chars is more lenient about form. A
  // lone minus, 01, 1. and 1e are refused; 0, -0.5 and 1e+3 pass.
  bool Number(JsonValue& out) {
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return false;
    if (text_[pos_] == '0' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1])) return false;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      if (!Digits()) return false;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!Digits()) return false;
    }
    out.kind = JsonValue::Kind::kNumber;
    out.numberText = std::string(text_.substr(start, pos_ - start));
    const auto result =
        std::from_chars(out.numberText.data(), out.numberText.data() + out.numberText.size(), out.number);
    // A number too large for a double, such as 1e999, has the right form but fails here.
    return result.ec == std::errc();
  }
  bool Digits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    return pos_ > start;
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Expects the cursor on the opening quote and appends the decoded text to out, so callers pass
  // an empty string.
  bool String(std::string& out) {
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
      // and be taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return false;
      const char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          if (!Unicode(out)) return false;
          break;
        default:
          return false;
      }
    }
    // The text ran out before the closing quote.
    return false;
  }

  bool Hex4(std::uint32_t& code) {
    if (pos_ + 4 > text_.size()) return false;
    const auto result = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
    // from_chars stops at the first character that is not a hex digit, so 12G4 ends early and is
    // refused; all four must be used.
    if (result.ptr != text_.data() + pos_ + 4) return false;
    pos_ += 4;
    return true;
  }

  bool Unicode(std::string& out) {
    std::uint32_t code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      // A high surrogate is half a character, so a second escape with a low one must follow at
      // once.
      if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      // A low surrogate with no high one before it stands for no character.
      return false;
    }
    AppendUtf8(out, code);
    return true;
  }

  // Splits the code into groups of six bits, lowest last, behind a lead byte that tells the
  // length. 0xE9 becomes C3 A9, 0x20AC becomes E2 82 AC and 0x1F600 becomes F0 9F 98 80. Unicode
  // has already ruled out lone surrogates.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view text_;
  // Never passes the end of the text, which the substr call in Word needs in order not to throw.
  std::size_t pos_ = 0;
};

inline std::optional<JsonValue> ParseJson(std::string_view text) { return MiniJsonReader(text).Document(); }

}  // namespace zorvane::testing
