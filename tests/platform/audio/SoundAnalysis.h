#pragma once
// Measurements of synthesized clips (interleaved 16-bit stereo at 44.1 kHz)
// for the sound tests and the synthesizer's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zorvane::sound_analysis {

inline constexpr double kRate = 44100.0;
inline constexpr double kFullScale = 32767.0;

inline std::size_t FrameCount(const std::vector<std::int16_t>& pcm) { return pcm.size() / 2; }

inline double Seconds(const std::vector<std::int16_t>& pcm) { return FrameCount(pcm) / kRate; }

// Largest magnitude of any sample in [first, last) frames, as a share of full scale.
inline double Peak(const std::vector<std::int16_t>& pcm, std::size_t first = 0,
                   std::size_t last = static_cast<std::size_t>(-1)) {
  last = std::min(last, FrameCount(pcm));
  int peak = 0;
  for (std::size_t i = first * 2; i < last * 2; ++i)
    peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
  return peak / kFullScale;
}

inline double Rms(const std::vector<std::int16_t>& pcm, std::size_t first = 0,
                  std::size_t last = static_cast<std::size_t>(-1)) {
  last = std::min(last, FrameCount(pcm));
  if (last <= first) return 0.0;
  double sum = 0.0;
  for (std::size_t i = first * 2; i < last * 2; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
  return std::sqrt(sum / static_cast<double>((last - first) * 2)) / kFullScale;
}

inline std::vector<double> Mono(const std::vector<std::int16_t>& pcm, std::size_t maxFrames) {
  const std::size_t n = std::min(maxFrames, FrameCount(pcm));
  std::vector<double> mono(n);
  for (std::size_t i = 0; i < n; ++i) mono[i] = (pcm[i * 2] + pcm[i * 2 + 1]) / (2.0 * kFullScale);
  return mono;
}

// A spectrogram: the amplitude in log-spaced bands from 100 Hz to 10 kHz
// (band-pass filters of Q 4) for each 20 ms of the first maxFrames, as one
// row of numbers scaled to unit length. Sounds that differ in pitch, in
// timbre or in rhythm give rows that point apart.
inline std::vector<double> Spectrogram(const std::vector<std::int16_t>& pcm, std::size_t maxFrames) {
  constexpr int kBands = 24;
  constexpr double kLow = 100.0;
  constexpr double kHigh = 10000.0;
  constexpr double kQ = 4.0;
  constexpr std::size_t kSlice = 882;  // 20 ms
  const std::vector<double> mono = Mono(pcm, maxFrames);
  const std::size_t slices = (maxFrames + kSlice - 1) / kSlice;
  std::vector<double> cells(slices * kBands, 0.0);
  for (int b = 0; b < kBands; ++b) {
    const double f = kLow * std::pow(kHigh / kLow, b / (kBands - 1.0));
    const double w = 2.0 * std::numbers::pi * f / kRate;
    const double alpha = std::sin(w) / (2.0 * kQ);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
      const double y = b0 * mono[i] + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = mono[i];
      y2 = y1;
      y1 = y;
      cells[(i / kSlice) * kBands + static_cast<std::size_t>(b)] += y * y;
    }
  }
  double length = 0.0;
  for (double& c : cells) {
    c = std::sqrt(c);
    length += c * c;
  }
  length = std::sqrt(length);
  for (double& c : cells) c = length > 0.0 ? c / length : 0.0;
  return cells;
}

// 1 for the same sound, towards 0 for sounds sharing nothing.
inline double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
  double dot = 0.0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) dot += a[i] * b[i];
  return dot;
}

// The largest jump between neighbouring frames of one channel within
// [first, last).
inline int LargestStep(const std::vector<std::int16_t>& pcm, int channel, std::size_t first,
                       std::size_t last) {
  int step = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    step = std::max(step, std::abs(pcm[i * 2 + static_cast<std::size_t>(channel)] -
                                   pcm[(i - 1) * 2 + static_cast<std::size_t>(channel)]));
  }
  return step;
}

}  // namespace zorvane::sound_analysis
