/*
 * Builds three pieces of music as plain data; no sound is rendered here. Each Make function fills
 * a MusicScore with tempo, tonic, scale, text patterns and voices, and leaves the fields it does
 * not name at their defaults. The matching accessor keeps that score in a function-local static,
 * so it is built at the first call and shared, read-only, by later ones. SoundSynth reaches the
 * accessors through its kScores table and hands the scores to MusicSynth.
 */
#include "sound/MusicScores.h"

namespace zorvane {
namespace {

// Semitones above the tonic for scale degrees 1 to 7. With tonic F4 = 65, degree 5 is 65 + 7 = 72,
// the C above.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

// Tonics are MIDI note numbers, where middle C is 60.
constexpr int kF4 = 65;
constexpr int kA3 = 57;
constexpr int kE3 = 52;

MusicScore MakeMenu() {
  MusicScore s;
  s.beatsPerMinute = 92.0f;
  s.tonic = kF4;
  s.scale = kMajor;
  s.chords = "1 6 4 5 | 1 6 2 5";
  // Eight groups of eight symbols, one group for each of the eight chords above; keep both counts
  // in step when editing.
  s.melody =
      "5 - 3 - 1 - 3 5 | 6 - 5 - 3 - - . | 4 - 6 - 1' - 6 4 | 5 - - - 2 - 7, - | "
      "3 - 5 - 1' - 2' 1' | 7 - 6 - 3 - 1 . | 2 - 4 - 6 - 5 4 | 2 - 7, - 5, - 7, -";
  s.bass = "1 - - - 5 - - -";
  s.kick = "x . . . . . . . x . . . . . . .";
  s.snare = ". . . . . . . . . . . . o . . .";
  s.hat = ". . o . . . o . . . o . . . o .";
  // Voices are filled by position, so the values must stay in the order the voice type declares
  // its fields.
  s.lead = {Wave::kTriangle, 0.5f, {0.02f, 0.3f, 0.6f, 0.15f}, 0.32f, -0.1f, 4000.0f, 0.004f, 0};
  s.bassVoice = {Wave::kTriangle, 0.5f, {0.005f, 0.4f, 0.5f, 0.08f}, 0.4f, 0.0f, 900.0f, 0.0f, -2};
  s.padVoice = {Wave::kTriangle, 0.5f, {0.25f, 1.0f, 0.7f, 0.4f}, 0.09f, 0.0f, 1800.0f, 0.0f, -1};
  return s;
}

MusicScore MakeTrack() {
  MusicScore s;
  s.beatsPerMinute = 128.0f;
  s.tonic = kA3;
  s.scale = kMinor;
  s.chords = "1 6 3 7 | 1 6 4 5";
  s.melody =
      "1' . 7 1' . 5 3 5 | 6 . 5 6 . 1' 7 6 | 5 . 3 5 . 7 5 3 | 7 - - 4 2' - 1' 7 | "
      "1' . 7 1' . 5 3 5 | 6 . 5 6 . 1' 3' 2' | 1' - 6 4 - 6 1' 3' | 2' - 7 5 - 5 7 -";
  s.bass = "1 1 1' 1 1 1 1' 1";
  // Sixteen steps with a hit on each fourth, one per beat: at 128 beats a minute a step lasts 60 /
  // 128 / 4, about 0.117 s.
  s.kick = "x . . . x . . . x . . . x . . .";
  s.snare = ". . . . x . . . . . . . x . . .";
  s.hat = "o . x . o . x . o . x . o . x .";
  s.lead = {Wave::kSquare, 0.25f, {0.005f, 0.15f, 0.55f, 0.06f}, 0.18f, 0.1f, 5000.0f, 0.003f, 1};
  s.bassVoice = {Wave::kSaw, 0.5f, {0.003f, 0.12f, 0.4f, 0.03f}, 0.3f, 0.0f, 800.0f, 0.0f, -1};
  s.padVoice = {Wave::kSaw, 0.5f, {0.05f, 0.8f, 0.7f, 0.2f}, 0.05f, 0.0f, 1500.0f, 0.0f, 0};
  return s;
}

MusicScore MakeTrackArpeggio() {
  MusicScore s;
  s.beatsPerMinute = 140.0f;
  s.tonic = kE3;
  s.scale = kMinor;
  s.chords = "1 7 6 7 | 1 7 6 5";
  s.melody =
      "5 - - - - - 3 - | 4 - - - 2 - 7, - | 3 - - - 1 - 6, - | 2 - - - 4 - 5 - | "
      "1' - - - 7 - 5 - | 6 - - - 4 - 2 - | 3 - - - 5 - 6 - | 5 - - - 7 - 2' -";
  s.bass = "1 - - 1 - - 5 -";
  s.arpeggio = "1 3 5 1' 5 3 1 3 5 1' 3' 1' 5 3 5 3";
  // The pad is off and its voice stays unset; the arpeggio row, which the other two scores leave
  // alone, fills the middle instead.
  s.pad = false;
  s.kick = "x . . x . . x . . . x . . . . .";
  s.snare = ". . . . x . . . . . . . x . . o";
  s.hat = "o o x o o o x o o o x o o o x o";
  s.lead = {Wave::kTriangle, 0.5f, {0.01f, 0.5f, 0.7f, 0.2f}, 0.28f, -0.2f, 3500.0f, 0.005f, 1};
  s.bassVoice = {Wave::kSaw, 0.5f, {0.004f, 0.2f, 0.5f, 0.05f}, 0.3f, 0.0f, 600.0f, 0.0f, -1};
  s.arpeggioVoice = {Wave::kSquare, 0.5f, {0.002f, 0.06f, 0.3f, 0.03f}, 0.1f, 0.35f, 3000.0f, 0.0f, 1};
  return s;
}

}  // namespace

const MusicScore& MusicScores::Menu() {
  // Initialization of a local static is thread-safe and happens once; the reference stays good
  // until the program's statics are destroyed.
  static const MusicScore score = MakeMenu();
  return score;
}

const MusicScore& MusicScores::Track() {
  static const MusicScore score = MakeTrack();
  return score;
}

const MusicScore& MusicScores::TrackArpeggio() {
  static const MusicScore score = MakeTrackArpeggio();
  return score;
}

}  // namespace zorvane
