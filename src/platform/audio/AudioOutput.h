#pragma once
// Where sounds go: the window backend plays them, the headless one records
// them. Clips are named by the content (e.g. "jump"); a voice is one playing
// instance of a clip. The output owns the mixer and applies its group gains
// on top of each voice's own volume. Main thread only.
#include <cstdint>
#include <string_view>

#include "platform/audio/AudioGroup.h"
#include "platform/audio/AudioMixer.h"

namespace zorvane {

using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioOutput {
 public:
  AudioOutput();
  virtual ~AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  AudioMixer& Mixer() { return mixer_; }
  const AudioMixer& Mixer() const { return mixer_; }

  // Starts a clip once from its beginning; volume 0..1 before the group's
  // gain. Returns kNoVoice when the clip cannot be played (unknown clip, no
  // free channel). The voice ends by itself when the clip is over.
  virtual VoiceId PlayOnce(std::string_view clip, AudioGroup group, float volume) = 0;
  // Starts a clip that repeats until stopped.
  virtual VoiceId PlayLoop(std::string_view clip, AudioGroup group, float volume) = 0;
  // Ending or unknown voices are ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;

 protected:
  // The mixer changed a group's gain; applies to its playing voices too.
  virtual void ApplyGroupGain(AudioGroup group, float gain) = 0;

 private:
  AudioMixer mixer_;
};

}  // namespace zorvane
