#pragma once
// A rectangle collider: size in the object's local units, centred on the
// collider's offset, turned and scaled with its object.
#include "platform/physics/Collider.h"

namespace zorvane {

class BoxCollider : public Collider {
 public:
  // Width and height before scale; the sign is ignored.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) {
    size_ = size;
    GeometryChanged();
  }

 protected:
  ColliderShape MakeShape(const ShapeFrame& frame) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace zorvane
