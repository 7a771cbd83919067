#include "platform/physics/ContactQueue.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"

namespace zorvane {
namespace {

void Invoke(Component& component, ContactEventKind kind, const Contact& contact) {
  switch (kind) {
    case ContactEventKind::kContactBegin:
      component.OnContactBegin(contact);
      break;
    case ContactEventKind::kContactEnd:
      component.OnContactEnd(contact);
      break;
    case ContactEventKind::kZoneEnter:
      component.OnZoneEnter(*contact.otherCollider);
      break;
    case ContactEventKind::kZoneLeave:
      component.OnZoneLeave(*contact.otherCollider);
      break;
  }
}

}  // namespace

ContactQueue::ContactQueue() { events_.reserve(kReservedEvents); }

void ContactQueue::Push(const ContactEvent& event) { events_.push_back(event); }

void ContactQueue::Forget(const Collider& collider) {
  for (ContactEvent& event : events_) {
    if (event.a == &collider || event.b == &collider) event.a = event.b = nullptr;
  }
}

void ContactQueue::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  // By index and re-reading the entry each time: callbacks that switch
  // objects off append to the queue, which may move it.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    DeliverSide(i, true);
    DeliverSide(i, false);
  }
  events_.clear();
  delivering_ = false;
}

bool ContactQueue::SideAlive(std::size_t index, bool toA) const {
  const ContactEvent& event = events_[index];
  const Collider* self = toA ? event.a : event.b;
  return self != nullptr && self->IsActiveAndEnabled() && !self->Object().IsDestroyed();
}

void ContactQueue::DeliverSide(std::size_t index, bool toA) {
  if (!SideAlive(index, toA)) return;
  const ContactEvent event = events_[index];
  Collider& self = toA ? *event.a : *event.b;
  Collider& other = toA ? *event.b : *event.a;
  const Contact contact{&self, &other, &other.Object(), event.point,
                        toA ? event.normal * -1.0f : event.normal};
  SceneObject& owner = self.Object();
  Rigidbody* body = self.AttachedRigidbody();
  if (!DeliverTo(owner, index, toA, contact)) return;
  if (body != nullptr && &body->Object() != &owner) DeliverTo(body->Object(), index, toA, contact);
}

bool ContactQueue::DeliverTo(SceneObject& object, std::size_t index, bool toA, const Contact& contact) {
  const ContactEventKind kind = events_[index].kind;
  // Components added by a callback join from the next event on.
  const std::size_t count = object.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    // Checked before touching the object again: a callback may have
    // destroyed it, and then the event was dropped.
    if (!SideAlive(index, toA)) return false;
    Component& component = *object.Components()[i];
    if (component.IsActiveAndEnabled()) Invoke(component, kind, contact);
  }
  return SideAlive(index, toA);
}

}  // namespace zorvane
