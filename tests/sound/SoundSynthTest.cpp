/*
 * Measures the synthesized clips as 16-bit stereo samples: their length, loudness, attack, fade,
 * loop seams and likeness to each other. It also checks that the names the game uses match the
 * clips made, that the written scores fill their bars, and that effects mixed over music neither
 * clip nor drown. Samples are interleaved, so a frame is two values and frame n starts at index
 * 2n. Most checks read the one shared map that Clips() fills on its first call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/SoundIds.h"
#include "platform/audio/MusicSynth.h"
#include "platform/audio/SoundAnalysis.h"
#include "scenes/GameAudio.h"
#include "sound/MusicScores.h"
#include "sound/SoundSynth.h"

namespace zorvane {
namespace {

using namespace sound_analysis;

// At 44100 frames a second the exact figure is 44.1, so 5 * kMs is 220 frames, just under 5 ms.
constexpr std::size_t kMs = 44;  // frames per millisecond, near enough

// Made once: the music takes a while under the sanitizers.
const std::map<std::string, std::vector<std::int16_t>>& Clips() {
  // Built by the first call and kept until the process ends, so references and pointers into it
  // stay valid. Should two clips share a name, emplace keeps the first.
  static const auto clips = [] {
    std::map<std::string, std::vector<std::int16_t>> made;
    for (SynthClip& clip : SoundSynth::All()) made.emplace(std::string(clip.name), std::move(clip.samples));
    return made;
  }();
  return clips;
}

// What one clip must measure: a length within both bounds, which are inclusive, and a peak given
// as a fraction of full scale.
struct ClipCase {
  std::string_view name;
  double minSeconds;
  double maxSeconds;
  double peak;
};

// Effects short enough to answer a tap; music loops a few bars long.
constexpr ClipCase kCases[] = {
    {"jump", 0.08, 0.4, SoundSynth::kQuietEffectPeak},
    {"double_jump", 0.08, 0.4, SoundSynth::kQuietEffectPeak},
    {"switch", 0.05, 0.3, SoundSynth::kQuietEffectPeak},
    {"death", 0.3, 1.2, SoundSynth::kEffectPeak},
    {"gate", 0.15, 0.8, SoundSynth::kEffectPeak},
    {"coin", 0.1, 0.6, SoundSynth::kQuietEffectPeak},
    {"powerup_on", 0.2, 1.0, SoundSynth::kEffectPeak},
    {"powerup_off", 0.2, 1.0, SoundSynth::kQuietEffectPeak},
    {"music_menu", 8.0, 30.0, SoundSynth::kMusicPeak},
    {"music_track", 8.0, 30.0, SoundSynth::kMusicPeak},
    {"music_track2", 8.0, 30.0, SoundSynth::kMusicPeak},
    {"music_desert", 8.0, 30.0, SoundSynth::kMusicPeak},
    {"music_glacier", 8.0, 30.0, SoundSynth::kMusicPeak},
    {"music_neon", 8.0, 30.0, SoundSynth::kMusicPeak},
    {"music_cavern", 8.0, 30.0, SoundSynth::kMusicPeak},
    {"music_volcano", 8.0, 30.0, SoundSynth::kMusicPeak},
};

class SynthClipTest : public ::testing::TestWithParam<ClipCase> {
 protected:
  // at throws for a name that was not made, so a case without its clip fails instead of measuring
  // nothing.
  const std::vector<std::int16_t>& Pcm() const { return Clips().at(std::string(GetParam().name)); }
};

TEST_P(SynthClipTest, IsStereoOfASensibleLengthAudibleAndBelowFullScale) {
  const std::vector<std::int16_t>& pcm = Pcm();
  ASSERT_EQ(pcm.size() % 2, 0u) << "whole stereo frames";
  EXPECT_GE(Seconds(pcm), GetParam().minSeconds);
  EXPECT_LE(Seconds(pcm), GetParam().maxSeconds);
  EXPECT_GT(Rms(pcm), 0.03) << "clearly audible";
  // The tolerance leaves room for rounding: one step of a 16-bit sample is about 0.00003 of full
  // scale.
  EXPECT_NEAR(Peak(pcm), GetParam().peak, 0.001) << "scaled to its peak, and so never clipped";
  EXPECT_LT(Peak(pcm), 1.0);
}

// The clip name becomes part of the test name, so it may hold only letters, digits and underscores
// and must not appear twice in kCases.
INSTANTIATE_TEST_SUITE_P(AllClips, SynthClipTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundSynthTest, EffectsSoundAtOnceAndFadeOutBeforeTheyEnd) {
  for (std::string_view name : SoundSynth::kEffectClips) {
    const std::vector<std::int16_t>& pcm = Clips().at(std::string(name));
    const std::size_t frames = FrameCount(pcm);
    EXPECT_GT(Peak(pcm, 0, 5 * kMs), 0.1) << name << ": a tap is answered within 5 ms";
    // The last 88 frames. The subtraction is unsigned and needs a longer clip than that; the
    // shortest length allowed above, 0.05 seconds, is 2205 frames.
    EXPECT_LT(Peak(pcm, frames - 2 * kMs, frames), 0.005) << name << ": no click where it stops";
  }
}

TEST(SoundSynthTest, MusicLoopsJoinWithoutAClickAndNeverFallSilent) {
  constexpr std::size_t kNear = 100;
  constexpr std::size_t kWindow = 22050;  // half a second
  for (std::string_view name : SoundSynth::kMusicClips) {
    const std::vector<std::int16_t>& pcm = Clips().at(std::string(name));
    const std::size_t frames = FrameCount(pcm);
    for (int channel = 0; channel < 2; ++channel) {
      // The jump heard when the loop starts over: the last frame's sample against the first
      // frame's, within one channel. For 1000 frames, channel 1 compares index 1999 with index 1.
      const int seam = std::abs(pcm[static_cast<std::size_t>(channel)] - pcm[(frames - 1) * 2 + channel]);
      // The yardstick is the music itself: the seam may be no larger than the largest step between
      // neighbours in the 100 frames on either side of it.
      const int around =
          std::max(LargestStep(pcm, channel, 0, kNear), LargestStep(pcm, channel, frames - kNear, frames));
      EXPECT_LE(seam, around) << name << " channel " << channel << ": the end runs on into the start";
    }
    // Windows overlap by half, from 0 to 22050, then 11025 to 33075, so a gap across one window's
    // edge falls inside the next. A tail shorter than a quarter second may stay unmeasured. The
    // assertion stops at the first quiet window.
    for (std::size_t at = 0; at + kWindow <= frames; at += kWindow / 2) {
      ASSERT_GT(Rms(pcm, at, at + kWindow), 0.02) << name << " goes quiet " << at / 44100.0 << " s in";
    }
  }
}

TEST(SoundSynthTest, EveryClipSoundsUnlikeEveryOther) {
  constexpr std::size_t kCompared = 88200;  // the first two seconds
  constexpr double kAlike = 0.9;
  std::vector<std::pair<std::string, std::vector<double>>> looks;
  // One spectrogram per clip, made ahead of the loops, instead of two for each pair.
  for (const auto& [name, pcm] : Clips()) looks.emplace_back(name, Spectrogram(pcm, kCompared));
  for (std::size_t a = 0; a < looks.size(); ++a) {
    // Starting at a + 1 takes each pair once and never sets a clip against itself.
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      EXPECT_LT(Similarity(looks[a].second, looks[b].second), kAlike)
          << looks[a].first << " vs " << looks[b].first;
    }
  }
}

TEST(SoundSynthTest, MakesEveryClipTheGameAsksForByName) {
  // Asserted first because the loop uses one index for both lists. A sound number is a position,
  // so the order has to agree as well as the names.
  ASSERT_EQ(SoundId::kClips.size(), SoundSynth::kEffectClips.size());
  for (std::size_t n = 0; n < SoundId::kClips.size(); ++n) {
    EXPECT_EQ(SoundId::kClips[n], SoundSynth::kEffectClips[n]) << "sound number " << n;
    EXPECT_FALSE(SoundSynth::Make(SoundId::kClips[n]).empty()) << "sound number " << n;
  }
  // Music is found by name, so here only membership counts.
  for (const MusicTrack& track : MusicTracks()) {
    EXPECT_TRUE(std::find(SoundSynth::kMusicClips.begin(), SoundSynth::kMusicClips.end(), track.clip) !=
                SoundSynth::kMusicClips.end())
        << track.clip;
  }
  // Making a clip again gives the same samples, so the synthesis must not depend on earlier calls
  // or on chance.
  EXPECT_EQ(SoundSynth::Make("jump"), Clips().at("jump"));
  EXPECT_TRUE(SoundSynth::Make("no_such_clip").empty());
  // The first index past the end; like an unknown name, it gives an empty clip.
  EXPECT_TRUE(SoundSynth::Effect(SoundSynth::kEffectClips.size()).empty());

  const ClipBank bank = SoundSynth::Bank();
  // Given both ends of both ranges, std::equal also fails when the lengths differ.
  EXPECT_TRUE(std::equal(bank.effects.begin(), bank.effects.end(), SoundSynth::kEffectClips.begin(),
                         SoundSynth::kEffectClips.end()));
  EXPECT_TRUE(std::equal(bank.music.begin(), bank.music.end(), SoundSynth::kMusicClips.begin(),
                         SoundSynth::kMusicClips.end()));
  ASSERT_NE(bank.make, nullptr);
  EXPECT_EQ(bank.make("coin"), Clips().at("coin")) << "the output is handed the clips as made here";
}

TEST(MusicScoresTest, EveryPartFillsItsBarsExactly) {
  for (const MusicScore* score :
       {&MusicScores::Menu(), &MusicScores::Track(), &MusicScores::TrackArpeggio()}) {
    const int bars = MusicSynth::CountBars(score->chords);
    ASSERT_GT(bars, 0);
    // The melody runs through all the chords, so four bars of chords need 4 * kEighthsPerBar
    // steps. Bass, arpeggio and drums are written as a single bar, however many bars the chords
    // have.
    EXPECT_EQ(MusicSynth::CountSteps(score->melody), bars * MusicScore::kEighthsPerBar);
    EXPECT_EQ(MusicSynth::CountSteps(score->bass), MusicScore::kEighthsPerBar);
    if (!score->arpeggio.empty()) {
      EXPECT_EQ(MusicSynth::CountSteps(score->arpeggio), MusicScore::kSixteenthsPerBar);
    }
    for (std::string_view drum : {score->kick, score->snare, score->hat}) {
      // Blanks only group the pattern for reading and are not steps, while a rest written as a
      // character is: "x... x..." counts as 8.
      EXPECT_EQ(std::count_if(drum.begin(), drum.end(), [](char c) { return c != ' '; }),
                MusicScore::kSixteenthsPerBar)
          << drum;
    }
  }
}

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

using namespace sound_analysis;

// The loudest a sum of clips gets, each starting at its offset (frames)
// into the first, which plays throughout.
double MixedPeak(const std::vector<std::int16_t>& bed,
                 const std::vector<const std::vector<std::int16_t>*>& clips, std::size_t at) {
  double peak = 0.0;
  // All clips start together at frame at. With at = 11025, bed sample 22050 meets sample 0 of each
  // clip; the offset is even, so left falls on left and right on right.
  for (std::size_t i = at * 2; i < bed.size(); ++i) {
    // Summed as double, so a mix beyond the 16-bit range is measured rather than wrapped.
    double sum = bed[i];
    bool any = false;
    for (const auto* clip : clips) {
      const std::size_t j = i - at * 2;
      if (j < clip->size()) {
        sum += (*clip)[j];
        any = true;
      }
    }
    // Once the longest clip has ended only the bed is left, so the rest is not measured. If the
    // bed ends first, the clips are cut off there, without looping.
    if (!any) break;
    peak = std::max(peak, std::abs(sum) / kFullScale);
  }
  return peak;
}

// The run's moments over every track's music: a death, a gate passed with
// the coin on its line, and the chime of an unlock or a new best, each
// started every quarter second through the loop's first bars. Under full
// scale, or the output clips; 6 dB over the music, or the music drowns them.
TEST(SoundMixTest, EveryMomentOverTheMusicStaysUnderFullScaleAndAboveTheMusic) {
  struct Moment {
    std::string_view name;
    std::vector<std::string_view> clips;
  };
  const std::vector<Moment> moments{
      {"death", {"death"}}, {"gate and coin", {"gate", "coin"}}, {"chime", {"powerup_on"}}};
  constexpr std::size_t kStep = 11025;
  constexpr std::size_t kAttack = 11025;  // what the ear meets: the first quarter second
  // At most 441000 / 11025 = 40 starts over each piece of music; shorter music ends the loop
  // earlier.
  constexpr std::size_t kSpan = 441000;   // ten seconds of starts
  for (std::string_view track : SoundSynth::kMusicClips) {
    const std::vector<std::int16_t>& music = Clips().at(std::string(track));
    const double musicRms = Rms(music);
    for (const Moment& moment : moments) {
      std::vector<const std::vector<std::int16_t>*> clips;
      double loudest = 0.0;
      for (std::string_view clip : moment.clips) {
        clips.push_back(&Clips().at(std::string(clip)));
        // The loudest single clip counts, not the sum: for the gate and coin it is enough that one
        // of them stands out.
        loudest = std::max(loudest, Rms(*clips.back(), 0, kAttack));
      }
      double peak = 0.0;
      for (std::size_t at = 0; at < std::min(kSpan, FrameCount(music)); at += kStep) {
        peak = std::max(peak, MixedPeak(music, clips, at));
      }
      EXPECT_LT(peak, 1.0) << moment.name << " over " << track << " clips";
      EXPECT_GT(loudest, musicRms * 2.0) << moment.name << " is not heard over " << track;
    }
  }
}

}  // namespace
}  // namespace zorvane
