/*
 * Steps through states on a clock: Enter resets the clock, Advance adds seconds and lets
 * EndCurrent carry the time across state ends, and ApplyLook writes the outcome to the object.
 * States are known by their index in states_, with -1 for none. Parameter tracks are applied after
 * the state's look, so they win where both change the same property.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace zorvane {
namespace {
// CurrentState returns a reference, so the empty name has to outlive the call.
const std::string kNoState;
}  // namespace

Animator::Animator() { parameters_.reserve(kReservedParameters); }

void Animator::AddState(AnimatorState state) {
  states_.push_back(std::move(state));
  if (current_ < 0) Enter(0);
}

void Animator::AddParameterTrack(std::string parameter, AnimatedProperties animates) {
  tracks_.push_back({std::move(parameter), animates});
}

int Animator::Find(std::string_view state) const {
  // Of two states with the same name, the first one added is found.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

bool Animator::Play(std::string_view state) {
  const int index = Find(state);
  if (index < 0) return false;
  if (index != current_) Enter(index);
  return true;
}

bool Animator::PlayFromStart(std::string_view state) {
  const int index = Find(state);
  if (index < 0) return false;
  Enter(index);
  return true;
}

void Animator::Enter(int index) {
  current_ = index;
  time_ = 0.0f;
  rounds_ = 0;
  ended_ = false;
  // Counts replays of the same state too, which current_ alone would not reveal to EndCurrent.
  ++entries_;
  playedOnFrame_ = Rt().GetTime().FrameCount();
  ApplyLook();
}

const std::string& Animator::CurrentState() const {
  return current_ < 0 ? kNoState : states_[static_cast<std::size_t>(current_)].name;
}

float Animator::NormalizedTime() const {
  if (current_ < 0) return 0.0f;
  const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
  if (!state.looping) {
    if (ended_) return 1.0f;
    return state.duration > 0.0f ? std::min(time_ / state.duration, 1.0f) : 0.0f;
  }
  // Half a second into the third round of a 2 second loop this gives 2 + 0.25 = 2.25.
  return static_cast<float>(rounds_) + (state.duration > 0.0f ? time_ / state.duration : 0.0f);
}

void Animator::SetFloat(std::string_view name, float value) {
  for (auto& [key, stored] : parameters_) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  parameters_.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
  for (const auto& [key, stored] : parameters_) {
    if (key == name) return stored;
  }
  return 0.0f;
}

void Animator::OnFrame() {
  const Time& t = Rt().GetTime();
  if (t.FrameCount() == playedOnFrame_) return;
  Advance(clock == AnimatorClock::kGameSeconds ? t.DeltaTime() : t.RealDeltaTime());
}

void Animator::Advance(float seconds) {
  if (current_ >= 0 && !ended_) {
    time_ += seconds;
    // One update can cover several ends: a 1 second step through a 0.25 second loop passes four.
    int ends = 0;
    while (ends < kMaxStateEndsPerUpdate && EndCurrent()) ++ends;
  }
  ApplyLook();
}

// Handles one end of the current state if its time is up; true when the
// state that follows may end within the same update too.
bool Animator::EndCurrent() {
  const auto index = static_cast<std::size_t>(current_);
  const float duration = std::max(states_[index].duration, 0.0f);
  if (ended_ || time_ < duration) return false;
  const bool looping = states_[index].looping;
  if (looping && duration == 0.0f) {
    time_ = 0.0f;  // a loop of no length has no end to report
    return false;
  }
  // Time past the end is carried on: a 0.5 second state at 0.7 hands 0.2 to the next round or
  // state.
  const float overflow = time_ - duration;
  if (looping) {
    time_ = overflow;
    ++rounds_;
  } else {
    time_ = duration;
    ended_ = true;
  }
  // onEnd may call Play or PlayFromStart. If the count has moved, the state it entered stands and
  // the overflow is dropped.
  const std::uint64_t entries = entries_;
  if (states_[index].onEnd) states_[index].onEnd();
  if (entries_ != entries) return false;
  if (looping) return true;
  const int next = states_[index].next.empty() ? -1 : Find(states_[index].next);
  if (next < 0) return false;
  Enter(next);
  // Must follow Enter, which sets time_ to 0.
  time_ = overflow;
  return true;
}

void Animator::ApplyLook() {
  if (current_ >= 0) {
    const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
    if (!state.animates.IsEmpty()) {
      // Without a duration there is nothing to divide by, so the state shows its final look at
      // once.
      const float t = state.duration > 0.0f ? time_ / state.duration : 1.0f;
      state.animates.Apply(Object(), t);
    }
  }
  for (const ParameterTrack& track : tracks_) track.animates.Apply(Object(), GetFloat(track.parameter));
}

}  // namespace zorvane
