#pragma once
// A component that writes the contact and zone callbacks it gets into a
// shared log as "<name>.<call>:<other object>", keeps the last contact, and
// lets a test act from inside a callback.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"

namespace zorvane::testing {

using PhysicsLog = std::vector<std::string>;

class ContactRecorder : public Component {
 public:
  ContactRecorder(PhysicsLog& log, std::string name) : log_(log), name_(std::move(name)) {}

  void OnContactBegin(const Contact& contact) override {
    lastBegin = contact;
    Note("begin", *contact.otherObject);
    if (onBegin) onBegin(contact);
  }
  void OnContactEnd(const Contact& contact) override { Note("end", *contact.otherObject); }
  void OnZoneEnter(Collider& other) override {
    Note("enter", other.Object());
    if (onEnter) onEnter(other);
  }
  void OnZoneLeave(Collider& other) override { Note("leave", other.Object()); }

  Contact lastBegin{};
  std::function<void(const Contact&)> onBegin;
  std::function<void(Collider&)> onEnter;

 private:
  void Note(const char* call, const SceneObject& other) {
    log_.push_back(name_ + "." + call + ":" + other.Name());
  }

  PhysicsLog& log_;
  std::string name_;
};

}  // namespace zorvane::testing
