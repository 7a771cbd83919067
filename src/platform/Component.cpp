/*
 * Passes a component's switch, its timed sequences and its idle per-frame hooks on to the runtime,
 * which it reaches through object_.
 */
#include "platform/Component.h"

#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace zorvane {

Runtime& Component::Rt() const { return object_->Rt(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the call, so that RefreshLive finds the new value.
  enabled_ = enabled;
  Rt().RefreshLive(*this);
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::StartSequence(Sequence sequence) {
  // Like switching off, an inactive object ends a sequence before it runs.
  if (destroyed_ || !object_->ActiveInHierarchy()) return;
  Rt().Sequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() { Rt().Sequences().StopAll(*this); }

std::size_t Component::RunningSequences() const { return Rt().Sequences().RunningCount(*this); }

void Component::OnPhysicsStep() {
  // Rt() goes through object_, so a component not yet attached has no runtime to tell.
  if (object_ != nullptr) Rt().MarkIdle(*this, Runtime::kPhysicsStepHook);
}

void Component::OnFrame() {
  if (object_ != nullptr) Rt().MarkIdle(*this, Runtime::kFrameHook);
}

void Component::OnLateFrame() {
  if (object_ != nullptr) Rt().MarkIdle(*this, Runtime::kLateFrameHook);
}

}  // namespace zorvane
