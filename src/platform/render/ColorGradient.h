#pragma once
// A two-colour gradient, evaluated linearly from start (t = 0) to end (t = 1).
#include "platform/Math.h"

namespace zorvane {

struct ColorGradient {
  Color start{};
  Color end{};

  constexpr bool operator==(const ColorGradient&) const = default;

  constexpr Color Evaluate(float t) const {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t, start.b + (end.b - start.b) * t,
            start.a + (end.a - start.a) * t};
  }
  // One colour along the whole gradient.
  static constexpr ColorGradient Solid(Color color) { return {color, color}; }
};

}  // namespace zorvane
