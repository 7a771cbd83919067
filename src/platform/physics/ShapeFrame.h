#pragma once
// Where a collider's object sits in the frame its shape is built in: a point
// given in the object's local space maps to position + Rotate(p * scale,
// rotation). The arithmetic mirrors SceneObject::LocalToWorld, so a shape
// sits exactly where its object is drawn.
#include "platform/Math.h"

namespace zorvane {

class SceneObject;

struct ShapeFrame {
  Vec2 position{};        // world units
  float rotation = 0.0f;  // degrees, counter-clockwise
  Vec2 scale{1.0f, 1.0f};

  bool operator==(const ShapeFrame&) const = default;
  Vec2 Apply(Vec2 local) const;

  // The object's own world placement.
  static ShapeFrame World(const SceneObject& object);
  // The object seen from root's origin and rotation, root's scale included:
  // the frame of a body that sits on root. root is the object itself or one
  // of its ancestors. Built from local values only, so it does not jitter
  // as root moves about the world.
  static ShapeFrame Relative(const SceneObject& object, const SceneObject& root);
};

}  // namespace zorvane
