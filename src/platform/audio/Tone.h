#pragma once
// One synthesized note: an oscillator (or noise) shaped by an envelope,
// optionally swept in pitch and filtered, placed in a SynthBuffer. Times in
// seconds, frequencies in Hz.
#include <cstdint>

namespace zorvane {

enum class Wave : std::uint8_t { kSine, kTriangle, kSquare, kSaw, kNoise };

// Rises linearly to 1 over attack, falls towards sustain with the time
// constant decay, holds there until the tone's length is over, then fades to
// silence over release.
struct Envelope {
  float attack = 0.004f;
  float decay = 0.1f;
  float sustain = 0.6f;
  float release = 0.05f;
};

struct Tone {
  double start = 0.0;
  double length = 0.1;        // until the release begins
  float frequency = 440.0f;   // at the start; ignored for noise
  float endFrequency = 0.0f;  // reached at the end of length; 0 keeps the pitch
  Wave wave = Wave::kSine;
  float duty = 0.5f;  // share of the cycle a square spends high
  Envelope envelope;
  float gain = 1.0f;
  float pan = 0.0f;           // -1 left, 0 centre, 1 right
  float lowpass = 0.0f;       // cut-off of a one-pole filter; 0 for none
  float highpass = 0.0f;      // the same, letting the highs through
  float vibratoDepth = 0.0f;  // share of the pitch, e.g. 0.005
  float vibratoRate = 5.0f;
};

}  // namespace zorvane
