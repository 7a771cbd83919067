#pragma once
// Writes one JSON document to a stream, one field per line (or an object's
// fields on one line, when asked). Strings are escaped for JSON and made
// valid UTF-8 (a byte that does not belong to a well-formed sequence becomes
// U+FFFD); numbers that JSON cannot hold (NaN, infinities) are written as
// null. The run report and the store dump both write through it.
//
//   JsonWriter json(out);
//   json.BeginObject();
//   json.Field("frames", 300);
//   json.Key("coins");
//   json.BeginObject(JsonWriter::Layout::kOneLine);  // {"kind": "int", "value": 12}
//   ...
//   json.EndObject();
//   json.EndObject();
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>
#include <vector>

namespace zorvane {

class JsonWriter {
 public:
  enum class Layout { kFieldPerLine, kOneLine };

  explicit JsonWriter(std::ostream& out) : out_(out) {}

  // An object: the document itself, or a field's value after Key. Inside
  // a one-line object every object is on that line too.
  void BeginObject(Layout layout = Layout::kFieldPerLine);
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
  // A list of integers on one line: [10, 15, 60].
  void Write(std::span<const std::int64_t> numbers);
  // Text that already reads as a JSON number goes out as it stands (so a
  // stored 1e-30 keeps its spelling); any other text as a JSON string.
  void WriteNumberText(std::string_view text);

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

  struct OpenObject {
    bool empty = true;  // until its first field
    bool oneLine = false;
  };

  std::ostream& out_;
  std::vector<OpenObject> open_;
};

// Writes text as a quoted JSON string.
void WriteJsonString(std::ostream& out, std::string_view text);

}  // namespace zorvane
