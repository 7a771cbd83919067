#pragma once
// Plays a MusicScore into a looping SynthBuffer: the drums, the bass line,
// the held chords or the arpeggio, and the melody on top. Deterministic: the
// same score always gives the same sound.
#include <ostream>
#include <string_view>

#include "platform/audio/MusicScore.h"
#include "platform/audio/SynthBuffer.h"

namespace zorvane {

class MusicSynth {
 public:
  MusicSynth() = delete;

  // Seconds the score's bars last, the length of one loop.
  // Seconds the score's bars last, the length of one loop; not above 0 when
  // the chord text has no playable bar.
  static double LoopSeconds(const MusicScore& score);
  // A score is content data: one that Fault refuses renders as a silent
  // loop of kSilentLoopSeconds and says why in one diagnostics line, so a
  // bad score never stops the game.
  static SynthBuffer Render(const MusicScore& score, std::ostream& diagnostics);
  static constexpr double kSilentLoopSeconds = 2.0;

  // What makes the score unplayable (a chord text of no bars or with a
  // token that is no degree, a note or drum text with a token of none of
  // the kinds MusicScore describes, a tempo that is not above 0); empty
  // when it plays.
  static std::string_view Fault(const MusicScore& score);

  // The steps a note or drum text holds ("|" does not count); -1 when one
  // of its tokens is none of the kinds MusicScore describes.
  static int CountSteps(std::string_view text);
  // The bars of the chord text; -1 when a chord is not a degree 1..7 (with
  // its octave marks: "7," is the seventh an octave down).
  static int CountBars(std::string_view chords);
};

}  // namespace zorvane
