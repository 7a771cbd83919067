#pragma once
// The game's three music loops: a calm one for the splash and the menu and
// two driving ones for the tracks.
#include "platform/audio/MusicScore.h"

namespace zorvane {

class MusicScores {
 public:
  MusicScores() = delete;

  // F major, 92 beats a minute: a soft melody over held chords.
  static const MusicScore& Menu();
  // A minor, 128 beats a minute: four on the floor, octave bass, pulse lead.
  static const MusicScore& Track();
  // E minor, 140 beats a minute: broken beat under a running arpeggio.
  static const MusicScore& TrackArpeggio();
};

}  // namespace zorvane
