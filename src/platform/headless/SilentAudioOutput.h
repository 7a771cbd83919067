#pragma once
// An audio output that plays and keeps nothing: every clip is refused
// (kNoVoice), as a device without sound would. The runtime's output when
// nobody gave it one; tests that listen use NullAudioOutput instead.
#include "platform/audio/AudioOutput.h"

namespace zorvane {

class SilentAudioOutput final : public AudioOutput {
 public:
  VoiceId PlayOnce(std::string_view, AudioGroup, float) override { return kNoVoice; }
  VoiceId PlayLoop(std::string_view, AudioGroup, float) override { return kNoVoice; }
  void Stop(VoiceId) override {}
  bool IsPlaying(VoiceId) const override { return false; }
  void SetVolume(VoiceId, float) override {}

 protected:
  void ApplyGroupGain(AudioGroup, float) override {}
};

}  // namespace zorvane
