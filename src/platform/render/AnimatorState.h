#pragma once
// One named state of an Animator, as the scene builder declares it.
#include <functional>
#include <string>

#include "platform/render/AnimatedProperties.h"

namespace zorvane {

// Every member has a default, so builders can name only what they set:
//   anim.AddState({.name = "FadeIn", .duration = 0.5f, .onEnd = [&] { loader.FaderDone(); }});
struct AnimatorState {
  std::string name{};
  // Seconds on the animator's clock (game or real). A state of length 0
  // ends on its first update.
  float duration = 0.0f;
  // A looping state starts over at its end; otherwise it holds its last
  // frame, or goes on to `next` if that names a state.
  bool looping = false;
  std::string next{};
  // Called at the end of the state: once for a state that does not loop, at
  // the end of every round for one that does. It may play another state,
  // which then replaces `next`.
  std::function<void()> onEnd{};
  AnimatedProperties animates{};
};

}  // namespace zorvane
