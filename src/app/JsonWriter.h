#pragma once
// Writes one JSON document to a stream, one field per line. Strings are
// escaped for JSON and made valid UTF-8 (a byte that does not belong to a
// well-formed sequence becomes U+FFFD); numbers that JSON cannot hold (NaN,
// infinities) are written as null.
//
//   JsonWriter json(out);
//   json.BeginObject();
//   json.Field("frames", 300);
//   json.EndObject();
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace zorvane {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  // An object: the document itself, or a field's value after Key.
  void BeginObject();
  void EndObject();
  void Key(std::string_view key);

  void Write(std::string_view text);
  void Write(const char* text) { Write(std::string_view(text)); }
  void Write(double number);
  // Shortest text that reads back as the same float (0.1f is 0.1).
  void Write(float number);
  template <std::integral T>
  void Write(T number) {
    if constexpr (std::same_as<T, bool>) {
      WriteBool(number);
    } else if constexpr (std::signed_integral<T>) {
      WriteSigned(number);
    } else {
      WriteUnsigned(number);
    }
  }
  void WriteNull();

  template <class T>
  void Field(std::string_view key, const T& value) {
    Key(key);
    Write(value);
  }

 private:
  void WriteSigned(std::int64_t number);
  void WriteUnsigned(std::uint64_t number);
  void WriteBool(bool value);
  template <class Number>
  void WriteNumber(Number number);
  void Indent();

  std::ostream& out_;
  // One entry per open object: true until its first field.
  std::vector<bool> firstInObject_;
};

// Writes text as a quoted JSON string.
void WriteJsonString(std::ostream& out, std::string_view text);

}  // namespace zorvane
