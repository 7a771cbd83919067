#pragma once
// A stereo mix being synthesized, in floating point at kSampleRate. Tones
// are added on top of each other; a looping buffer wraps what rings past its
// end around to its start, so the loop joins without a click. Pure C++:
// nothing here needs an audio device.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/Tone.h"

namespace zorvane {

class SynthBuffer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // seconds long, rounded to whole frames.
  SynthBuffer(double seconds, bool loops);

  // Whole frames in a span of seconds, rounded; 0 for a negative span.
  static std::size_t FrameAt(double seconds);

  std::size_t Frames() const { return left_.size(); }
  bool Loops() const { return loops_; }

  // What falls past the end of a buffer that does not loop is dropped.
  void Add(const Tone& tone);
  // The tone alone, mono, from its start to the end of its release.
  static std::vector<float> Render(const Tone& tone);
  // Adds a rendered sound at start seconds, placed by pan (-1 left, 1 right).
  void Mix(const std::vector<float>& sound, double start, float pan);

  // The largest magnitude of any sample.
  float Peak() const;
  // Interleaved signed 16-bit frames (left, right), scaled so that the
  // loudest sample reaches peak (0..1) of full scale; a silent buffer stays
  // silent.
  std::vector<std::int16_t> ToPcm(float peak) const;

 private:
  template <Wave kWave>
  static std::vector<float> RenderWave(const Tone& tone);

  std::vector<float> left_;
  std::vector<float> right_;
  bool loops_;
};

}  // namespace zorvane
