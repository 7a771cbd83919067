#pragma once
// The audio mixer: one volume parameter per group, in decibels. 0 dB plays a
// group at full volume, -80 dB (or less) silences it. The output that owns the
// mixer is told the linear gain of a group whenever its parameter changes.
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/audio/AudioGroup.h"

namespace zorvane {

class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  // Called with a group and its new linear gain (0 silent, 1 unchanged).
  using GainSink = std::function<void(AudioGroup group, float gain)>;

  // Sets the named parameter, clamped to [-80, 20] dB. Returns false, and
  // changes nothing, for a name the mixer does not have or a value that is
  // not a number.
  bool SetFloat(std::string_view name, float decibels);
  // The named parameter in dB; nothing for an unknown name.
  std::optional<float> GetFloat(std::string_view name) const;

  float Decibels(AudioGroup group) const { return decibels_[Index(group)]; }
  float Gain(AudioGroup group) const { return DecibelsToGain(Decibels(group)); }

  // 10^(dB/20), and exactly 0 at or below -80 dB.
  static float DecibelsToGain(float decibels);

  // Set once by the owning output; not called for the current values.
  void SetGainSink(GainSink sink) { sink_ = std::move(sink); }

 private:
  static constexpr std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }

  std::array<float, kAudioGroupCount> decibels_{};
  GainSink sink_;
};

}  // namespace zorvane
