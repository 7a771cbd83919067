#pragma once
// What a solid contact callback (Component::OnContactBegin / OnContactEnd)
// is told, from the point of view of the object that receives it. The
// pointers are valid during the callback and for as long as the objects
// live; copy what you need rather than the struct if you keep it.
#include "platform/Math.h"

namespace zorvane {

class Collider;
class SceneObject;

struct Contact {
  // The receiving side's collider: on a compound body this may be a child's
  // collider, not one on the receiving object itself.
  Collider* collider = nullptr;
  Collider* otherCollider = nullptr;
  // The object that owns otherCollider.
  SceneObject* otherObject = nullptr;
  // World units. On a begin, the middle of the touching points. On an end
  // the shapes have usually separated already, and point and normal are
  // then (0, 0); an end caused by switching an object off keeps the last ones.
  Vec2 point{};
  // Unit length, from the other collider into the receiving one: a body
  // resting on flat ground gets (0, 1), the ground (0, -1).
  Vec2 normal{};
};

}  // namespace zorvane
