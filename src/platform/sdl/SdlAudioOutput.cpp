/*
 * Plays named clips through SDL_mixer and tracks each voice in a table with one slot per mixer
 * channel. A play call finds the clip, makes its chunk if needed, picks a free channel of the
 * group, gives out a new voice number and sets the volume before starting. Before the device
 * opens, loops only take a slot, and opening starts them. Later calls find the slot by voice
 * number, so a number stops working once its slot is reused.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/sdl/MixerLibrary.h"

namespace zorvane {
namespace {

constexpr int kStereo = 2;

// NaN fails every comparison, so clamp alone would not catch it; it becomes silence.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

SdlAudioOutput::SdlAudioOutput(std::ostream& diagnostics, const ClipBank& clips, Opening opening)
    : make_(clips.make), diagnostics_(&diagnostics) {
  // Waiting channels point at elements of clips_, so the vector must not grow after this. Names
  // are kept as views, and their text must outlive the output.
  clips_.reserve(clips.effects.size() + clips.music.size());
  for (std::string_view name : clips.effects) clips_.push_back({name, false, {}, nullptr});
  for (std::string_view name : clips.music) clips_.push_back({name, true, {}, nullptr});
  if (opening == Opening::kNow) OpenDevice();
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and chunks go before the mixer closes. The
  // samples belong to clips_ and are released after this body.
  mixer_->HaltChannel(-1);
  for (Clip& clip : clips_) {
    if (clip.chunk != nullptr) mixer_->FreeChunk(clip.chunk);
  }
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::OpenDevice() {
  if (tried_) return;
  // Set before the attempt, so a failed opening is not tried again.
  tried_ = true;
  // open_ must be true before the waiting loops start, since ApplyVolume does nothing without it.
  open_ = Open();
  if (open_) {
    StartWaitingLoops();
    return;
  }
  // Silent for good: the loops kept for the device will never play.
  for (Channel& channel : channels_) channel = {};
}

void SdlAudioOutput::StartWaitingLoops() {
  for (int channel = 0; channel < kChannels; ++channel) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    Clip* clip = c.waiting;
    if (clip == nullptr) continue;
    c.waiting = nullptr;
    // A loop that cannot be made or started gives up its voice, so IsPlaying turns false for it.
    if (clip->chunk == nullptr && !MakeChunk(*clip)) {
      c.voice = kNoVoice;
      continue;
    }
    ApplyVolume(channel);
    if (mixer_->PlayChannelTimed(channel, clip->chunk, -1, -1) < 0) c.voice = kNoVoice;
  }
}

// Each step that fails undoes the ones before it that need undoing, so the destructor has nothing
// to close when this returns false.
bool SdlAudioOutput::Open() {
  std::ostream& diagnostics = *diagnostics_;
  std::string error;
  mixer_ = MixerLibrary::Load(error);
  if (!mixer_) {
    diagnostics << "zorvane: no audio (" << error << "); playing on without sound\n";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    diagnostics << "zorvane: no audio (" << SDL_GetError() << "); playing on without sound\n";
    return false;
  }
  // No format changes allowed: SDL converts for the device, and the raw
  // clips stay valid as made.
  if (mixer_->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kDeviceBufferFrames, nullptr, 0) != 0) {
    diagnostics << "zorvane: no audio device (" << SDL_GetError() << "); playing on without sound\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_->AllocateChannels(kChannels);
  mixer_->ReserveChannels(kMusicChannels);
  for (Clip& clip : clips_) {
    // A failure here is not fatal: the chunk stays null and Ready tries again when the effect is
    // played.
    if (!clip.music) MakeChunk(clip);
  }
  return true;
}

bool SdlAudioOutput::MakeChunk(Clip& clip) {
  if (make_ != nullptr) clip.samples = make_(clip.name);
  if (clip.samples.empty()) return false;
  // The mixer plays straight from this buffer without copying it, so the samples must stay in
  // place. The length is in bytes: one second of stereo is 88200 samples, or 176400 bytes.
  clip.chunk = mixer_->QuickLoadRaw(reinterpret_cast<Uint8*>(clip.samples.data()),
                                    static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
  return clip.chunk != nullptr;
}

SdlAudioOutput::Clip* SdlAudioOutput::Find(std::string_view name) {
  for (Clip& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

SdlAudioOutput::Clip* SdlAudioOutput::Ready(std::string_view name) {
  Clip* clip = Find(name);
  if (clip != nullptr && clip->chunk == nullptr && !MakeChunk(*clip)) return nullptr;
  return clip;
}

VoiceId SdlAudioOutput::NewVoice() {
  const VoiceId voice = nextVoice_++;
  // When the counter wraps round, the value that means no voice is skipped.
  if (nextVoice_ == kNoVoice) nextVoice_ = 1;
  return voice;
}

// Takes a slot without making the clip, so a loop with no samples is found out only when the
// device opens.
VoiceId SdlAudioOutput::Wait(std::string_view name, AudioGroup group, float volume) {
  Clip* clip = Find(name);
  const int channel = clip != nullptr ? FreeChannel(group) : -1;
  if (channel < 0) return kNoVoice;
  const VoiceId voice = NewVoice();
  channels_[static_cast<std::size_t>(channel)] = {voice, group, ClampVolume(volume), clip};
  return voice;
}

VoiceId SdlAudioOutput::PlayOnce(std::string_view clip, AudioGroup group, float volume) {
  return Start(clip, group, volume, false);
}

VoiceId SdlAudioOutput::PlayLoop(std::string_view clip, AudioGroup group, float volume) {
  return Start(clip, group, volume, true);
}

VoiceId SdlAudioOutput::Start(std::string_view name, AudioGroup group, float volume, bool loop) {
  if (!open_) {
    // Effects would be stale by the time the device opens; loops are not.
    return loop && !tried_ ? Wait(name, group, volume) : kNoVoice;
  }
  Clip* clip = Ready(name);
  // When the group's channels are all busy the new sound is dropped; nothing already playing is
  // cut off.
  const int channel = clip != nullptr ? FreeChannel(group) : -1;
  if (channel < 0) return kNoVoice;
  const VoiceId voice = NewVoice();
  channels_[static_cast<std::size_t>(channel)] = {voice, group, ClampVolume(volume), nullptr};
  // Before the start, so the first samples already play at the right level.
  ApplyVolume(channel);
  // A loop count of -1 repeats endlessly and 0 plays once; the last -1 sets no time limit.
  if (mixer_->PlayChannelTimed(channel, clip->chunk, loop ? -1 : 0, -1) < 0) {
    channels_[static_cast<std::size_t>(channel)].voice = kNoVoice;
    return kNoVoice;
  }
  return voice;
}

int SdlAudioOutput::FreeChannel(AudioGroup group) const {
  const bool music = group == AudioGroup::kMusic;
  // Music searches channels 0 and 1, sounds 2 to 15.
  const int first = music ? 0 : kMusicChannels;
  const int last = music ? kMusicChannels : kChannels;
  for (int channel = first; channel < last; ++channel) {
    // An effect that ends by itself leaves its voice in the table, so with the device open only
    // the mixer knows whether a channel is free.
    const bool busy = open_ ? mixer_->Playing(channel) != 0
                            : channels_[static_cast<std::size_t>(channel)].voice != kNoVoice;
    if (!busy) return channel;
  }
  return -1;
}

int SdlAudioOutput::ChannelOf(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[static_cast<std::size_t>(channel)].voice == voice) return channel;
  }
  return -1;
}

void SdlAudioOutput::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (open_) mixer_->HaltChannel(channel);
  // Also drops a waiting loop, which then never starts.
  channels_[static_cast<std::size_t>(channel)] = {};
}

bool SdlAudioOutput::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  if (channel < 0) return false;
  return open_ ? mixer_->Playing(channel) != 0
               : channels_[static_cast<std::size_t>(channel)].waiting != nullptr;
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  // Stored even while the device is closed; a waiting loop gets it when it starts.
  channels_[static_cast<std::size_t>(channel)].volume = ClampVolume(volume);
  ApplyVolume(channel);
}

float SdlAudioOutput::DeviceVolume(VoiceId voice) const {
  if (!open_ || !IsPlaying(voice)) return 0.0f;
  // A volume of -1 asks the mixer for the level without changing it.
  return static_cast<float>(mixer_->Volume(ChannelOf(voice), -1)) / MIX_MAX_VOLUME;
}

void SdlAudioOutput::ApplyGroupGain(AudioGroup group, float gain) {
  gains_[static_cast<std::size_t>(group)] = gain;
  for (int channel = 0; channel < kChannels; ++channel) {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    if (c.voice != kNoVoice && c.group == group) ApplyVolume(channel);
  }
}

void SdlAudioOutput::ApplyVolume(int channel) {
  if (!open_) return;
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  // Volume 0.5 with gain 0.5 gives 0.25, which is 32 of the mixer's 128 steps; volume 1 with gain
  // 1.5 is held at 128.
  const float level = std::min(1.0f, c.volume * gains_[static_cast<std::size_t>(c.group)]);
  mixer_->Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace zorvane
