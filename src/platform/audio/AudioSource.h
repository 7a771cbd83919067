#pragma once
// A sound attached to a scene object: one clip, played through a mixer
// group of the runtime's audio output. It plays only while it is active and
// enabled; switching it off (or its object) stops it. Playing again restarts
// the clip from its beginning. A runtime given no audio output hands out a
// silent one, so the source then never plays.
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioOutput.h"

namespace zorvane {

class AudioSource : public Component {
 public:
  // Scene settings.
  std::string clip;
  AudioGroup group = AudioGroup::kSound;
  bool loop = false;
  float volume = 1.0f;        // 0..1, before the group's gain
  bool playOnEnable = false;  // starts each time it becomes active and enabled

  // Does nothing while the source is not active and enabled.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Clamped to 0..1; a voice playing now follows at once.
  void SetVolume(float newVolume);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  AudioOutput& Output() const;

  VoiceId voice_ = kNoVoice;
};

}  // namespace zorvane
