#pragma once
// The window's audio output: SDL_mixer on the default device at 44.1 kHz,
// 16-bit stereo, playing the clips of a ClipBank by name. The effects are
// made when the device opens; each
// music loop the first time it is played, since the loops take a few tens of
// milliseconds each and a session may never need some of them.
//
// Every voice has a mixer channel of its own: the music group plays on
// kMusicChannels reserved channels, the sound group on the rest, so a burst
// of effects never cuts the music off. A voice's channel volume is its own
// volume times its group's gain (capped at full volume), re-applied
// whenever either changes. Playing allocates nothing once the clip exists.
//
// Opening the device (ALSA probing, the effects' synthesis) takes about a
// tenth of a second, so the window opens it later: made with kLater, the
// output opens on OpenDevice. Until then effects are dropped, and loops are
// kept on their channels and start, at their volume then, once it opens;
// they count as playing meanwhile, as the game expects of a loop it asked for.
//
// Without an audio device (no driver, no device, the device refuses the
// format) the output says so in one line on the diagnostics stream and
// plays on silently: every play returns kNoVoice. Only one output may be
// open at a time. Main thread only.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/ClipBank.h"

struct Mix_Chunk;

namespace zorvane {

class MixerLibrary;

class SdlAudioOutput final : public AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 16;
  static constexpr int kMusicChannels = 2;
  // Frames the device asks for at a time: about 23 ms of latency.
  static constexpr int kDeviceBufferFrames = 1024;

  enum class Opening { kNow, kLater };

  // The diagnostics stream must outlive the output when opening later.
  SdlAudioOutput(std::ostream& diagnostics, const ClipBank& clips, Opening opening = Opening::kNow);
  ~SdlAudioOutput() override;

  // Opens the device of an output made with kLater; later calls do nothing.
  void OpenDevice();
  // False when the device is not open (yet, or at all) and the output is silent.
  bool IsOpen() const { return open_; }

  VoiceId PlayOnce(std::string_view clip, AudioGroup group, float volume) override;
  VoiceId PlayLoop(std::string_view clip, AudioGroup group, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;

  // The volume the device plays a voice at now, 0..1; 0 for a voice that
  // has ended or is unknown.
  float DeviceVolume(VoiceId voice) const;

 protected:
  void ApplyGroupGain(AudioGroup group, float gain) override;

 private:
  struct Clip {
    std::string_view name;
    bool music = false;
    std::vector<std::int16_t> samples;  // never touched again once the chunk exists
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    VoiceId voice = kNoVoice;
    AudioGroup group = AudioGroup::kSound;
    float volume = 1.0f;
    Clip* waiting = nullptr;  // a loop asked for before the device opened
  };

  bool Open();
  void StartWaitingLoops();
  VoiceId Start(std::string_view clip, AudioGroup group, float volume, bool loop);
  VoiceId Wait(std::string_view clip, AudioGroup group, float volume);
  VoiceId NewVoice();
  Clip* Find(std::string_view clip);
  Clip* Ready(std::string_view clip);
  bool MakeChunk(Clip& clip);
  int FreeChannel(AudioGroup group) const;
  int ChannelOf(VoiceId voice) const;
  void ApplyVolume(int channel);

  std::vector<Clip> clips_;  // sized once, at construction
  ClipBank::MakeClip make_;
  std::array<Channel, kChannels> channels_;
  std::array<float, kAudioGroupCount> gains_{1.0f, 1.0f};
  VoiceId nextVoice_ = 1;
  std::ostream* diagnostics_;
  std::unique_ptr<MixerLibrary> mixer_;  // loaded with the device
  bool open_ = false;
  bool tried_ = false;  // OpenDevice has run, whether or not the device opened
};

}  // namespace zorvane
