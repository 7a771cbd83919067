#pragma once
// A dynamic body moved by the physics: gravity, velocity and contacts. Its
// shape is made of the colliders on its object and on descendants that have
// no Rigidbody of their own (see Collider).
//
// The object follows the body after every physics step (position, and
// rotation unless FixedRotation). Code may still move the object: the body
// is put where the object is before the next step or ray cast, keeping its
// velocity.
//
// Lifecycle: enters the world when enabled, leaves it when disabled, and
// comes back at rest: switching it off clears its velocity. The body never
// sleeps, so code-moved colliders always meet it.
//
// Units: world units, game seconds, kilograms, degrees.
#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;

namespace zorvane {

class Collider;
class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  static constexpr float kDefaultMass = 1.0f;

  Rigidbody() = default;
  ~Rigidbody() override;

  // World units per second.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // An instant push at the centre of mass, in kilogram world units per
  // second: the velocity changes by impulse / Mass().
  void AddImpulse(Vec2 impulse);

  // Multiplies the world's gravity for this body; 0 floats, 1 by default.
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // The whole body's mass, however big its colliders; non-positive values
  // are ignored.
  float Mass() const { return mass_; }
  void SetMass(float kilograms);
  // A body with fixed rotation never turns, whatever it hits.
  bool FixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool fixed);

  void OnEnabled() final;
  void OnDisabled() final;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  // Created on first use, switched off until this component is live.
  b2Body& Body();
  // After colliders come, go or change shape.
  void RefreshMass();
  // Before a step: follows code that moved the object since the last one.
  void SyncFromObject();
  // After a step.
  void WriteToObject();
  void RememberPlacement();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  int registryIndex_ = -1;

  // Until the body exists.
  Vec2 velocity_{};
  float angularVelocity_ = 0.0f;

  float gravityScale_ = 1.0f;
  float mass_ = kDefaultMass;
  bool fixedRotation_ = false;

  // What the last sync left, to tell code moves and body moves apart.
  Vec2 objectPosition_{};
  float objectRotation_ = 0.0f;
  Vec2 bodyPosition_{};
  float bodyAngle_ = 0.0f;
};

}  // namespace zorvane
