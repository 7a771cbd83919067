#pragma once
// The game's sounds, synthesized at start-up instead of loaded from files:
// the eight effects, named in sound-number order, and the music loops.
// Every clip is interleaved signed 16-bit stereo at SynthBuffer::kSampleRate,
// its loudest sample kEffectPeak (the run's moments: a death, a gate, a
// power-up), kQuietEffectPeak (the sounds of every second: jumps, switches,
// coins) or kMusicPeak of full scale, so that a moment over a coin over the
// music stays below full scale and the music sits under the effects. Pure C++, no device needed:
// the tones and scores are played by the platform's synthesizer
// (SynthBuffer, MusicSynth), and Bank() hands the clips to an audio output.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/MusicIds.h"
#include "game/SoundIds.h"
#include "platform/audio/ClipBank.h"

namespace zorvane {

struct SynthClip {
  std::string_view name;
  std::vector<std::int16_t> samples;
  bool loops = false;  // music, made to repeat without a seam
};

class SoundSynth {
 public:
  SoundSynth() = delete;

  static constexpr float kEffectPeak = 0.55f;
  static constexpr float kQuietEffectPeak = 0.36f;
  static constexpr float kMusicPeak = 0.3f;

  // Sound number n plays kEffectClips[n] (the game's table, SoundId).
  static constexpr const std::array<std::string_view, SoundId::kCount>& kEffectClips = SoundId::kClips;
  // The game's music clips (MusicId).
  static constexpr const std::array<std::string_view, MusicId::kClips.size()>& kMusicClips = MusicId::kClips;

  // The clip of that name; empty for a name neither list holds.
  static std::vector<std::int16_t> Make(std::string_view clip);
  // Empty for a number out of range.
  static std::vector<std::int16_t> Effect(std::size_t soundNumber);
  static std::vector<std::int16_t> Music(std::size_t track);
  // Every clip, the effects first.
  static std::vector<SynthClip> All();
  // Every clip by name, for an audio output to make when it needs them.
  static ClipBank Bank();
};

}  // namespace zorvane
