/*
 * Both Box2D reports meet in Record, which copies kind, colliders and geometry out of the
 * b2Contact, so that later delivery needs only the queued event.
 */
#include "platform/physics/ContactListener.h"

#include "platform/physics/Box2dBridge.h"
#include "platform/physics/ContactQueue.h"

namespace zorvane {

void ContactListener::BeginContact(b2Contact* contact) { Record(*contact, true); }

void ContactListener::EndContact(b2Contact* contact) { Record(*contact, false); }

void ContactListener::Record(b2Contact& contact, bool begin) {
  b2Fixture& a = *contact.GetFixtureA();
  b2Fixture& b = *contact.GetFixtureB();
  ContactEvent event;
  // One sensor is enough to make the whole pair a zone.
  const bool zone = a.IsSensor() || b.IsSensor();
  if (zone) {
    event.kind = begin ? ContactEventKind::kZoneEnter : ContactEventKind::kZoneLeave;
  } else {
    event.kind = begin ? ContactEventKind::kContactBegin : ContactEventKind::kContactEnd;
  }
  event.a = ColliderOf(a);
  event.b = ColliderOf(b);
  const int points = contact.GetManifold()->pointCount;
  if (!zone && points > 0) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    b2Vec2 sum(0.0f, 0.0f);
    for (int i = 0; i < points; ++i) sum += world.points[i];
    // The mean: touching points at x = 1 and x = 3 report x = 2.
    event.point = FromB2(sum) * (1.0f / static_cast<float>(points));
    // Box2D's normal runs from fixture A to B, as the event's must.
    event.normal = FromB2(world.normal);
  }
  queue_.Push(event);
}

}  // namespace zorvane
