/*
 * Turns a clip name or number into 16-bit samples. An effect is a small function that adds Tones
 * to a SynthBuffer; the kEffects table gives its buffer length and peak level. A music clip is a
 * score from MusicScores or ThemeScores, rendered by MusicSynth. Both tables are matched to the
 * clip name lists by position alone, so their order must follow those lists. Nothing is cached
 * here: each call to Effect, Music or Make synthesizes the clip again, and only the scores
 * themselves are kept.
 */
#include "sound/SoundSynth.h"

#include <initializer_list>
#include <iostream>
#include <utility>

#include "platform/audio/MusicSynth.h"
#include "platform/audio/SynthBuffer.h"
#include "sound/MusicScores.h"
#include "sound/ThemeScores.h"

namespace zorvane {
namespace {

// Note frequencies, Hz.
constexpr float kG4 = 392.0f;
constexpr float kC5 = 523.25f;
constexpr float kEb5 = 622.25f;
constexpr float kE5 = 659.25f;
constexpr float kG5 = 783.99f;
constexpr float kB5 = 987.77f;
constexpr float kC6 = 1046.5f;
constexpr float kE6 = 1318.51f;
constexpr float kG6 = 1567.98f;

// A bell's first overtone lies well off the harmonic series.
constexpr float kBellOvertone = 2.76f;

// Sets just the fields passed in; duty, lowpass, endFrequency and vibratoDepth keep Tone's
// defaults until the caller changes them on the returned copy.
Tone Note(double start, double length, float frequency, Wave wave, Envelope envelope, float gain) {
  Tone tone;
  tone.start = start;
  tone.length = length;
  tone.frequency = frequency;
  tone.wave = wave;
  tone.envelope = envelope;
  tone.gain = gain;
  return tone;
}

// A Note whose pitch moves from one frequency to the other, by way of endFrequency.
Tone Sweep(double start, double length, float from, float to, Wave wave, Envelope envelope, float gain) {
  Tone tone = Note(start, length, from, wave, envelope, gain);
  tone.endFrequency = to;
  return tone;
}

// A quick rising chirp, round with a little edge.
void Jump(SynthBuffer& out) {
  const Envelope env{0.002f, 0.08f, 0.35f, 0.05f};
  out.Add(Sweep(0.0, 0.12, 320.0f, 760.0f, Wave::kTriangle, env, 0.8f));
  // The same sweep and envelope as the triangle, so the two layers fuse into one sound; the low
  // gain and the lowpass keep the square from dominating.
  Tone edge = Sweep(0.0, 0.12, 320.0f, 760.0f, Wave::kSquare, env, 0.2f);
  edge.lowpass = 3000.0f;
  out.Add(edge);
}

// Two chirps, each higher than the ground jump's.
void DoubleJump(SynthBuffer& out) {
  const Envelope env{0.002f, 0.05f, 0.4f, 0.03f};
  // The second chirp starts at 0.07 s, just as the first reaches its full length, so they join
  // without a gap. Each rises an octave: 520 to 1040 Hz, then 780 to 1560 Hz.
  for (const auto& [start, from] : {std::pair{0.0, 520.0f}, std::pair{0.07, 780.0f}}) {
    out.Add(Sweep(start, 0.07, from, from * 2.0f, Wave::kTriangle, env, 0.7f));
    Tone edge = Sweep(start, 0.07, from, from * 2.0f, Wave::kSquare, env, 0.2f);
    edge.duty = 0.25f;
    edge.lowpass = 5000.0f;
    out.Add(edge);
  }
}

// A short two-note blip a fifth apart.
void Switch(SynthBuffer& out) {
  const Envelope env{0.001f, 0.03f, 0.5f, 0.02f};
  // 1567.98 / 1046.5 is about 1.5, a fifth. The second blip enters at 0.045 s, while the first,
  // 0.035 s long with a 0.02 s release, is still fading.
  for (const auto& [start, pitch] : {std::pair{0.0, kC6}, std::pair{0.045, kG6}}) {
    Tone blip = Note(start, 0.035, pitch, Wave::kSquare, env, 0.35f);
    blip.lowpass = 6000.0f;
    out.Add(blip);
    out.Add(Note(start, 0.035, pitch, Wave::kSine, env, 0.4f));
  }
}

// A falling growl over a crash of noise and a low thump.
void Death(SynthBuffer& out) {
  Tone growl = Sweep(0.0, 0.55, 440.0f, 55.0f, Wave::kSaw, {0.003f, 0.3f, 0.5f, 0.15f}, 0.6f);
  growl.lowpass = 2500.0f;
  out.Add(growl);
  Tone crash = Note(0.0, 0.25, 0.0f, Wave::kNoise, {0.001f, 0.1f, 0.0f, 0.1f}, 0.5f);
  crash.lowpass = 3000.0f;
  out.Add(crash);
  out.Add(Sweep(0.0, 0.2, 120.0f, 40.0f, Wave::kSine, {0.002f, 0.12f, 0.0f, 0.05f}, 0.8f));
}

// A bell dyad and then its octave: rounder and lower than the coin.
void Gate(SynthBuffer& out) {
  const Envelope bell{0.001f, 0.22f, 0.0f, 0.1f};
  // Two entries share start 0.0 and sound together as the dyad; the octave follows 0.09 s later.
  for (const auto& [start, pitch] : {std::pair{0.0, kC5}, std::pair{0.0, kG5}, std::pair{0.09, kC6}}) {
    out.Add(Note(start, 0.3, pitch, Wave::kSine, bell, 0.45f));
    // The overtone of C5 lies at 523.25 * 2.76, about 1444 Hz. It is a third as long as its
    // fundamental and much quieter, so it colours the strike and leaves the ring pure.
    out.Add(Note(start, 0.1, pitch * kBellOvertone, Wave::kSine, {0.001f, 0.05f, 0.0f, 0.04f}, 0.12f));
  }
}

// The bright two-step pick-up chime: a short note, then a ringing fourth up.
void Coin(SynthBuffer& out) {
  Tone first = Note(0.0, 0.06, kB5, Wave::kSquare, {0.001f, 0.1f, 0.8f, 0.01f}, 0.4f);
  first.lowpass = 7000.0f;
  out.Add(first);
  // Enters 0.005 s after the first note's length is over, within its 0.01 s release, so the step
  // sounds joined.
  Tone second = Note(0.065, 0.18, kE6, Wave::kSquare, {0.001f, 0.12f, 0.3f, 0.08f}, 0.4f);
  second.lowpass = 7000.0f;
  out.Add(second);
}

// A major arpeggio climbing to a held, shimmering top note.
void PowerUpOn(SynthBuffer& out) {
  const float notes[] = {kC5, kE5, kG5, kC6, kE6};
  const Envelope env{0.002f, 0.08f, 0.6f, 0.04f};
  double at = 0.0;
  for (float pitch : notes) {
    // Exact float comparison works because the array holds the very same constant. The held note
    // is picked by pitch, not position: a changed last note needs this test changed too.
    const bool top = pitch == kE6;
    Tone tone = Note(at, top ? 0.2 : 0.055, pitch, Wave::kTriangle, env, 0.6f);
    if (top) tone.vibratoDepth = 0.01f;
    out.Add(tone);
    // Copied after the vibrato is set, so on the top note both layers waver together.
    Tone edge = tone;
    edge.wave = Wave::kSquare;
    edge.gain = 0.15f;
    edge.lowpass = 6000.0f;
    out.Add(edge);
    // The fifth note starts at 4 * 0.06 = 0.24 s and ends, with its 0.04 s release, at 0.48 s,
    // inside the 0.54 s given in kEffects. More notes or a wider step need a longer buffer there.
    at += 0.06;
  }
}

// A minor arpeggio sinking, each step bending down, duller than "on".
void PowerUpOff(SynthBuffer& out) {
  const float notes[] = {kG5, kEb5, kC5, kG4};
  double at = 0.0;
  for (float pitch : notes) {
    const bool last = pitch == kG4;
    // A factor of 0.94 is slightly more than a semitone down: 783.99 Hz bends to about 737 Hz. The
    // last note is also held and released longer, to let the figure die away.
    Tone tone = Sweep(at, last ? 0.18 : 0.07, pitch, pitch * 0.94f, Wave::kSaw,
                      {0.003f, 0.1f, 0.5f, last ? 0.12f : 0.03f}, 0.5f);
    tone.lowpass = 1800.0f;
    out.Add(tone);
    at += 0.08;
  }
}

using EffectMaker = void (*)(SynthBuffer&);

// One effect: the buffer length in seconds, the function that fills it, and the level of its
// loudest sample. The length must cover the last start, length and release together; for Coin that
// is 0.065 + 0.18 + 0.08 = 0.325 s, under its 0.34. An entry left out of the table would still
// compile, with a null make.
struct EffectRecipe {
  double seconds;
  EffectMaker make;
  float peak;
};

// In sound-number order; each lasts a little past its last release.
constexpr std::array<EffectRecipe, SoundSynth::kEffectClips.size()> kEffects{{
    {0.18, Jump, SoundSynth::kQuietEffectPeak},
    {0.18, DoubleJump, SoundSynth::kQuietEffectPeak},
    {0.11, Switch, SoundSynth::kQuietEffectPeak},
    {0.72, Death, SoundSynth::kEffectPeak},
    {0.5, Gate, SoundSynth::kEffectPeak},
    {0.34, Coin, SoundSynth::kQuietEffectPeak},
    {0.54, PowerUpOn, SoundSynth::kEffectPeak},
    {0.56, PowerUpOff, SoundSynth::kQuietEffectPeak},
}};

using ScoreOf = const MusicScore& (*)();
// In kMusicClips order.
constexpr std::array<ScoreOf, SoundSynth::kMusicClips.size()> kScores{
    MusicScores::Menu,    MusicScores::Track,    MusicScores::TrackArpeggio, ThemeScores::Desert,
    ThemeScores::Glacier, ThemeScores::NeonCity, ThemeScores::Cavern,        ThemeScores::Volcano};

// Does not check track; Music does so before calling.
const MusicScore& Score(std::size_t track) { return kScores[track](); }

}  // namespace

// Effects are searched first, so a name present in both lists would give the effect. The position
// found is also the index into the recipe or score table.
std::vector<std::int16_t> SoundSynth::Make(std::string_view clip) {
  for (std::size_t i = 0; i < kEffectClips.size(); ++i) {
    if (kEffectClips[i] == clip) return Effect(i);
  }
  for (std::size_t i = 0; i < kMusicClips.size(); ++i) {
    if (kMusicClips[i] == clip) return Music(i);
  }
  return {};
}

std::vector<std::int16_t> SoundSynth::Effect(std::size_t soundNumber) {
  if (soundNumber >= kEffects.size()) return {};
  SynthBuffer out(kEffects[soundNumber].seconds, false);
  kEffects[soundNumber].make(out);
  // Scaling comes last, over the finished mix: the gains inside an effect only balance its layers,
  // and the peak alone sets how loud the clip is.
  return out.ToPcm(kEffects[soundNumber].peak);
}

std::vector<std::int16_t> SoundSynth::Music(std::size_t track) {
  // kScores is declared with the size of kMusicClips, so this bound covers it too.
  if (track >= kMusicClips.size()) return {};
  return MusicSynth::Render(Score(track), std::cerr).ToPcm(kMusicPeak);
}

// Synthesizes every clip on the spot, which costs far more than Bank. Only music is marked as
// looping.
std::vector<SynthClip> SoundSynth::All() {
  std::vector<SynthClip> clips;
  clips.reserve(kEffectClips.size() + kMusicClips.size());
  for (std::size_t i = 0; i < kEffectClips.size(); ++i) clips.push_back({kEffectClips[i], Effect(i), false});
  for (std::size_t i = 0; i < kMusicClips.size(); ++i) clips.push_back({kMusicClips[i], Music(i), true});
  return clips;
}

ClipBank SoundSynth::Bank() {
  ClipBank bank;
  bank.effects.assign(kEffectClips.begin(), kEffectClips.end());
  bank.music.assign(kMusicClips.begin(), kMusicClips.end());
  // The bank gets names and this function, not samples; a clip is made when the bank's user calls
  // make with one of those names.
  bank.make = &SoundSynth::Make;
  return bank;
}

}  // namespace zorvane
