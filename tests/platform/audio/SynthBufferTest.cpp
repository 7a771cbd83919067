/*
 * Renders tones into a SynthBuffer, converts them with ToPcm and measures the 16-bit result. The
 * tests cover a tone that runs past the end, panning, scaling to a requested peak, silence and a
 * pitch sweep. Tones are added before ToPcm, and the samples come out as interleaved left and
 * right pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/SoundAnalysis.h"
#include "platform/audio/SynthBuffer.h"

namespace zorvane {
namespace {

using namespace sound_analysis;

constexpr std::size_t kMs = 44;  // frames per millisecond, near enough

TEST(SynthBufferTest, ALoopingBufferWrapsTheTailToItsStartAndAPlainOneDropsIt) {
  Tone tone;
  tone.start = 0.09;
  tone.length = 0.05;
  tone.wave = Wave::kSquare;
  tone.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
  for (bool loops : {true, false}) {
    SynthBuffer buffer(0.1, loops);
    buffer.Add(tone);
    const std::vector<std::int16_t> pcm = buffer.ToPcm(0.5f);
    EXPECT_EQ(FrameCount(pcm), 4410u);
    // At 44100 frames a second the tone starts at frame 3969 and lasts 2205, so 1764 frames of it
    // fall past the end of the 4410-frame buffer.
    EXPECT_GT(Peak(pcm, 4000, 4410), 0.4);
    if (loops) {
      EXPECT_GT(Peak(pcm, 0, 1000), 0.4) << "what rang past the end sounds at the start";
    } else {
      EXPECT_EQ(Peak(pcm, 0, 3900), 0.0);
    }
  }
}

TEST(SynthBufferTest, PansAndScalesToThePeakAskedFor) {
  SynthBuffer buffer(0.05, false);
  Tone left;
  left.length = 0.04;
  left.pan = -1.0f;
  buffer.Add(left);
  const std::vector<std::int16_t> pcm = buffer.ToPcm(0.5f);
  int rightPeak = 0;
  // Right samples sit at the odd indices.
  for (std::size_t i = 1; i < pcm.size(); i += 2) rightPeak = std::max(rightPeak, std::abs(int{pcm[i]}));
  EXPECT_EQ(rightPeak, 0);
  EXPECT_NEAR(Peak(pcm), 0.5, 0.0001);

  const std::vector<std::int16_t> silent = SynthBuffer(0.05, false).ToPcm(0.5f);
  EXPECT_EQ(Peak(silent), 0.0) << "nothing to scale up";
}

TEST(SynthBufferTest, ASweepEndsAtItsTargetPitch) {
  SynthBuffer buffer(0.5, false);
  Tone sweep;
  sweep.length = 0.5;
  sweep.frequency = 200.0f;
  sweep.endFrequency = 800.0f;
  sweep.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
  buffer.Add(sweep);
  const std::vector<std::int16_t> pcm = buffer.ToPcm(0.5f);
  auto crossings = [&](std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (pcm[(i - 1) * 2] < 0) != (pcm[i * 2] < 0);
    return n;
  };
  // Two crossings a cycle, over 50 ms: 200 Hz gives 20, 800 Hz 80.
  EXPECT_NEAR(crossings(0, 50 * kMs), 2 * 0.05 * 230, 6) << "close to 200 Hz, already rising";
  // The pitch climbs 60 Hz in 50 ms, so the last stretch goes from 740 to 800 Hz and averages 770,
  // which makes 77 crossings.
  EXPECT_NEAR(crossings(FrameCount(pcm) - 50 * kMs, FrameCount(pcm)), 2 * 0.05 * 770, 8);
}

}  // namespace
}  // namespace zorvane
