#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/physics/Box2dBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/LayerFilter.h"
#include "platform/physics/Rigidbody.h"

namespace zorvane {
namespace {

// Box2D's recommended solver effort.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

constexpr std::size_t kReservedColliders = 2048;
constexpr std::size_t kReservedBodies = 256;

// Keeps the nearest solid hit on the wanted layers; Box2D reports fixtures
// in no particular order, sensors included.
class NearestSolidHit final : public b2RayCastCallback {
 public:
  NearestSolidHit(std::uint32_t layerMask, float distance) : layerMask_(layerMask), distance_(distance) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    constexpr float kIgnore = -1.0f;
    Collider* collider = ColliderOf(*fixture);
    if (fixture->IsSensor()) return kIgnore;
    if ((layerMask_ & PhysicsWorld::LayerBit(collider->Object().Layer())) == 0) return kIgnore;
    hit = RayHit{FromB2(point), collider, FromB2(normal), fraction * distance_};
    return fraction;  // only nearer hits from now on
  }

  std::optional<RayHit> hit;

 private:
  std::uint32_t layerMask_;
  float distance_;
};

}  // namespace

struct PhysicsWorld::Engine {
  explicit Engine(PhysicsWorld& owner)
      : world(ToB2(kDefaultGravity)), listener(owner.contacts_), filter(owner) {
    // Sleeping is on for the colliders' own kinematic bodies only (every
    // Rigidbody stays awake): a still one left alone stops costing a solve
    // each step. It needs no waking to be met, since the awake rigidbody
    // keeps their contact up to date, and Box2D wakes it as a solid touch
    // begins, so every body a rigidbody touches is solved with it as before.
    world.SetContactListener(&listener);
    world.SetContactFilter(&filter);
  }

  b2World world;
  ContactListener listener;
  LayerFilter filter;
};

PhysicsWorld::PhysicsWorld(Runtime& /*runtime*/) : engine_(std::make_unique<Engine>(*this)) {
  layerMasks_.fill(kAllLayers);
  colliders_.reserve(kReservedColliders);
  bodies_.reserve(kReservedBodies);
}

PhysicsWorld::~PhysicsWorld() = default;

b2World& PhysicsWorld::Box2d() { return engine_->world; }

Vec2 PhysicsWorld::Gravity() const { return FromB2(engine_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
  if (std::isfinite(gravity.x) && std::isfinite(gravity.y)) engine_->world.SetGravity(ToB2(gravity));
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  return (layerMasks_[ValidLayer(a)] & LayerBit(b)) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  a = ValidLayer(a);
  b = ValidLayer(b);
  if (LayersCollide(a, b) == collide) return;
  if (collide) {
    layerMasks_[a] |= LayerBit(b);
    layerMasks_[b] |= LayerBit(a);
  } else {
    layerMasks_[a] &= ~LayerBit(b);
    layerMasks_[b] &= ~LayerBit(a);
  }
  for (Collider* collider : colliders_) {
    const int layer = collider->LayerIndex();
    if ((layer == a || layer == b) && collider->fixture_ != nullptr) collider->fixture_->Refilter();
  }
}

std::optional<RayHit> PhysicsWorld::RayCastDown(Vec2 origin, float distance, std::uint32_t layerMask) {
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(distance) || distance <= 0.0f) {
    return std::nullopt;
  }
  SyncTransforms();
  NearestSolidHit nearest(layerMask, distance);
  engine_->world.RayCast(&nearest, ToB2(origin), ToB2({origin.x, origin.y - distance}));
  return nearest.hit;
}

void PhysicsWorld::Step(float seconds) {
  SyncTransforms();
  engine_->world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Rigidbody* body : bodies_) body->WriteToObject();
  contacts_.Deliver();
}

void PhysicsWorld::SyncTransforms() {
  // Bodies first: an attached collider reshapes against its body's new place.
  for (Rigidbody* body : bodies_) body->SyncFromObject();
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->Sync();
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.registryIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (!collider.registered_) return;
  // Swap with the last one: order does not matter and nothing moves.
  Collider* last = colliders_.back();
  colliders_[collider.registryIndex_] = last;
  last->registryIndex_ = collider.registryIndex_;
  colliders_.pop_back();
  collider.registered_ = false;
  collider.registryIndex_ = -1;
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.registryIndex_ >= 0) return;
  body.registryIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (body.registryIndex_ < 0) return;
  Rigidbody* last = bodies_.back();
  bodies_[body.registryIndex_] = last;
  last->registryIndex_ = body.registryIndex_;
  bodies_.pop_back();
  body.registryIndex_ = -1;
}

}  // namespace zorvane
