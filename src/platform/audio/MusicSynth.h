#pragma once
// Plays a MusicScore into a looping SynthBuffer: the drums, the bass line,
// the held chords or the arpeggio, and the melody on top. Deterministic: the
// same score always gives the same sound.
#include <string_view>

#include "platform/audio/MusicScore.h"
#include "platform/audio/SynthBuffer.h"

namespace zorvane {

class MusicSynth {
 public:
  MusicSynth() = delete;

  // Seconds the score's bars last, the length of one loop.
  static double LoopSeconds(const MusicScore& score);
  static SynthBuffer Render(const MusicScore& score);

  // The steps a note or drum text holds ("|" does not count); -1 when one
  // of its tokens is none of the kinds MusicScore describes.
  static int CountSteps(std::string_view text);
  // The bars of the chord text; -1 when a chord is not a degree 1..7.
  static int CountBars(std::string_view chords);
};

}  // namespace zorvane
