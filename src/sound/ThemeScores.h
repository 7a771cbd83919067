#pragma once
// The music loops of the track themes after the first, one each; the first
// theme plays MusicScores' two track loops. A theme names its clip in its
// builder (TrackTheme::music) and SoundSynth renders it from here.
#include "platform/audio/MusicScore.h"

namespace zorvane {

class ThemeScores {
 public:
  ThemeScores() = delete;

  // D Phrygian dominant, 108 beats a minute: a plucked lead over a
  // swaying bass and hand drums.
  static const MusicScore& Desert();
  // C Lydian, 96 beats a minute: bell arpeggios over a soft pad.
  static const MusicScore& Glacier();
  // F sharp minor, 118 beats a minute: octave saw bass, gated arpeggio.
  static const MusicScore& NeonCity();
  // D Dorian, 88 beats a minute: a slow echoing melody over a drone.
  static const MusicScore& Cavern();
  // C harmonic minor, 150 beats a minute: driving bass and a square lead.
  static const MusicScore& Volcano();
};

}  // namespace zorvane
