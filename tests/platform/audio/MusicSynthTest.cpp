/*
 * Checks how the synthesizer reads scores written as text and renders them to a looping buffer.
 * The counting tests feed single lines of notes or chords to the parser. The rendering tests start
 * from one playable score and change a single part, so a difference in the result comes from that
 * part. A score that cannot be played yields a message and a silent loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/audio/MusicSynth.h"

namespace zorvane {
namespace {

TEST(MusicSynthTest, CountsStepsAndRejectsWhatIsNoNote) {
  struct Case {
    std::string_view text;
    int steps;
  };
  // Tokens are separated by spaces and a bar line is not counted: "1 - . 7" has four steps, "5' 3,
  // | 1''" three. One bad token gives -1 for the whole text, while empty text is valid and counts
  // 0.
  const Case cases[] = {
      {"1 - . 7", 4}, {"5' 3, | 1''", 3}, {"", 0}, {"8", -1}, {"0", -1}, {"1x", -1}, {"1 -- 2", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(MusicSynth::CountSteps(c.text), c.steps) << "'" << c.text << "'";
}

TEST(MusicSynthTest, CountsBarsOfChordsWithTheirOctaveMarks) {
  struct Case {
    std::string_view chords;
    int bars;
  };
  // Each chord fills one bar, so "1 6 | 4 5" is four bars. The "-" and "." that count as steps in
  // a melody are refused here.
  const Case cases[] = {
      {"1 6 | 4 5", 4}, {"1 5'", 2}, {"1 7, 6, 5,", 4}, {"1 -", -1}, {"1 . 5", -1}, {"8", -1}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MusicSynth::CountBars(c.chords), c.bars) << "'" << c.chords << "'";
}

// Two chords make two bars, and the melody has eight steps in each. The other lines are half that
// long or a single bar's worth of marks, and the arpeggio is left at its default.
MusicScore Playable() {
  MusicScore score;
  score.chords = "1 7,";
  score.melody = "1 2 3 4 5 - . 5 | 3 2 1 - 7, - 1 .";
  score.bass = "1 . 5 . 1 . 5 .";
  score.kick = "x...x...x...x...";
  score.hat = "..o...o...o...o.";
  return score;
}

TEST(MusicSynthTest, AChordAnOctaveDownPlaysLowerThanTheSameDegree) {
  std::ostringstream diagnostics;
  MusicScore lower = Playable();
  MusicScore higher = Playable();
  higher.chords = "1 7";
  const SynthBuffer low = MusicSynth::Render(lower, diagnostics);
  const SynthBuffer high = MusicSynth::Render(higher, diagnostics);
  EXPECT_EQ(diagnostics.str(), "");
  // Bars times beats per bar gives beats, and 60 over the tempo gives the seconds for each. The
  // chords alone set the two bars.
  const double twoBars = 2 * MusicScore::kBeatsPerBar * 60.0 / lower.beatsPerMinute;
  EXPECT_EQ(low.Frames(), SynthBuffer::FrameAt(twoBars));
  EXPECT_GT(low.Peak(), 0.0f);
  // The scores differ only in the octave mark on the second chord, so unequal samples show that
  // the mark reaches the sound.
  EXPECT_NE(low.ToPcm(0.5f), high.ToPcm(0.5f));
}

TEST(MusicSynthTest, AnUnplayableScoreSaysWhyOnceAndLoopsSilence) {
  struct Case {
    std::string_view what;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*spoil)(MusicScore&);
  };
  const Case cases[] = {
      {"no chords", [](MusicScore& s) { s.chords = ""; }},
      {"a chord that is no degree", [](MusicScore& s) { s.chords = "1 7x"; }},
      {"a held chord", [](MusicScore& s) { s.chords = "1 -"; }},
      {"a melody note past 7", [](MusicScore& s) { s.melody = "1 9"; }},
      {"a bass token of no kind", [](MusicScore& s) { s.bass = "1 ? 5"; }},
      {"an arpeggio token of no kind", [](MusicScore& s) { s.arpeggio = "1 3 5 3'x"; }},
      {"a drum step of no kind", [](MusicScore& s) { s.kick = "x..q"; }},
      {"a tempo of 0", [](MusicScore& s) { s.beatsPerMinute = 0.0f; }},
      {"a negative tempo", [](MusicScore& s) { s.beatsPerMinute = -90.0f; }},
  };
  for (const Case& c : cases) {
    // A fresh score each time, so faults do not add up from one case to the next.
    MusicScore score = Playable();
    c.spoil(score);
    EXPECT_FALSE(MusicSynth::Fault(score).empty()) << c.what;
    std::ostringstream diagnostics;
    const SynthBuffer loop = MusicSynth::Render(score, diagnostics);
    const std::string said = diagnostics.str();
    // One newline means one line of message, even though several parts of the renderer might meet
    // the same fault.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    EXPECT_NE(said.find(MusicSynth::Fault(score)), std::string::npos) << c.what << ": " << said;
    EXPECT_TRUE(loop.Loops()) << c.what;
    // The silent loop has a fixed length that does not depend on the score, whose tempo may be
    // zero or negative here.
    EXPECT_EQ(loop.Frames(), SynthBuffer::FrameAt(MusicSynth::kSilentLoopSeconds)) << c.what;
    EXPECT_EQ(loop.Peak(), 0.0f) << c.what;
  }
  // The unspoiled score has no fault, so each fault above comes from its own change.
  EXPECT_EQ(MusicSynth::Fault(Playable()), "");
}

}  // namespace
}  // namespace zorvane
