/*
 * Lets a fixture pair meet by the layers cached in its colliders, not by their objects' current
 * Layer().
 */
#include "platform/physics/LayerFilter.h"

#include "platform/physics/Box2dBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace zorvane {

bool LayerFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  return world_.LayersCollide(ColliderOf(*fixtureA)->LayerIndex(), ColliderOf(*fixtureB)->LayerIndex());
}

}  // namespace zorvane
