#pragma once
// Plays named states, one at a time, each with a length in seconds, and
// keeps float parameters. The states are declared when the scene is built;
// the first one declared is playing from the start.
//
// The clock runs once per frame, in game seconds (it stands still while the
// time scale is 0) or in real seconds. A state that is played starts at 0
// and advances from the next frame on, whatever the order of the frame's
// updates. What the states and parameters animate (AnimatedProperties) is
// applied to the animator's own object as they advance. Switching the object
// off holds the animator where it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/render/AnimatorState.h"

namespace zorvane {

enum class AnimatorClock : std::uint8_t { kGameSeconds, kRealSeconds };

class Animator : public Component {
 public:
  static constexpr std::size_t kReservedParameters = 8;
  // More state ends than this in one update (a ring of zero-length states)
  // are left for the next frame.
  static constexpr int kMaxStateEndsPerUpdate = 16;

  Animator();

  AnimatorClock clock = AnimatorClock::kGameSeconds;

  // Scene building only: the states must not change while one plays.
  void AddState(AnimatorState state);
  // A parameter whose value (clamped to 0..1) drives what `animates` changes.
  void AddParameterTrack(std::string parameter, AnimatedProperties animates);

  // Switches to the state unless it is already the current one, which keeps
  // running (or, if it has ended, stays ended). False for an unknown name.
  bool Play(std::string_view state);
  // Starts the state from 0 even if it is the current one.
  bool PlayFromStart(std::string_view state);

  // The current state's name; empty when no state was declared.
  const std::string& CurrentState() const;
  bool IsInState(std::string_view state) const { return CurrentState() == state; }
  // Seconds into the current round of the state.
  float StateTime() const { return time_; }
  // Rounds completed plus the share of the current one: 0..1 for a state
  // that does not loop (1 once it has ended), growing for a looping one.
  float NormalizedTime() const;
  // A state that does not loop has reached its end and holds there.
  bool HasEnded() const { return ended_; }

  // Unknown parameters read 0. Setting an existing one never allocates.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Advances the clock by hand; OnFrame calls it with the frame's seconds.
  void Advance(float seconds);
  void OnFrame() override;

 private:
  struct ParameterTrack {
    std::string parameter;
    AnimatedProperties animates;
  };

  int Find(std::string_view state) const;
  void Enter(int index);
  bool EndCurrent();
  void ApplyLook();

  std::vector<AnimatorState> states_;
  std::vector<ParameterTrack> tracks_;
  std::vector<std::pair<std::string, float>> parameters_;
  int current_ = -1;
  float time_ = 0.0f;
  int rounds_ = 0;
  bool ended_ = false;
  std::uint64_t playedOnFrame_ = 0;
  std::uint64_t entries_ = 0;  // states entered so far, to see a callback play one
};

}  // namespace zorvane
