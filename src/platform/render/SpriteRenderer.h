#pragma once
// Draws a sprite, centred on its object, in the world.
//
// The sprite is `size` world units large at scale 1 and follows the object's
// world position, scale and rotation. Sprites are drawn in ascending sorting
// order; equal orders in creation order.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/SpriteName.h"

namespace zorvane {

class SpriteRenderer : public Component {
 public:
  // Sprite id; empty draws a plain rectangle of `color`. Swapping ids of up
  // to SpriteName::kInPlace characters never touches the heap.
  SpriteName sprite;
  Color color{};
  // Blinking toggles this; the component's own switch hides it too.
  bool visible = true;
  Vec2 size{1.0f, 1.0f};
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  bool IsDrawn() const { return visible && IsActiveAndEnabled(); }
  // The world box around the scaled and rotated sprite; a hidden sprite has
  // bounds too.
  Bounds WorldBounds() const;
};

}  // namespace zorvane
