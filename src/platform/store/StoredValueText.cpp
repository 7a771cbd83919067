#include "platform/store/StoredValueText.h"

#include <charconv>

namespace zorvane {

std::string FloatText(float value) {
  char buffer[32];  // ample: a float's shortest form takes at most 15 characters
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace zorvane
