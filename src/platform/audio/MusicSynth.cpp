/*
 * Turns the texts of a score into tones and mixes them into one looping buffer. Render first
 * checks the score with Fault, then walks the bars, laying down drums, bass, arpeggio and pad
 * relative to each bar's chord, and finally runs the melody once across the whole loop. Note texts
 * go through ForEachToken and Parse, while drum texts are read character by character. Both end in
 * a LoopMixer, which keeps the sounds it has rendered for the length of one Render call.
 */
#include "platform/audio/MusicSynth.h"

#include <cmath>
#include <cstddef>
#include <ostream>
#include <utility>
#include <vector>

namespace zorvane {
namespace {

constexpr int kDegrees = 7;
constexpr int kSemitonesPerOctave = 12;
// Notes end a little before their steps do, so repeated notes stay apart.
constexpr double kLegato = 0.92;

enum class TokenKind { kNote, kHold, kRest, kBar, kInvalid };

struct Token {
  TokenKind kind = TokenKind::kInvalid;
  int degree = 0;  // steps up the scale from degree 1, octaves included
};

// Degrees are counted from 0 here and each mark moves them by a whole scale: "5'" gives 4 + 7 = 11
// and "3," gives 2 - 7 = -5. Marks can be repeated; a different character after the digit makes
// the token invalid.
Token Parse(std::string_view text) {
  if (text == "-") return {TokenKind::kHold};
  if (text == ".") return {TokenKind::kRest};
  if (text == "|") return {TokenKind::kBar};
  if (text.empty() || text[0] < '1' || text[0] > '7') return {};
  int degree = text[0] - '1';
  for (char mark : text.substr(1)) {
    if (mark == '\'') {
      degree += kDegrees;
    } else if (mark == ',') {
      degree -= kDegrees;
    } else {
      return {};
    }
  }
  return {TokenKind::kNote, degree};
}

// Calls visit(token) for each space-separated token.
template <class Visit>
void ForEachToken(std::string_view text, Visit visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    visit(Parse(text.substr(at, end - at)));
    at = end;
  }
}

float Frequency(const MusicScore& score, int degree, int octave) {
  // Rounds down for negative degrees too, so that within stays in 0..6 and is a valid scale index.
  // Degree -1 gives octave -1 and within 6: with the default scale and a tonic of 60 that is 60 +
  // 11 - 12 = 59, the note just below the tonic.
  int octaves = degree >= 0 ? degree / kDegrees : -((-degree + kDegrees - 1) / kDegrees);
  const int within = degree - octaves * kDegrees;
  octaves += octave;
  const int midi =
      score.tonic + score.scale[static_cast<std::size_t>(within)] + kSemitonesPerOctave * octaves;
  // Equal temperament around MIDI note 69 at 440 Hz; note 81, twelve semitones higher, gives 880
  // Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / kSemitonesPerOctave);
}

// Leaves out start and pan, which are applied when the sound is mixed in. A new Tone field that
// alters the rendered samples has to be compared here, or different tones would share one sound.
bool SameSound(const Tone& a, const Tone& b) {
  return a.length == b.length && a.frequency == b.frequency && a.endFrequency == b.endFrequency &&
         a.wave == b.wave && a.duty == b.duty && a.envelope.attack == b.envelope.attack &&
         a.envelope.decay == b.envelope.decay && a.envelope.sustain == b.envelope.sustain &&
         a.envelope.release == b.envelope.release && a.gain == b.gain && a.lowpass == b.lowpass &&
         a.highpass == b.highpass && a.vibratoDepth == b.vibratoDepth && a.vibratoRate == b.vibratoRate;
}

// A loop plays the same few notes and drum hits over and over; each is
// rendered once and mixed in wherever it sounds, which makes the music
// several times faster to make.
class LoopMixer {
 public:
  explicit LoopMixer(SynthBuffer& out) : out_(out) {}

  void Add(const Tone& tone) { out_.Mix(Rendered(tone), tone.start, tone.pan); }

 private:
  // The reference points into rendered_ and can dangle once another sound is appended, so Add uses
  // it at once and does not keep it.
  const std::vector<float>& Rendered(const Tone& tone) {
    for (const auto& [known, sound] : rendered_) {
      if (SameSound(known, tone)) return sound;
    }
    return rendered_.emplace_back(tone, SynthBuffer::Render(tone)).second;
  }

