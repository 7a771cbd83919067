/*
 * Resolves a parameter name to its group, stores the clamped decibels and hands the matching
 * linear gain to the sink when one is set.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const std::optional<AudioGroup> group = AudioGroupByName(name);
  // NaN is refused here because std::clamp would let it through into the stored level.
  if (!group || std::isnan(decibels)) return false;
  const float clamped = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  decibels_[Index(*group)] = clamped;
  if (sink_) sink_(*group, DecibelsToGain(clamped));
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const std::optional<AudioGroup> group = AudioGroupByName(name);
  if (!group) return std::nullopt;
  return Decibels(*group);
}

// For example, -20 dB gives 0.1 and 20 dB gives 10.
float AudioMixer::DecibelsToGain(float decibels) {
  // The curve never reaches 0 on its own; -80 dB is the mixer's "off".
  if (!(decibels > kSilentDecibels)) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

}  // namespace zorvane
