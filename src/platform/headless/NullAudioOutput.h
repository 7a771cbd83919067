#pragma once
// The headless audio output: plays nothing and records every request in
// order, so tests can read back what was played, stopped and mixed. One-shot
// voices count as playing until stopped or FinishOneShots(), since nothing
// here knows how long a clip is. For long headless runs recording can be
// switched off; voices and gains are still tracked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace zorvane {

struct AudioRequest {
  enum class Kind : std::uint8_t { kPlayOnce, kPlayLoop, kStop, kVolume, kGroupGain };
  Kind kind;
  std::string clip;  // empty for kGroupGain
  AudioGroup group;
  float value;    // the voice's volume, or the group's gain
  VoiceId voice;  // kNoVoice for kGroupGain
};

class NullAudioOutput final : public AudioOutput {
 public:
  NullAudioOutput();

  VoiceId PlayOnce(std::string_view clip, AudioGroup group, float volume) override;
  VoiceId PlayLoop(std::string_view clip, AudioGroup group, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;

  const std::vector<AudioRequest>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }
  void SetRecording(bool recording) { recording_ = recording; }

  // How many times a clip was started, once or looping.
  std::size_t PlayCount(std::string_view clip) const;
  // The clip of a playing looped voice; false if none plays it.
  bool IsLooping(std::string_view clip) const;
  std::size_t PlayingVoices() const;
  // The gain the mixer last applied to the group (1 until it sets one).
  float GroupGain(AudioGroup group) const { return gains_[static_cast<std::size_t>(group)]; }
  // Ends every one-shot voice, as if their clips had played out.
  void FinishOneShots();

 protected:
  void ApplyGroupGain(AudioGroup group, float gain) override;

 private:
  // Slots are reused, clip text and all, so steady play stays off the heap.
  struct Voice {
    VoiceId id = kNoVoice;  // kNoVoice: a free slot
    std::string clip;
    AudioGroup group = AudioGroup::kSound;
    bool loop = false;
  };

  VoiceId Start(AudioRequest::Kind kind, std::string_view clip, AudioGroup group, float volume);
  void Record(AudioRequest::Kind kind, std::string_view clip, AudioGroup group, float value, VoiceId voice);
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  std::vector<AudioRequest> requests_;
  std::vector<Voice> voices_;
  std::array<float, kAudioGroupCount> gains_{1.0f, 1.0f};
  VoiceId nextVoice_ = 1;
  bool recording_ = true;
};

}  // namespace zorvane
