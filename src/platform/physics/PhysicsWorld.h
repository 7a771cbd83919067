#pragma once
// The 2D physics of a runtime: gravity, the bodies of every Rigidbody and
// Collider in play, which layers meet, ray casts, and the delivery of
// contacts to components.
//
// Each physics step (0.02 game s, run by the Runtime after every live
// component's OnPhysicsStep): code-moved objects are copied to their
// bodies, the simulation advances, objects with a Rigidbody take their
// body's placement, and the contacts that began or ended are delivered:
// solid ones through Component::OnContactBegin / OnContactEnd, triggers
// through OnZoneEnter / OnZoneLeave, to both sides (see ContactQueue for who
// exactly hears them). Nothing is delivered while the engine runs, so
// callbacks may switch objects on and off, create or destroy them, and
// move, reshape or cast rays freely.
//
// Everything runs on the main thread. Owned by the Runtime; components
// reach it through Rt().Physics().
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/ContactQueue.h"

class b2World;

namespace zorvane {

class Collider;
class Rigidbody;
class Runtime;

struct RayHit {
  Vec2 point{};  // world units
  Collider* collider = nullptr;
  Vec2 normal{};          // of the surface hit, unit length
  float distance = 0.0f;  // from the ray's origin, world units
};

class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};  // world units per game second squared

  // Layers outside 0..31 count as layer 0.
  static constexpr int ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }
  // The bit of a layer in a layer mask.
  static constexpr std::uint32_t LayerBit(int layer) { return 1u << ValidLayer(layer); }

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  // Which layers meet; every pair does at first. Symmetric. A change takes
  // effect at the next step: pairs that stop meeting end their contacts.
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);

  // The nearest solid collider on a layer of layerMask that a ray from
  // origin straight down (towards -y) meets within distance world units.
  // Triggers are passed through, and so is a shape the ray starts inside.
  // Objects moved since the last step are seen where they are now. No hit
  // for a distance that is not positive or a non-finite origin.
  std::optional<RayHit> RayCastDown(Vec2 origin, float distance, std::uint32_t layerMask);

  // Runtime only: one physics step of this many game seconds.
  void Step(float seconds);

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Engine;

  b2World& Box2d();
  ContactQueue& Contacts() { return contacts_; }
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void SyncTransforms();

  ContactQueue contacts_;
  std::array<std::uint32_t, kLayerCount> layerMasks_{};
  std::vector<Collider*> colliders_;  // active and enabled ones
  std::vector<Rigidbody*> bodies_;    // active and enabled ones
  std::unique_ptr<Engine> engine_;
};

}  // namespace zorvane