  SynthBuffer& out_;
  std::vector<std::pair<Tone, std::vector<float>>> rendered_;
};

Tone NoteTone(const Instrument& voice, double start, double length, float frequency) {
  Tone tone;
  tone.start = start;
  tone.length = length;
  tone.frequency = frequency;
  tone.wave = voice.wave;
  tone.duty = voice.duty;
  tone.envelope = voice.envelope;
  tone.gain = voice.gain;
  tone.pan = voice.pan;
  tone.lowpass = voice.lowpass;
  tone.vibratoDepth = voice.vibratoDepth;
  return tone;
}

// Plays a note text from start, one step every stepSeconds, its degrees
// counted from rootDegree.
void PlayLine(LoopMixer& out, const MusicScore& score, std::string_view text, const Instrument& voice,
              double start, double stepSeconds, int rootDegree) {
  int step = 0;
  int noteStart = -1;
  int noteDegree = 0;
  // Emits the pending note, whose length is known only when the next note, a rest or the end of
  // the text arrives. A note followed by one hold lasts 2 steps, shortened by kLegato to 1.84.
  // With no note pending it does nothing.
  auto flush = [&] {
    if (noteStart < 0) return;
    const double length = (step - noteStart) * stepSeconds * kLegato;
    out.Add(NoteTone(voice, start + noteStart * stepSeconds, length,
                     Frequency(score, rootDegree + noteDegree, voice.octave)));
    noteStart = -1;
  };
  ForEachToken(text, [&](const Token& token) {
    switch (token.kind) {
      case TokenKind::kNote:
        flush();
        noteStart = step;
        noteDegree = token.degree;
        ++step;
        break;
      // The note is not touched: moving step on is what lengthens it at the next flush. A hold
      // after a rest, or at the start of the text, just passes as silence.
      case TokenKind::kHold:
        ++step;
        break;
      case TokenKind::kRest:
        flush();
        ++step;
        break;
      // Takes up no time, so the steps on both sides of a bar line stay adjacent.
      case TokenKind::kBar:
      case TokenKind::kInvalid:
        break;
    }
  });
  // The last note has nothing after it to end it, so it is emitted here.
  flush();
}

void Kick(LoopMixer& out, double at, float gain) {
  Tone body;
  body.start = at;
  body.length = 0.16;
  body.frequency = 130.0f;
  body.endFrequency = 45.0f;
  // The sustain of 0 lets the hit die away within its length instead of holding like a note.
  body.envelope = {0.002f, 0.09f, 0.0f, 0.04f};
  body.gain = 0.55f * gain;
  out.Add(body);
}

void Snare(LoopMixer& out, double at, float gain) {
  Tone rattle;
  rattle.start = at;
  rattle.length = 0.12;
  rattle.wave = Wave::kNoise;
  rattle.envelope = {0.001f, 0.05f, 0.0f, 0.04f};
  rattle.gain = 0.22f * gain;
  rattle.highpass = 900.0f;
  rattle.lowpass = 7000.0f;
  out.Add(rattle);
  // A short pitched tone under the noise gives the drum its body; both parts start together and
  // scale with the same gain.
  Tone skin;
  skin.start = at;
  skin.length = 0.06;
  skin.frequency = 200.0f;
  skin.endFrequency = 160.0f;
  skin.wave = Wave::kTriangle;
  skin.envelope = {0.001f, 0.04f, 0.0f, 0.03f};
  skin.gain = 0.18f * gain;
  out.Add(skin);
}

void Hat(LoopMixer& out, double at, float gain) {
  Tone hat;
  hat.start = at;
  hat.length = 0.03;
  hat.wave = Wave::kNoise;
  hat.envelope = {0.001f, 0.015f, 0.0f, 0.02f};
  hat.gain = 0.09f * gain;
  hat.highpass = 7000.0f;
  hat.pan = 0.25f;
  out.Add(hat);
}

template <class Drum>
void PlayDrum(LoopMixer& out, std::string_view pattern, double barStart, double stepSeconds, Drum drum) {
  int step = 0;
  for (char c : pattern) {
    // Spaces carry no meaning here, unlike in note texts: "x.x." and "x . x ." give the same four
    // steps.
    if (c == ' ' || c == '|') continue;
    if (c == 'x') drum(out, barStart + step * stepSeconds, 1.0f);
    // SameSound compares gain, so soft hits are rendered once as a sound of their own beside the
    // full ones.
    if (c == 'o') drum(out, barStart + step * stepSeconds, 0.5f);
    ++step;
  }
}

bool IsDrumText(std::string_view pattern) {
  return pattern.find_first_not_of("xo. |") == std::string_view::npos;
}

// Counts chords the way CountBars does, skipping bar lines, so an index below that count finds its
// chord in a score that Fault accepts. An index past the last chord gives 0, the tonic.
int ChordDegree(std::string_view chords, int bar) {
  int index = 0;
  int degree = 0;
  ForEachToken(chords, [&](const Token& token) {
    if (token.kind != TokenKind::kNote) return;
    if (index++ == bar) degree = token.degree;
  });
  return degree;
}

}  // namespace

