#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/Box2dBridge.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace zorvane {
namespace {

constexpr float kSolidDensity = 1.0f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Collider::~Collider() {
  if (world_ == nullptr) return;
  if (registered_) world_->Unregister(*this);
  DestroyFixture();
  if (ownBody_ != nullptr) world_->Box2d().DestroyBody(ownBody_);
  world_->Contacts().Forget(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  RebuildFixture();
}

void Collider::SetFriction(float friction) {
  if (!std::isfinite(friction)) return;
  friction_ = std::max(0.0f, friction);
  RefreshMaterial();
}

void Collider::SetBounciness(float bounciness) {
  if (!std::isfinite(bounciness)) return;
  bounciness_ = std::max(0.0f, bounciness);
  RefreshMaterial();
}

bool Collider::InWorld() const {
  return fixture_ != nullptr && fixture_->GetBody()->IsEnabled() && IsActiveAndEnabled();
}

WorldBounds Collider::Bounds() const {
  const ColliderShape shape = MakeShape(ShapeFrame::World(Object()));
  if (shape.Usable()) return shape.Bounds();
  const Vec2 at = Object().Position().XY();
  return {at, at};
}

void Collider::OnEnabled() {
  world_ = &Rt().Physics();
  world_->Register(*this);
  layer_ = PhysicsWorld::ValidLayer(Object().Layer());
  Attach();
}

void Collider::OnDisabled() {
  Detach();
  world_->Unregister(*this);
  // The others cannot wait for the next delivery: by then this collider,
  // which their callbacks name, is gone.
  if (Object().IsDestroyed()) world_->Contacts().Deliver();
}

void Collider::Sync() {
  const int layer = PhysicsWorld::ValidLayer(Object().Layer());
  if (layer != layer_) {
    layer_ = layer;
    if (fixture_ != nullptr) fixture_->Refilter();
  }
  // Reparented, given a Rigidbody, or its rigidbody went away.
  if (FindRigidbody() != rigidbody_ || (rigidbody_ == nullptr && ownBody_ == nullptr)) {
    Detach();
    Attach();
    return;
  }
  if (rigidbody_ == nullptr) PlaceOwnBody();
  const ShapeFrame frame = ShapeFrame::Relative(Object(), rigidbody_ ? rigidbody_->Object() : Object());
  if (shapeFresh_ && frame == shapeFrame_) return;
  ApplyShape(MakeShape(frame));
  shapeFrame_ = frame;
  shapeFresh_ = true;
}

void Collider::ForgetBody() {
  fixture_ = nullptr;
  shape_ = {};
  shapeFresh_ = false;
  rigidbody_ = nullptr;
}

// Asked for every collider before every step and ray cast, so the tree is
// searched again only once it has changed.
Rigidbody* Collider::FindRigidbody() {
  const std::uint64_t tree = Rt().TreeVersion();
  if (tree != searchedTree_) {
    foundRigidbody_ = SearchRigidbody();
    searchedTree_ = tree;
  }
  return foundRigidbody_;
}

// Rigidbody is final, so comparing the exact type finds it without a
// dynamic_cast.
Rigidbody* Collider::SearchRigidbody() const {
  for (const SceneObject* o = &Object(); o != nullptr; o = o->Parent()) {
    for (const auto& owned : o->Components()) {
      Component& component = *owned;
      if (typeid(component) == typeid(Rigidbody)) return static_cast<Rigidbody*>(&component);
    }
  }
  return nullptr;
}

void Collider::Attach() {
  shapeFresh_ = false;
  rigidbody_ = FindRigidbody();
  if (rigidbody_ != nullptr) {
    if (ownBody_ != nullptr) {
      world_->Box2d().DestroyBody(ownBody_);
      ownBody_ = nullptr;
      fixture_ = nullptr;
      shape_ = {};
    }
    ApplyShape(MakeShape(ShapeFrame::Relative(Object(), rigidbody_->Object())));
    return;
  }
  b2Body& body = OwnBody();
  placed_ = false;
  PlaceOwnBody();
  ApplyShape(MakeShape(ShapeFrame::Relative(Object(), Object())));
  body.SetEnabled(true);
}

void Collider::Detach() {
  shapeFresh_ = false;
  if (rigidbody_ != nullptr) {
    DestroyFixture();
    shape_ = {};
    rigidbody_->RefreshMass();
    rigidbody_ = nullptr;
  } else if (ownBody_ != nullptr) {
    // Kept with its fixture: switching back on is then one call, with no
    // allocation, which pooled objects do all the time.
    ownBody_->SetEnabled(false);
  }
}

b2Body* Collider::CurrentBody() const { return rigidbody_ != nullptr ? &rigidbody_->Body() : ownBody_; }

b2Body& Collider::OwnBody() {
  if (ownBody_ == nullptr) {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.enabled = false;
    ownBody_ = world_->Box2d().CreateBody(&def);
  }
  return *ownBody_;
}

void Collider::PlaceOwnBody() {
  const SceneObject::Placement placement = Object().WorldPlacement();
  const Vec2 position = placement.position.XY();
  const float rotation = placement.rotation;
  if (placed_ && position == placedPosition_ && rotation == placedRotation_) return;
  if (!Finite(position) || !std::isfinite(rotation)) return;
  // Reusing the body's own angle when only the position moved keeps a
  // degree-radian round trip from creeping into it.
  const bool turned = !placed_ || rotation != placedRotation_;
  ownBody_->SetTransform(ToB2(position), turned ? rotation * kRadiansPerDegree : ownBody_->GetAngle());
  placedPosition_ = position;
  placedRotation_ = rotation;
  placed_ = true;
}

void Collider::ApplyShape(const ColliderShape& shape) {
  if (shape == shape_ && (fixture_ != nullptr) == shape.Usable()) return;
  shape_ = shape;
  const bool sameKind = fixture_ != nullptr && (fixture_->GetType() == b2Shape::e_circle) ==
                                                   (shape.kind == ColliderShape::Kind::kCircle);
  if (!shape.Usable() || !sameKind) DestroyFixture();
  if (shape.Usable() && fixture_ == nullptr) {
    CreateFixture(*CurrentBody());
  } else if (shape.Usable()) {
    // Reshaped in place rather than recreated, so that touching contacts
    // carry on instead of ending and beginning again.
    if (shape.kind == ColliderShape::Kind::kCircle) {
      WriteCircle(shape, *static_cast<b2CircleShape*>(fixture_->GetShape()));
    } else {
      WritePolygon(shape, *static_cast<b2PolygonShape*>(fixture_->GetShape()));
    }
    b2Body& body = *fixture_->GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle());  // refits the broad-phase boxes
  }
  if (rigidbody_ != nullptr) rigidbody_->RefreshMass();
}

void Collider::CreateFixture(b2Body& body) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef def;
  if (shape_.kind == ColliderShape::Kind::kCircle) {
    WriteCircle(shape_, circle);
    def.shape = &circle;
  } else {
    WritePolygon(shape_, polygon);
    def.shape = &polygon;
  }
  def.isSensor = trigger_;
  def.friction = friction_;
  def.restitution = bounciness_;
  // Triggers weigh nothing, so a zone on a body does not shift its centre.
  def.density = trigger_ ? 0.0f : kSolidDensity;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixture_ = body.CreateFixture(&def);
}

void Collider::DestroyFixture() {
  if (fixture_ == nullptr) return;
  fixture_->GetBody()->DestroyFixture(fixture_);
  fixture_ = nullptr;
}

void Collider::RebuildFixture() {
  shapeFresh_ = false;
  if (fixture_ == nullptr) return;
  b2Body& body = *fixture_->GetBody();
  DestroyFixture();
  CreateFixture(body);
  if (rigidbody_ != nullptr) rigidbody_->RefreshMass();
}

void Collider::RefreshMaterial() {
  if (fixture_ == nullptr) return;
  fixture_->SetFriction(friction_);
  fixture_->SetRestitution(bounciness_);
  for (b2ContactEdge* edge = fixture_->GetBody()->GetContactList(); edge != nullptr; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    if (contact.GetFixtureA() != fixture_ && contact.GetFixtureB() != fixture_) continue;
    contact.ResetFriction();
    contact.ResetRestitution();
  }
}

}  // namespace zorvane
