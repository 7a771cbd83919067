#pragma once
// A circle collider around the collider's offset. Under an uneven scale it
// stays a circle, sized by the larger of the two scale factors.
#include "platform/physics/Collider.h"

namespace zorvane {

class CircleCollider : public Collider {
 public:
  // Local units, before scale; the sign is ignored.
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    GeometryChanged();
  }

 protected:
  ColliderShape MakeShape(const ShapeFrame& frame) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace zorvane
