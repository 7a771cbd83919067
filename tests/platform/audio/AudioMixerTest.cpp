/*
 * Checks the mixer's volume settings, which are set by name in decibels and read back as linear
 * gain per group. The first tests use a mixer alone, for conversion, refusal and clamping. The
 * last goes through an output that owns its mixer and checks that accepted changes reach it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioMixer.h"
#include "platform/headless/NullAudioOutput.h"

namespace zorvane {
namespace {

struct GainCase {
  float decibels;
  float gain;
};

TEST(AudioMixerTest, DecibelsBecomeLinearGain) {
  // The gain is 10^(dB/20): -20 dB gives 0.1 and 20 dB gives 10. From -80 dB down it is cut to
  // zero.
  const GainCase cases[] = {
      {0.0f, 1.0f},   {-6.0f, 0.501f}, {-20.0f, 0.1f}, {-40.0f, 0.01f},
      {-80.0f, 0.0f}, {-120.0f, 0.0f}, {6.0f, 1.995f}, {20.0f, 10.0f},
  };
  for (const GainCase& c : cases) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 0.001f) << c.decibels << " dB";
  }
  // The formula alone would give 0.0001 here, which the table's tolerance of 0.001 would let
  // through, so silence is compared exactly.
  EXPECT_EQ(AudioMixer::DecibelsToGain(-80.0f), 0.0f) << "silent is exactly silent";
  EXPECT_GT(AudioMixer::DecibelsToGain(-79.0f), 0.0f);
}

TEST(AudioMixerTest, NamedParametersStartAtFullVolumeAndReadBack) {
  AudioMixer mixer;
  EXPECT_EQ(mixer.GetFloat("Music"), 0.0f);
  EXPECT_EQ(mixer.GetFloat("Sound"), 0.0f);

  EXPECT_TRUE(mixer.SetFloat("Music", -80.0f));
  EXPECT_EQ(mixer.GetFloat("Music"), -80.0f);
  EXPECT_EQ(mixer.Gain(AudioGroup::kMusic), 0.0f);
  EXPECT_EQ(mixer.Gain(AudioGroup::kSound), 1.0f) << "the other group is untouched";
}

TEST(AudioMixerTest, RefusesUnknownNamesAndNonNumbersAndClampsTheRest) {
  AudioMixer mixer;
  EXPECT_FALSE(mixer.SetFloat("music", -10.0f)) << "names are case-sensitive";
  EXPECT_FALSE(mixer.SetFloat("Master", -10.0f));
  EXPECT_FALSE(mixer.GetFloat("Master").has_value());
  // NaN cannot be clamped to a range, so it is refused and the old value stays. Infinity, below,
  // is accepted and lands on the maximum.
  EXPECT_FALSE(mixer.SetFloat("Sound", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(mixer.GetFloat("Sound"), 0.0f);

  EXPECT_TRUE(mixer.SetFloat("Sound", -500.0f));
  EXPECT_EQ(mixer.GetFloat("Sound"), AudioMixer::kSilentDecibels);
  EXPECT_TRUE(mixer.SetFloat("Sound", std::numeric_limits<float>::infinity()));
  EXPECT_EQ(mixer.GetFloat("Sound"), AudioMixer::kMaxDecibels);
}

TEST(AudioMixerTest, TheOwningOutputReceivesEachGroupGain) {
  NullAudioOutput output;
  EXPECT_EQ(output.GroupGain(AudioGroup::kMusic), 1.0f);

  output.Mixer().SetFloat("Music", -80.0f);
  output.Mixer().SetFloat("Sound", -6.0f);
  EXPECT_EQ(output.GroupGain(AudioGroup::kMusic), 0.0f);
  EXPECT_NEAR(output.GroupGain(AudioGroup::kSound), 0.501f, 0.001f);

  output.Mixer().SetFloat("Music", 0.0f);
  EXPECT_EQ(output.GroupGain(AudioGroup::kMusic), 1.0f) << "unmuting restores full volume";

  output.Mixer().SetFloat("Nope", -80.0f);
  // Three accepted settings make three requests, so neither construction nor the refused name has
  // sent one.
  EXPECT_EQ(output.Requests().size(), 3u) << "a refused name reaches no output";
}

}  // namespace
}  // namespace zorvane
