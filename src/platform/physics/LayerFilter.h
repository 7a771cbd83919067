#pragma once
// Box2D's say in which fixtures meet, answered from the layer matrix of a
// PhysicsWorld. Physics sources only: includes Box2D.
#include <box2d/box2d.h>

namespace zorvane {

class PhysicsWorld;

class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}

  // Called by Box2D while the world is locked.
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  const PhysicsWorld& world_;
};

}  // namespace zorvane
