#include "platform/store/StoredValueText.h"

#include <charconv>
#include <cmath>

namespace zorvane {

std::string FloatText(float value) {
  // The durable store keeps no NaN's sign or payload; the others must list it alike.
  if (std::isnan(value)) return "nan";
  char buffer[32];  // ample: a float's shortest form takes at most 15 characters
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace zorvane
