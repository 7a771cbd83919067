#pragma once
// Base of the 2D colliders (BoxCollider, CircleCollider, PolygonCollider).
//
// Ownership of the shape: a collider belongs to the Rigidbody on its own
// object or, failing that, on its nearest ancestor; several colliders so
// make one compound body. A collider with no Rigidbody above it gets a
// kinematic body of its own that follows its object wherever code moves it:
// the object's placement is copied to the body before every physics step
// and every ray cast, when it changed. Such bodies meet dynamic bodies, not
// each other.
//
// Lifecycle: the collider enters the world when it is enabled (OnEnabled:
// its object switched on, or the component enabled) and leaves it when it
// is disabled (object switched off or destroyed). Leaving ends its contacts:
// the other side hears OnContactEnd / OnZoneLeave with the next delivery,
// after the next physics step (see ContactQueue); if the collider is being
// destroyed, at once, inside Destroy, since it will be gone by then. The
// switched-off side hears nothing and starts afresh when it comes back.
//
// Geometry: sizes, offsets and points are in the object's local space; the
// object's world scale and rotation apply, and a changed scale, size or
// placement under its rigidbody reshapes it before the next step (contacts
// carry on). Geometry too small to simulate keeps it out of the world (see
// ColliderShape).
//
// Layers: the object's Layer() (0..31; other values count as 0), read
// before every step; PhysicsWorld holds which layers meet.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeFrame.h"
#include "platform/physics/WorldBounds.h"

class b2Body;
class b2Fixture;

namespace zorvane {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  static constexpr float kDefaultFriction = 0.4f;

  Collider() = default;
  ~Collider() override;

  // A trigger is a zone: it reports OnZoneEnter/OnZoneLeave and stops
  // nothing. Changing it while in the world ends the current contacts and
  // starts them again as the new kind.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // Friction 0 (ice) and up; bounciness 0 (dead) to 1 (elastic). Two
  // touching colliders use the geometric mean of their frictions and the
  // larger bounciness.
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  // Local units, before scale.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) {
    offset_ = offset;
    GeometryChanged();
  }

  // The Rigidbody this collider belongs to while it is in the world; null
  // for one on a body of its own, or while disabled.
  Rigidbody* AttachedRigidbody() const { return rigidbody_; }
  // Whether its shape takes part in the simulation right now.
  bool InWorld() const;
  // World-space extent of the shape as the object is placed now; a point at
  // the object's position while the geometry is too small to simulate.
  WorldBounds Bounds() const;

  void OnEnabled() final;
  void OnDisabled() final;

 protected:
  // The collider's geometry, offset included, mapped through frame.
  virtual ColliderShape MakeShape(const ShapeFrame& frame) const = 0;
  // Called by every setter of what MakeShape reads, so the shape is made
  // again at the next step.
  void GeometryChanged() { shapeFresh_ = false; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class LayerFilter;

  // Called by the world before each step and ray cast.
  void Sync();
  // The rigidbody's body is being destroyed along with this fixture.
  void ForgetBody();
  int LayerIndex() const { return layer_; }

  // The Rigidbody it belongs to by the tree as it is now.
  Rigidbody* FindRigidbody();
  Rigidbody* SearchRigidbody() const;
  void Attach();
  void Detach();
  b2Body* CurrentBody() const;
  b2Body& OwnBody();
  void PlaceOwnBody();
  void ApplyShape(const ColliderShape& shape);
  void CreateFixture(b2Body& body);
  void DestroyFixture();
  void RebuildFixture();
  void RefreshMaterial();

  PhysicsWorld* world_ = nullptr;
  Rigidbody* rigidbody_ = nullptr;
  b2Body* ownBody_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  ColliderShape shape_{};
  // The frame shape_ was made in; while it and the geometry stay the same,
  // Sync does not make the shape again.
  ShapeFrame shapeFrame_{};
  bool shapeFresh_ = false;
  Vec2 placedPosition_{};
  float placedRotation_ = 0.0f;
  bool placed_ = false;
  bool registered_ = false;
  int registryIndex_ = -1;
  int layer_ = 0;
  // What FindRigidbody found, and at which tree version.
  Rigidbody* foundRigidbody_ = nullptr;
  std::uint64_t searchedTree_ = 0;

  bool trigger_ = false;
  float friction_ = kDefaultFriction;
  float bounciness_ = 0.0f;
  Vec2 offset_{};
};

}  // namespace zorvane
