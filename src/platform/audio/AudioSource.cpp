/*
 * Drives at most one voice at a time through voice_, which is kNoVoice before the first play and
 * after a stop. The enable callbacks start and stop it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace zorvane {
namespace {
float ClampVolume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

AudioOutput& AudioSource::Output() const { return *Rt().Services().audio; }

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // Ends the earlier voice before voice_ is overwritten; a loop would otherwise play on with no id
  // left to stop it.
  Stop();
  const float v = ClampVolume(volume);
  voice_ = loop ? Output().PlayLoop(clip, group, v) : Output().PlayOnce(clip, group, v);
}

void AudioSource::Stop() {
  if (voice_ == kNoVoice) return;
  Output().Stop(voice_);
  voice_ = kNoVoice;
}

// A one-shot that ran out keeps its id in voice_, so the output is asked as well.
bool AudioSource::IsPlaying() const { return voice_ != kNoVoice && Output().IsPlaying(voice_); }

void AudioSource::SetVolume(float newVolume) {
  volume = ClampVolume(newVolume);
  if (voice_ == kNoVoice) return;
  Output().SetVolume(voice_, volume);
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace zorvane
