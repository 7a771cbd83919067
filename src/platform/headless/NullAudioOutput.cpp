/*
 * Simulates voices without sound. Each start takes a slot in voices_ and a fresh id, and stopping
 * or finishing the voice frees the slot for the next start. Separately, Record appends to a log of
 * requests, which can be switched off without affecting the slots.
 */
#include "platform/headless/NullAudioOutput.h"

#include <algorithm>

namespace zorvane {
namespace {
constexpr std::size_t kReservedRequests = 256;
constexpr std::size_t kReservedVoices = 64;
}  // namespace

NullAudioOutput::NullAudioOutput() {
  requests_.reserve(kReservedRequests);
  voices_.reserve(kReservedVoices);
}

VoiceId NullAudioOutput::PlayOnce(std::string_view clip, AudioGroup group, float volume) {
  return Start(AudioRequest::Kind::kPlayOnce, clip, group, volume);
}

VoiceId NullAudioOutput::PlayLoop(std::string_view clip, AudioGroup group, float volume) {
  return Start(AudioRequest::Kind::kPlayLoop, clip, group, volume);
}

VoiceId NullAudioOutput::Start(AudioRequest::Kind kind, std::string_view clip, AudioGroup group,
                               float volume) {
  const VoiceId id = nextVoice_++;
  // Should the counter come round to kNoVoice, it is skipped: a voice with that id would look like
  // a free slot.
  if (nextVoice_ == kNoVoice) nextVoice_ = 1;
  // Free slots carry kNoVoice, so searching for it yields the first one. With voices 1, 2 and 3
  // started and 2 stopped, the next start puts voice 4 in the second slot.
  Voice* slot = Find(kNoVoice);
  if (slot == nullptr) slot = &voices_.emplace_back();
  slot->id = id;
  slot->clip.assign(clip);
  slot->group = group;
  slot->loop = kind == AudioRequest::Kind::kPlayLoop;
  Record(kind, clip, group, volume, id);
  return id;
}

void NullAudioOutput::Stop(VoiceId voice) {
  // kNoVoice is ruled out first, because Find would answer it with a free slot.
  Voice* v = voice == kNoVoice ? nullptr : Find(voice);
  if (v == nullptr) return;
  Record(AudioRequest::Kind::kStop, v->clip, v->group, 0.0f, voice);
  v->id = kNoVoice;
}

bool NullAudioOutput::IsPlaying(VoiceId voice) const { return voice != kNoVoice && Find(voice) != nullptr; }

void NullAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (voice == kNoVoice) return;
  if (const Voice* v = Find(voice)) Record(AudioRequest::Kind::kVolume, v->clip, v->group, volume, voice);
}

// Counts from the request log, so starts made before ClearRequests or while recording is off are
// missing; IsLooping and PlayingVoices read the slots instead.
std::size_t NullAudioOutput::PlayCount(std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(requests_.begin(), requests_.end(), [&](const AudioRequest& r) {
        return r.clip == clip &&
               (r.kind == AudioRequest::Kind::kPlayOnce || r.kind == AudioRequest::Kind::kPlayLoop);
      }));
}

bool NullAudioOutput::IsLooping(std::string_view clip) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.id != kNoVoice && v.loop && v.clip == clip; });
}

std::size_t NullAudioOutput::PlayingVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != kNoVoice; }));
}

// Records no kStop, so the log tells clips that played out from those stopped by a call.
void NullAudioOutput::FinishOneShots() {
  for (Voice& v : voices_) {
    if (!v.loop) v.id = kNoVoice;
  }
}

void NullAudioOutput::ApplyGroupGain(AudioGroup group, float gain) {
  gains_[static_cast<std::size_t>(group)] = gain;
  Record(AudioRequest::Kind::kGroupGain, {}, group, gain, kNoVoice);
}

void NullAudioOutput::Record(AudioRequest::Kind kind, std::string_view clip, AudioGroup group, float value,
                             VoiceId voice) {
  if (recording_) requests_.push_back({kind, std::string(clip), group, value, voice});
}

NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) {
  for (Voice& v : voices_) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

const NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) const {
  return const_cast<NullAudioOutput*>(this)->Find(voice);
}

}  // namespace zorvane
