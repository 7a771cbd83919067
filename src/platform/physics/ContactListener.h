#pragma once
// Turns Box2D's begin and end reports into queued ContactEvents. Box2D calls
// it while the world is locked, and from inside calls that switch a body or
// fixture off; it only records. Physics sources only: includes Box2D.
#include <box2d/box2d.h>

namespace zorvane {

class ContactQueue;

class ContactListener final : public b2ContactListener {
 public:
  explicit ContactListener(ContactQueue& queue) : queue_(queue) {}

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  void Record(b2Contact& contact, bool begin);

  ContactQueue& queue_;
};

}  // namespace zorvane
