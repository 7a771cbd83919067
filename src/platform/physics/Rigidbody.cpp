/*
 * Keeps a scene object and a dynamic Box2D body in step. Before the body exists, setters store
 * their values in fields; Body() creates it on first use from those, and from then on velocities
 * are read from and written to the body. Around each step SyncFromObject copies placements changed
 * by code into the body, and WriteToObject copies the simulated result back. RememberPlacement
 * records both sides after each copy, so neither direction mistakes the other's write for a new
 * change.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/Box2dBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace zorvane {
namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Rigidbody::~Rigidbody() {
  if (body_ == nullptr) return;
  if (registryIndex_ >= 0) world_->Unregister(*this);
  // Colliders moved out from under this object still point at their
  // fixtures, which go with the body.
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) ColliderOf(*f)->ForgetBody();
  world_->Box2d().DestroyBody(body_);
}

Vec2 Rigidbody::Velocity() const { return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vec2 velocity) {
  if (!Finite(velocity)) return;
  if (body_ == nullptr) {
    velocity_ = velocity;
    return;
  }
  body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody::AngularVelocity() const {
  return body_ != nullptr ? body_->GetAngularVelocity() / kRadiansPerDegree : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  // Box2D would still turn a fixed body that is given a spin.
  if (fixedRotation_) degreesPerSecond = 0.0f;
  if (body_ == nullptr) {
    angularVelocity_ = degreesPerSecond;
    return;
  }
  body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  if (!Finite(impulse)) return;
  if (body_ == nullptr) {
    // Same effect as on a live body: an impulse of 6 on a mass of 2 adds 3 to the velocity.
    velocity_ += impulse * (1.0f / mass_);
    return;
  }
  body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  gravityScale_ = scale;
  if (body_ != nullptr) body_->SetGravityScale(scale);
}

void Rigidbody::SetMass(float kilograms) {
  if (!std::isfinite(kilograms) || kilograms <= 0.0f) return;
  mass_ = kilograms;
  if (body_ != nullptr) RefreshMass();
}

void Rigidbody::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  // Otherwise a body created later would start with the stored spin.
  if (fixed) angularVelocity_ = 0.0f;
  if (body_ == nullptr) return;
  body_->SetFixedRotation(fixed);
  // Box2D recomputes the mass from the fixtures when the flag changes, which would lose the point
  // mass of a body without solid shapes.
  RefreshMass();
}

void Rigidbody::OnEnabled() {
  b2Body& body = Body();
  world_->Register(*this);
  const Vec2 position = Object().Position().XY();
  const float rotation = Object().Rotation();
  if (Finite(position) && std::isfinite(rotation))
    body.SetTransform(ToB2(position), rotation * kRadiansPerDegree);
  RememberPlacement();
  // Last, so the fixtures enter the broad phase at the new place, not where the body was left.
  body.SetEnabled(true);
}

void Rigidbody::OnDisabled() {
  // Ends the body's contacts, which queues their end events for the Deliver below. Needs the body
  // that OnEnabled made.
  body_->SetEnabled(false);
  body_->SetLinearVelocity({0.0f, 0.0f});
  body_->SetAngularVelocity(0.0f);
  world_->Unregister(*this);
  // See Collider::OnDisabled.
  if (Object().IsDestroyed()) world_->Contacts().Deliver();
}

b2Body& Rigidbody::Body() {
  if (body_ != nullptr) return *body_;
  world_ = &Rt().Physics();
  b2BodyDef def;
  def.type = b2_dynamicBody;
  // The body must not take part before OnEnabled has placed it.
  def.enabled = false;
  def.allowSleep = false;
  def.fixedRotation = fixedRotation_;
  def.gravityScale = gravityScale_;
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_ * kRadiansPerDegree;
  body_ = world_->Box2d().CreateBody(&def);
  RefreshMass();
  return *body_;
}

void Rigidbody::RefreshMass() {
  // The densities are scaled so that Box2D's own sums come to our mass:
  // the centre and the inertia then stay its own, consistent ones.
  float area = 0.0f;
  for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData unit;
    // At density 1 the mass equals the area.
    f->GetShape()->ComputeMass(&unit, 1.0f);
    area += unit.mass;
  }
  if (area > 0.0f) {
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
      // Solid areas of 1 and 3 with a mass of 8 give density 2, so masses of 2 and 6. The body's
      // totals change only with ResetMassData.
      if (!f->IsSensor()) f->SetDensity(mass_ / area);
    }
    body_->ResetMassData();
    return;
  }
  body_->ResetMassData();
  // With no solid area, as when all fixtures are triggers, the mass sits at the body's origin.
  // Zero inertia means that torque cannot turn it.
  b2MassData pointMass{mass_, {0.0f, 0.0f}, 0.0f};
  body_->SetMassData(&pointMass);
}

void Rigidbody::SyncFromObject() {
  const Vec2 position = Object().Position().XY();
  const float rotation = Object().Rotation();
  if (position == objectPosition_ && rotation == objectRotation_) return;
  // The remembered placement stays as it was, so the copy is tried again until the values are
  // finite.
  if (!Finite(position) || !std::isfinite(rotation)) return;
  // When only the position changed, the body keeps its exact angle instead of one rounded through
  // degrees.
  const float angle = rotation == objectRotation_ ? body_->GetAngle() : rotation * kRadiansPerDegree;
  body_->SetTransform(ToB2(position), angle);
  RememberPlacement();
}

void Rigidbody::WriteToObject() {
  const Vec2 position = FromB2(body_->GetPosition());
  const float angle = body_->GetAngle();
  SceneObject& object = Object();
  if (position != bodyPosition_) object.SetPosition({position.x, position.y, object.Position().z});
  if (angle != bodyAngle_) {
    // The body's angle is in world space: 90 degrees under a parent at 30 becomes a local 60.
    const float parentRotation = object.Parent() != nullptr ? object.Parent()->Rotation() : 0.0f;
    object.SetLocalRotation(angle / kRadiansPerDegree - parentRotation);
  }
  RememberPlacement();
}

void Rigidbody::RememberPlacement() {
  // Read back rather than taken from the values just written, since rounding in the object's
  // transform would otherwise look like a move by code at the next sync.
  objectPosition_ = Object().Position().XY();
  objectRotation_ = Object().Rotation();
  bodyPosition_ = FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
}

}  // namespace zorvane
