/*
 * Renders tones to mono samples and sums them into a stereo buffer. Render picks a RenderWave for
 * the waveform, which fills the samples, filters them and applies the envelope last; Mix then pans
 * the result and adds it at its start, wrapping in a looping buffer. The sums stay unbounded
 * floats until ToPcm scales the whole mix by its peak. Rendering uses no state of the buffer, so
 * one rendered sound can be mixed in many times.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvane {
namespace {

constexpr std::size_t kSineTableSize = 2048;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kFullScale = 32767.0f;
// Every noise tone starts from the same seed, so the same tone always
// sounds the same and can be rendered once and reused.
constexpr std::uint32_t kNoiseSeed = 0x9E3779B9u;

// Holds one entry more than the table size, so that interpolation from the last step can read i +
// 1. It is built on the first call and shared afterwards.
const std::array<float, kSineTableSize + 1>& SineTable() {
  static const std::array<float, kSineTableSize + 1> table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (std::size_t i = 0; i <= kSineTableSize; ++i) {
      t[i] = std::sin(kTwoPi * static_cast<float>(i) / static_cast<float>(kSineTableSize));
    }
    return t;
  }();
  return table;
}

// phase in cycles, 0..1.
float Sine(float phase) {
  const float at = phase * static_cast<float>(kSineTableSize);
  const auto i = static_cast<std::size_t>(at);
  const float frac = at - static_cast<float>(i);
  const auto& t = SineTable();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

// Smooths the jump of a saw or square edge over one sample, which keeps
// high notes from folding back as harsh aliases.
float PolyBlep(float t, float dt) {
  // The correction runs from -1 at the jump to 0 one step later, and below from 0 up to 1 just
  // before the jump. For the saw this brings both sides of the edge together at 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

template <Wave kWave>
float Oscillator(float phase, float dt, float duty) {
  if constexpr (kWave == Wave::kSine) {
    return Sine(phase);
  } else if constexpr (kWave == Wave::kTriangle) {
    return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
  } else if constexpr (kWave == Wave::kSaw) {
    return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
  } else if constexpr (kWave == Wave::kSquare) {
    const float naive = phase < duty ? 1.0f : -1.0f;
    // Shifts the phase so that the falling edge lands on 0, where PolyBlep expects a jump. With a
    // duty of 0.25, phase 0.25 becomes 0.25 + 0.75 = 1 and wraps to 0.
    float fall = phase + (1.0f - duty);
    if (fall >= 1.0f) fall -= 1.0f;
    return naive + PolyBlep(phase, dt) - PolyBlep(fall, dt);
  } else {
    return 0.0f;
  }
}

// Rounds to the nearest integer; lround is several times slower and the
// values here are always far inside the int range.
std::int16_t ToSample(float value) {
  // The cast cuts towards zero, so half is added away from zero first: -2.6 becomes -3.1 and then
  // -3.
  return static_cast<std::int16_t>(value + (value < 0.0f ? -0.5f : 0.5f));
}

float OnePoleCoefficient(float cutoff) {
  return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(SynthBuffer::kSampleRate));
}

// Time-constant decay per frame; a decay of 0 drops to the sustain at once.
float DecayFactor(float seconds) {
  if (seconds <= 0.0f) return 0.0f;
  return std::exp(-1.0f / (seconds * static_cast<float>(SynthBuffer::kSampleRate)));
}

template <Wave kWave>
void FillWave(const Tone& tone, std::size_t held, std::vector<float>& out) {
  const float rate = static_cast<float>(SynthBuffer::kSampleRate);
  float step = tone.frequency / rate;
  // A constant factor per frame, which makes the glide even in musical intervals. From 130 to 45
  // Hz over 7056 frames it is the 7056th root of 45/130, so the full ratio is reached when the
  // held part ends.
  const float sweep = tone.endFrequency > 0.0f && tone.frequency > 0.0f
                          ? std::pow(tone.endFrequency / tone.frequency, 1.0f / static_cast<float>(held))
                          : 1.0f;
  const float vibratoStep = tone.vibratoRate / rate;
  float phase = 0.0f;
  float vibrato = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = Oscillator<kWave>(phase, step, tone.duty);
    float advance = step;
    if (tone.vibratoDepth > 0.0f) {
      // Scales only this frame's advance; step keeps the unmodulated pitch, so the vibrato does
      // not pile up in it.
      advance *= 1.0f + tone.vibratoDepth * Sine(vibrato);
      vibrato += vibratoStep;
      if (vibrato >= 1.0f) vibrato -= 1.0f;
    }
    phase += advance;
    while (phase >= 1.0f) phase -= 1.0f;
    // The pitch stays where the sweep ended while the release fades.
    if (i < held) step *= sweep;
  }
}

// A xorshift generator: a state that is not 0 never becomes 0, so the noise cannot get stuck. The
// 32-bit value is then mapped to -1..1.
void FillNoise(std::vector<float>& out) {
  std::uint32_t noise = kNoiseSeed;
  for (float& x : out) {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    x = static_cast<float>(noise) / 2147483648.0f - 1.0f;
  }
}

void LowPass(float coefficient, std::vector<float>& out) {
  float state = 0.0f;
  for (float& x : out) {
    state += coefficient * (x - state);
    x = state;
  }
}

// Tracks the lows as LowPass does and subtracts them, leaving the highs.
void HighPass(float coefficient, std::vector<float>& out) {
  float state = 0.0f;
  for (float& x : out) {
    state += coefficient * (x - state);
    x -= state;
  }
}

void ApplyEnvelope(const Envelope& envelope, float gain, std::size_t held, std::vector<float>& out) {
  // At least one frame, which avoids a division by zero for an attack of 0, and at most the held
  // part. A tone shorter than its attack still climbs to full level, only faster.
  const std::size_t attack = std::min(held, std::max<std::size_t>(1, SynthBuffer::FrameAt(envelope.attack)));
  std::size_t i = 0;
  float level = 0.0f;
  for (; i < attack; ++i) {
    level = static_cast<float>(i + 1) / static_cast<float>(attack);
    out[i] *= level * gain;
  }
  // Falls towards the sustain level: the distance shrinks by a constant
  // factor every frame.
  const float factor = DecayFactor(envelope.decay);
  float distance = level - envelope.sustain;
  for (; i < held; ++i) {
    distance *= factor;
    level = envelope.sustain + distance;
    out[i] *= level * gain;
  }
  const std::size_t release = out.size() - held;
  // Fades from the level actually reached, not from sustain, so a note released in mid-decay does
  // not jump. Without release frames the loop below does not run, and the minimum of 1 keeps the
  // division valid.
  const float fall = level / static_cast<float>(std::max<std::size_t>(1, release));
  for (; i < out.size(); ++i) {
    level = std::max(0.0f, level - fall);
    out[i] *= level * gain;
  }
}

}  // namespace

// A length that rounds to 0 frames still gets one, because Mix takes the start modulo the size in
// a looping buffer.
SynthBuffer::SynthBuffer(double seconds, bool loops)
    : left_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(seconds * kSampleRate)))),
      right_(left_.size()),
      loops_(loops) {}

std::size_t SynthBuffer::FrameAt(double seconds) {
  return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kSampleRate)));
}

void SynthBuffer::Add(const Tone& tone) { Mix(Render(tone), tone.start, tone.pan); }

std::vector<float> SynthBuffer::Render(const Tone& tone) {
  // Choosing the waveform once per tone lets the sample loop run without a branch on it.
  switch (tone.wave) {
    case Wave::kSine:
      return RenderWave<Wave::kSine>(tone);
    case Wave::kTriangle:
      return RenderWave<Wave::kTriangle>(tone);
    case Wave::kSquare:
      return RenderWave<Wave::kSquare>(tone);
    case Wave::kSaw:
      return RenderWave<Wave::kSaw>(tone);
    case Wave::kNoise:
      break;
  }
  return RenderWave<Wave::kNoise>(tone);
}

void SynthBuffer::Mix(const std::vector<float>& sound, double start, float pan) {
  const std::size_t size = Frames();
  std::size_t begin = FrameAt(start);
  if (loops_) begin %= size;
  if (begin >= size) return;
  // Equal-power panning, scaled so that the centre leaves both sides at gain 1; hard right gives 0
  // and about 1.41.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  const float leftGain = std::cos(angle) * std::numbers::sqrt2_v<float>;
  const float rightGain = std::sin(angle) * std::numbers::sqrt2_v<float>;
  std::size_t done = 0;
  // In runs up to the buffer's end, so that the loop over each run is plain.
  while (done < sound.size()) {
    // In a loop of 100 frames, a 25-frame sound starting at 90 adds 10 frames at the end and 15
    // from frame 0. A sound longer than the loop goes around several times.
    const std::size_t run = std::min(sound.size() - done, size - begin);
    for (std::size_t i = 0; i < run; ++i) {
      left_[begin + i] += sound[done + i] * leftGain;
      right_[begin + i] += sound[done + i] * rightGain;
    }
    done += run;
    if (!loops_) return;
    begin = 0;
  }
}

template <Wave kWave>
std::vector<float> SynthBuffer::RenderWave(const Tone& tone) {
  const std::size_t held = std::max<std::size_t>(1, FrameAt(tone.length));
  // The release comes on top of the tone's length, so the sound is longer than length says.
  std::vector<float> out(held + FrameAt(tone.envelope.release));
  // One pass per stage keeps each loop's arithmetic chain short.
  if constexpr (kWave == Wave::kNoise) {
    FillNoise(out);
  } else {
    FillWave<kWave>(tone, held, out);
  }
  if (tone.lowpass > 0.0f) LowPass(OnePoleCoefficient(tone.lowpass), out);
  if (tone.highpass > 0.0f) HighPass(OnePoleCoefficient(tone.highpass), out);
  // Comes after the filters, so that whatever they still ring with fades out too and the sound
  // ends in silence.
  ApplyEnvelope(tone.envelope, tone.gain, held, out);
  return out;
}

float SynthBuffer::Peak() const {
  float peak = 0.0f;
  for (std::size_t i = 0; i < left_.size(); ++i) {
    peak = std::max({peak, std::fabs(left_[i]), std::fabs(right_[i])});
  }
  return peak;
}

std::vector<std::int16_t> SynthBuffer::ToPcm(float peak) const {
  const float loudest = Peak();
  // A mix peaking at 1.6 with a peak of 0.8 is scaled by 0.8 * 32767 / 1.6, about 16384. Limiting
  // peak to 1 keeps the samples within 16 bits, and a silent mix avoids the division by 0.
  const float scale = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) * kFullScale / loudest : 0.0f;
  std::vector<std::int16_t> pcm(left_.size() * kChannels);
  for (std::size_t i = 0; i < left_.size(); ++i) {
    pcm[i * 2] = ToSample(left_[i] * scale);
    pcm[i * 2 + 1] = ToSample(right_[i] * scale);
  }
  return pcm;
}

}  // namespace zorvane
