#pragma once
// How UI text, buttons and bars look: the values a scene builder names once
// among its tunables and hands to UiBuilder with every element.
#include "platform/Math.h"
#include "platform/ui/Label.h"

namespace zorvane {

struct TextStyle {
  int fontSize = 36;  // line height, canvas units
  Color color{};
  TextAlign alignment = TextAlign::kCenter;
};

// A plain button: a rounded rectangle of color with its caption across it.
struct ButtonStyle {
  Color color{};
  TextStyle caption{};
};

// A bar that fills from the left: the track behind, the fill over it.
struct BarStyle {
  Color track{};
  Color fill{};
};

}  // namespace zorvane