double MusicSynth::LoopSeconds(const MusicScore& score) {
  // Four bars at 120 beats per minute last 4 * 4 * 60 / 120 = 8 seconds. An invalid chord text
  // counts as -1 bars and so gives a negative length.
  return CountBars(score.chords) * MusicScore::kBeatsPerBar * 60.0 / score.beatsPerMinute;
}

int MusicSynth::CountSteps(std::string_view text) {
  int steps = 0;
  bool valid = true;
  ForEachToken(text, [&](const Token& token) {
    if (token.kind == TokenKind::kInvalid) valid = false;
    if (token.kind != TokenKind::kBar) ++steps;
  });
  return valid ? steps : -1;
}

int MusicSynth::CountBars(std::string_view chords) {
  int bars = 0;
  bool valid = true;
  ForEachToken(chords, [&](const Token& token) {
    if (token.kind == TokenKind::kBar) return;
    // Holds and rests are refused too, since each bar must name a chord of its own.
    if (token.kind != TokenKind::kNote) valid = false;
    ++bars;
  });
  return valid ? bars : -1;
}

std::string_view MusicSynth::Fault(const MusicScore& score) {
  // Written as a negated comparison so that NaN is refused along with zero and negative tempos.
  if (!(score.beatsPerMinute > 0.0f) || !std::isfinite(score.beatsPerMinute))
    return "its tempo is not above 0";
  if (CountBars(score.chords) <= 0) return "its chords are not degrees 1..7";
  if (CountSteps(score.melody) < 0) return "its melody holds a token that is no note";
  if (CountSteps(score.bass) < 0) return "its bass holds a token that is no note";
  // An empty text counts 0 steps and passes, which is how a score goes without an arpeggio.
  if (CountSteps(score.arpeggio) < 0) return "its arpeggio holds a token that is no note";
  if (!IsDrumText(score.kick) || !IsDrumText(score.snare) || !IsDrumText(score.hat))
    return "a drum text holds a step that is none of x, o and .";
  return {};
}

SynthBuffer MusicSynth::Render(const MusicScore& score, std::ostream& diagnostics) {
  // Must come before the buffer is sized, because LoopSeconds divides by the tempo and relies on a
  // valid bar count.
  if (const std::string_view fault = Fault(score); !fault.empty()) {
    diagnostics << "zorvane: a music score is not playable (" << fault << "); its loop plays silence\n";
    return SynthBuffer(kSilentLoopSeconds, true);
  }
  SynthBuffer buffer(LoopSeconds(score), true);
  LoopMixer out(buffer);
  // At 120 beats per minute a beat is 0.5 s, a bar 2 s, an eighth 0.25 s and a sixteenth 0.125 s.
  const double beat = 60.0 / score.beatsPerMinute;
  const double bar = beat * MusicScore::kBeatsPerBar;
  const double eighth = bar / MusicScore::kEighthsPerBar;
  const double sixteenth = bar / MusicScore::kSixteenthsPerBar;
  const int bars = CountBars(score.chords);
  for (int b = 0; b < bars; ++b) {
    // Multiplied out from the bar number instead of summed up, so rounding errors do not build up
    // over a long loop.
    const double at = b * bar;
    const int root = ChordDegree(score.chords, b);
    PlayDrum(out, score.kick, at, sixteenth, Kick);
    PlayDrum(out, score.snare, at, sixteenth, Snare);
    PlayDrum(out, score.hat, at, sixteenth, Hat);
    PlayLine(out, score, score.bass, score.bassVoice, at, eighth, root);
    if (!score.arpeggio.empty())
      PlayLine(out, score, score.arpeggio, score.arpeggioVoice, at, sixteenth, root);
    if (score.pad) {
      // Stacks every other degree of the scale on the root. Chord "5" has root 4 and gives degrees
      // 4, 6 and 8; Frequency carries the 8 into the next octave.
      for (int third = 0; third < 3; ++third) {
        out.Add(NoteTone(score.padVoice, at, bar * kLegato,
                         Frequency(score, root + 2 * third, score.padVoice.octave)));
      }
    }
  }
  // Starts once at the loop's beginning with root 0, so its degrees follow the key and not the
  // chords. Notes that run past the end wrap around in the looping buffer.
  PlayLine(out, score, score.melody, score.lead, 0.0, eighth, 0);
  return buffer;
}

}  // namespace zorvane
