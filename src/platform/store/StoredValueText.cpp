#include "platform/store/StoredValueText.h"

#include <charconv>

namespace zorvane {

std::string FloatText(float value) {
  char buffer[32];  // the longest shortest-form float, "-1.17549435e-38", needs 15
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace zorvane
