#pragma once
// What an animator state (or a float parameter) changes on the animator's
// own object, each as a straight run from `from` to `to` over the state's
// progress 0..1. Unset tracks leave their property alone.
//
//   colour:   the tint of the object's Image, SpriteRenderer and Label
//   scale:    the object's local scale
//   position: the anchored position of its RectPlacement, or else its local
//             x and y
#include <optional>

#include "platform/Math.h"

namespace zorvane {

class SceneObject;

struct ColorTrack {
  Color from{};
  Color to{};
};

struct Vec2Track {
  Vec2 from{};
  Vec2 to{};
};

struct AnimatedProperties {
  std::optional<ColorTrack> color{};
  std::optional<Vec2Track> scale{};
  std::optional<Vec2Track> position{};

  bool IsEmpty() const { return !color && !scale && !position; }
  // t is clamped to 0..1.
  void Apply(SceneObject& object, float t) const;
};

}  // namespace zorvane
