#pragma once
// Contact and zone events waiting to be handed to components. Box2D reports
// them while the world is locked (and, when a body is switched off, from
// inside that call), where nothing may change the world; so they are
// queued and delivered later, outside the engine.
//
// Delivery of an event (a, b) goes to side a, then side b. A side hears it
// on every live component of its collider's object and, when the collider
// belongs to a Rigidbody on an ancestor, on every live component of the
// rigidbody's object too. A side is skipped once its collider is no longer
// active and enabled or its object is being destroyed, so a switched-off
// object hears nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace zorvane {

class Collider;
class SceneObject;
struct Contact;

enum class ContactEventKind : std::uint8_t { kContactBegin, kContactEnd, kZoneEnter, kZoneLeave };

struct ContactEvent {
  ContactEventKind kind = ContactEventKind::kContactBegin;
  Collider* a = nullptr;  // both null once the event is dropped
  Collider* b = nullptr;
  Vec2 point{};
  Vec2 normal{};  // from a towards b
};

class ContactQueue {
 public:
  // Enough for a busy step; more grows the queue once.
  static constexpr std::size_t kReservedEvents = 1024;

  ContactQueue();

  void Push(const ContactEvent& event);
  // Drops every event naming this collider; called as it is destroyed.
  void Forget(const Collider& collider);
  // Delivers every queued event, including those queued by the callbacks
  // themselves; a nested call returns at once and leaves them to the
  // running pass.
  void Deliver();
  bool Delivering() const { return delivering_; }
  std::size_t Pending() const { return events_.size(); }

 private:
  void DeliverSide(std::size_t index, bool toA);
  bool DeliverTo(SceneObject& object, std::size_t index, bool toA, const Contact& contact);
  bool SideAlive(std::size_t index, bool toA) const;

  std::vector<ContactEvent> events_;
  bool delivering_ = false;
};

}  // namespace zorvane
