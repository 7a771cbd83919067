#pragma once
// A music loop written down as data: key, tempo, a chord per bar and the
// parts played over them. MusicSynth turns it into sound.
//
// Note texts are tokens separated by spaces, one per step ("|" between bars
// is only for the reader):
//   "1".."7"  a degree of the scale ("1" the tonic), "'" after it an octave
//             up, "," an octave down: "5'", "3,";
//   "-"       the note before goes on for this step too;
//   "."       silence.
// The melody counts degrees of the key; the bass and the arpeggio count
// from the root of the bar's chord ("1" root, "3" third, "5" fifth) and are
// repeated every bar. Drum texts are sixteen steps a bar, "x" a hit, "o" a
// soft one, "." none, repeated every bar.
#include <array>
#include <string_view>

#include "platform/audio/Tone.h"

namespace zorvane {

// How one part sounds.
struct Instrument {
  Wave wave = Wave::kTriangle;
  float duty = 0.5f;
  Envelope envelope;
  float gain = 0.3f;
  float pan = 0.0f;
  float lowpass = 0.0f;
  float vibratoDepth = 0.0f;
  int octave = 0;  // octaves above the score's tonic
};

struct MusicScore {
  static constexpr int kBeatsPerBar = 4;
  static constexpr int kEighthsPerBar = 8;
  static constexpr int kSixteenthsPerBar = 16;

  float beatsPerMinute = 120.0f;
  int tonic = 60;                                  // MIDI note number of degree 1
  std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};  // semitones above the tonic
  std::string_view chords;                         // one degree per bar; the loop is as many bars long
  std::string_view melody;                         // eighth notes, degrees of the key
  std::string_view bass;                           // eighth notes, from the chord's root, one bar
  std::string_view arpeggio;  // sixteenth notes, from the chord's root, one bar; may be empty
  bool pad = true;            // the bar's chord held under everything
  std::string_view kick;
  std::string_view snare;
  std::string_view hat;

  Instrument lead;
  Instrument bassVoice;
  Instrument arpeggioVoice;
  Instrument padVoice;
};

}  // namespace zorvane
