/*
 * Composes position, rotation and scale down a chain of scene objects, so a shape can be built
 * relative to a root or directly in the world.
 */
#include "platform/physics/ShapeFrame.h"

#include "platform/SceneObject.h"

namespace zorvane {

Vec2 ShapeFrame::Apply(Vec2 local) const {
  return position + Rotate({local.x * scale.x, local.y * scale.y}, rotation);
}

ShapeFrame ShapeFrame::World(const SceneObject& object) {
  const SceneObject::Placement placement = object.WorldPlacement();
  return {placement.position.XY(), placement.rotation, placement.scale};
}

ShapeFrame ShapeFrame::Relative(const SceneObject& object, const SceneObject& root) {
  // The recursion ends here: root adds only its world scale. Under a root scaled (2, 1), a child
  // at local (3, 0) lands at (6, 0).
  if (&object == &root || object.Parent() == nullptr) return {{}, 0.0f, object.WorldScale()};
  const ShapeFrame parent = Relative(*object.Parent(), root);
  const Vec2 local = object.LocalPosition().XY();
  const Vec2 scale = object.LocalScale();
  return {parent.position + Rotate({local.x * parent.scale.x, local.y * parent.scale.y}, parent.rotation),
          parent.rotation + object.LocalRotation(),
          {parent.scale.x * scale.x, parent.scale.y * scale.y}};
}

}  // namespace zorvane
