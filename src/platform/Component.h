#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, in the order the runtime calls it:
//   OnCreated      once, when the object (or the template copy, or the scene)
//                  it belongs to has been fully built; fields set by the
//                  builder are visible here.
//   OnEnabled      when the component becomes active and enabled: right after
//                  OnCreated if its object is active, and at every switch-on.
//   OnFirstFrame   once, before the first physics step or frame update the
//                  component takes part in. A component enabled in the middle
//                  of a frame gets it before its next update, not at once.
//   per frame:     OnPhysicsStep (0..n fixed steps of 0.02 game s, each
//                  followed by the contact and zone callbacks of that step),
//                  OnFrame, then the timed sequences, then OnLateFrame.
//   OnFocusChanged / OnPauseChanged when the application gains or loses
//                  focus or is paused / resumed, before the next frame.
//   OnDisabled     when it stops being active and enabled (object switched
//                  off, component disabled, object destroyed).
//   OnDestroyed    once, at the end of the frame in which it was destroyed.
// Switching the object off also ends the component's timed sequences.
#include <cstddef>

#include "platform/Sequence.h"

namespace zorvane {

class Collider;
class Runtime;
class SceneObject;
struct Contact;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  Runtime& Rt() const;

  // The component's own switch; it acts only while its object is also
  // active in the hierarchy.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  void StartSequence(Sequence sequence);
  void StopAllSequences();
  std::size_t RunningSequences() const;

  // Lifecycle hooks (see above). Public so that the runtime and the physics
  // world can deliver them; game code does not call them.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  // The base versions of these three do nothing but tell the runtime so,
  // which then leaves the component out of that hook's walk: an override
  // must not call them.
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnContactBegin(const Contact& /*contact*/) {}
  virtual void OnContactEnd(const Contact& /*contact*/) {}
  virtual void OnZoneEnter(Collider& /*other*/) {}
  virtual void OnZoneLeave(Collider& /*other*/) {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  friend class SceneObject;
  friend class Runtime;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;  // OnCreated has run
  bool live_ = false;     // OnEnabled has run without a matching OnDisabled
  bool started_ = false;  // OnFirstFrame has run
  bool startQueued_ = false;
  bool destroyed_ = false;
  std::size_t slot_ = 0;    // where the runtime lists it
  unsigned idleHooks_ = 0;  // a bit per per-frame hook it leaves as the base's
};

}  // namespace zorvane
