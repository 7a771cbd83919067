/*
 * Holds five more pieces of music as data, each with its own tempo, tonic and scale. A Make
 * function fills a MusicScore, and the accessor of the same name builds it once, at its first
 * call, and returns that same object from then on. SoundSynth lists the accessors in kScores as
 * plain function pointers, so their signature must stay as it is. Patterns name scale degrees, not
 * notes: changing a scale or tonic recolours the melody, bass and chords together.
 */
#include "sound/ThemeScores.h"

namespace zorvane {
namespace {

// Semitones above the tonic for degrees 1 to 7. The half step to degree 2 followed by the wide gap
// from 1 to 4 gives this scale its colour.
constexpr std::array<int, 7> kPhrygianDominant{0, 1, 4, 5, 7, 8, 10};
// Major with degree 4 raised from 5 to 6.
constexpr std::array<int, 7> kLydian{0, 2, 4, 6, 7, 9, 11};
// MusicScores.cpp has a table of the same name; both sit in unnamed namespaces, so they do not
// clash, and a change to one leaves the other as it was.
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
// Minor with degree 6 raised from 8 to 9.
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
// Minor with degree 7 raised from 10 to 11, a half step below the tonic.
constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

// MIDI note numbers, with middle C = 60.
constexpr int kD4 = 62;
constexpr int kC4 = 60;
constexpr int kFSharp3 = 54;
constexpr int kD3 = 50;
constexpr int kC3 = 48;

MusicScore MakeDesert() {
  MusicScore s;
  s.beatsPerMinute = 108.0f;
  s.tonic = kD4;
  s.scale = kPhrygianDominant;
  // Degrees 1 and 2 are a half step apart here, D and E flat (62 and 63), so the chord roots lean
  // on the scale's most distinctive interval.
  s.chords = "1 2 1 7 | 1 2 7 1";
  s.melody =
      "5 . 6 5 3 . 2 3 | 2 - 1 2 3 . . . | 5 . 6 5 3 2 1 2 | 1 - - - . . 7, . | "
      "1 . 2 3 5 . 3 5 | 6 - 5 6 5 3 2 . | 3 . 2 1 2 . 1 7, | 1 - - - . . . .";
  s.bass = "1 . 5, . 1 1 5, .";
  s.kick = "x . . . . . x . x . . . . . . .";
  s.snare = ". . . . o . . . . . . . o . . o";
  s.hat = ". o o . . o o . . o o . . o . o";
  s.pad = true;
  s.lead = {Wave::kTriangle, 0.5f, {0.003f, 0.12f, 0.25f, 0.08f}, 0.3f, -0.15f, 4200.0f, 0.006f, 0};
  s.bassVoice = {Wave::kTriangle, 0.5f, {0.004f, 0.2f, 0.4f, 0.06f}, 0.42f, 0.0f, 900.0f, 0.0f, -2};
  s.padVoice = {Wave::kSaw, 0.5f, {0.3f, 1.0f, 0.6f, 0.4f}, 0.04f, 0.1f, 1200.0f, 0.0f, -1};
  return s;
}

MusicScore MakeGlacier() {
  MusicScore s;
  s.beatsPerMinute = 96.0f;
  s.tonic = kC4;
  s.scale = kLydian;
  // Thanks to the raised fourth, the triad on 2 is major: offsets 2, 6 and 9, which from C are D,
  // F sharp and A.
  s.chords = "1 2 6 5 | 1 2 3 5";
  s.melody =
      "3 - - - 4 - 5 - | 6 - - - 5 - 4 - | 3 - - - 2 - 1 - | 2 - - - - - . . | "
      "3 - - - 4 - 5 - | 1' - - - 7 - 6 - | 5 - - - 4 - 2 - | 1 - - - - - . .";
  s.bass = "1 - - - - - 5 -";
  s.arpeggio = "1 5 1' 3' 1' 5 3 5 1 5 1' 3' 5' 3' 1' 5";
  s.pad = true;
  s.kick = "x . . . . . . . . . x . . . . .";
  s.snare = ". . . . . . . . o . . . . . . .";
  s.hat = ". . o . . . o . . . o . . . o .";
  s.lead = {Wave::kSine, 0.5f, {0.01f, 0.6f, 0.4f, 0.3f}, 0.32f, 0.1f, 5000.0f, 0.004f, 1};
  s.bassVoice = {Wave::kSine, 0.5f, {0.02f, 0.6f, 0.6f, 0.2f}, 0.4f, 0.0f, 700.0f, 0.0f, -2};
  s.arpeggioVoice = {Wave::kTriangle, 0.5f, {0.002f, 0.25f, 0.1f, 0.15f}, 0.12f, -0.3f, 6000.0f, 0.0f, 1};
  s.padVoice = {Wave::kTriangle, 0.5f, {0.6f, 1.5f, 0.8f, 0.6f}, 0.08f, 0.0f, 1600.0f, 0.0f, -1};
  return s;
}

MusicScore MakeNeonCity() {
  MusicScore s;
  s.beatsPerMinute = 118.0f;
  s.tonic = kFSharp3;
  s.scale = kMinor;
  s.chords = "1 6 3 7 | 1 6 7 5";
  // All groups but the last move in 3 + 3 + 2 steps, against the even beat of the kick.
  s.melody =
      "5 - - 3 - - 1 - | 3 - - 1 - - 6, - | 5 - - 6 - - 7 - | 7 - - 5 - - 2' - | "
      "1' - - 7 - - 5 - | 3 - - 5 - - 6 - | 7 - - 6 - - 5 - | 5 - - - 7, - - -";
  s.bass = "1 1' 1 1' 1 1' 1 1'";
  // One four-step figure written four times, to fill the same sixteen steps as the drum rows.
  s.arpeggio = "1 3 5 3 1 3 5 3 1 3 5 3 1 3 5 3";
  s.pad = true;
  s.kick = "x . . . x . . . x . . . x . . .";
  s.snare = ". . . . x . . . . . . . x . . .";
  s.hat = ". . x . . . x . . . x . . . x x";
  s.lead = {Wave::kSaw, 0.5f, {0.02f, 0.4f, 0.6f, 0.2f}, 0.16f, 0.0f, 2600.0f, 0.005f, 1};
  s.bassVoice = {Wave::kSaw, 0.5f, {0.003f, 0.1f, 0.5f, 0.03f}, 0.28f, 0.0f, 700.0f, 0.0f, -1};
  s.arpeggioVoice = {Wave::kSquare, 0.35f, {0.002f, 0.05f, 0.2f, 0.02f}, 0.09f, 0.3f, 3200.0f, 0.0f, 1};
  s.padVoice = {Wave::kSaw, 0.5f, {0.4f, 1.0f, 0.7f, 0.5f}, 0.05f, -0.2f, 1400.0f, 0.0f, 0};
  return s;
}

MusicScore MakeCavern() {
  MusicScore s;
  s.beatsPerMinute = 88.0f;
  s.tonic = kD3;
  s.scale = kDorian;
  // In this scale the triad on 4 is major: offsets 5, 9 and 12, or G, B and D from D's tonic. The
  // raised sixth is what makes it so.
  s.chords = "1 1 4 4 | 1 7 4 5";
  s.melody =
      "5 - - - 4 - 3 - | 1 - - - - - . . | 6 - - - 5 - 4 - | 3 - - - - - . . | "
      "5 - - - 6 - 7 - | 1' - - - 7 - 5 - | 6 - - - 4 - 3 - | 2 - - - 1 - . .";
  s.bass = "1 - - - - - - -";
  s.arpeggio = "1 . 5 . 1' . 5 . 1 . 5 . 3' . 5 .";
  s.pad = true;
  s.kick = "x . . . . . . . . . . x . . . .";
  // A full row of rests: the snare is silent in this piece, and the row keeps the sixteen steps of
  // its neighbours.
  s.snare = ". . . . . . . . . . . . . . . .";
  s.hat = ". . . . o . . . . . . . o . . .";
  s.lead = {Wave::kSquare, 0.15f, {0.03f, 0.8f, 0.5f, 0.5f}, 0.14f, -0.2f, 1800.0f, 0.008f, 1};
  s.bassVoice = {Wave::kSaw, 0.5f, {0.1f, 1.0f, 0.8f, 0.4f}, 0.3f, 0.0f, 400.0f, 0.0f, -1};
  s.arpeggioVoice = {Wave::kSine, 0.5f, {0.002f, 0.3f, 0.1f, 0.25f}, 0.1f, 0.35f, 4000.0f, 0.0f, 1};
  s.padVoice = {Wave::kTriangle, 0.5f, {0.8f, 2.0f, 0.8f, 0.8f}, 0.07f, 0.0f, 1000.0f, 0.0f, 0};
  return s;
}

MusicScore MakeVolcano() {
  MusicScore s;
  s.beatsPerMinute = 150.0f;
  s.tonic = kC3;
  s.scale = kHarmonicMinor;
  // Both halves end on 5, whose triad holds the raised seventh: offsets 7, 11 and 14, or G, B and
  // D. The B pulls back to C, which carries the end of the loop into its start.
  s.chords = "1 6 4 5 | 1 6 2 5";
  s.melody =
      "1' . 7 1' 5 . 3 5 | 6 . 5 3 5 . . . | 4 . 3 4 6 . 5 4 | 7 - - 5 7 . 2' . | "
      "3' . 2' 1' 7 . 1' 2' | 1' . 7 5 6 . . . | 4 . 6 1' 2' . 1' 7 | 1' - - - 5 . 7 .";
  s.bass = "1 1 1 1' 1 1 5 1";
  // With no pad and no arpeggio set, only the lead, bass and drums are given parts, so padVoice
  // and arpeggioVoice are left at their defaults.
  s.pad = false;
  s.kick = "x . . x x . . . x . . x x . x .";
  s.snare = ". . . . x . . . . . . . x . . x";
  s.hat = "x . x . x . x . x . x . x . x x";
  s.lead = {Wave::kSquare, 0.3f, {0.004f, 0.12f, 0.5f, 0.05f}, 0.16f, 0.1f, 4200.0f, 0.004f, 1};
  s.bassVoice = {Wave::kSaw, 0.5f, {0.002f, 0.08f, 0.5f, 0.03f}, 0.32f, 0.0f, 900.0f, 0.0f, 0};
  return s;
}

}  // namespace

const MusicScore& ThemeScores::Desert() {
  // Shared by all callers and const, so a variation has to be made on a copy.
  static const MusicScore score = MakeDesert();
  return score;
}

const MusicScore& ThemeScores::Glacier() {
  static const MusicScore score = MakeGlacier();
  return score;
}

const MusicScore& ThemeScores::NeonCity() {
  static const MusicScore score = MakeNeonCity();
  return score;
}

const MusicScore& ThemeScores::Cavern() {
  static const MusicScore score = MakeCavern();
  return score;
}

const MusicScore& ThemeScores::Volcano() {
  static const MusicScore score = MakeVolcano();
  return score;
}

}  // namespace zorvane
