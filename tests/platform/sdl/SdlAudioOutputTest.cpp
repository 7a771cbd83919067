/*
 * Drives SdlAudioOutput through SDL's dummy audio driver, and through a driver name that cannot
 * open, to cover playing with and without a device. AudioDriver has to set the environment before
 * the output opens its device, and TestClips supplies the clip names and the function that makes
 * their samples. Tests keep the VoiceId a play call returns and use it to ask about, adjust or
 * stop that voice. Playback runs on in real time, so the natural end of a clip is awaited by
 * polling with a deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/AllocationCounter.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace zorvane {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* driver) {
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(kVariable)) old_ = old;
    setenv(kVariable, driver, 1);
  }
  ~AudioDriver() {
    if (old_) {
      setenv(kVariable, old_->c_str(), 1);
    } else {
      // A variable that was not set before is removed again, so later tests see it as missing.
      unsetenv(kVariable);
    }
  }
  // A copy would restore the variable a second time, possibly over a setting made in between.
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;

 private:
  static constexpr const char* kVariable = "SDL_AUDIODRIVER";
  // Empty when the variable was not set at construction.
  std::optional<std::string> old_;
};

// Clips of their own for the output to play: a quiet tone per name, as long
// as the name says.
struct TestClip {
  std::string_view name;
  double seconds;
  bool music;
};
constexpr TestClip kTestClips[] = {
    {"jump", 0.18, false},     {"switch", 0.11, false},    {"death", 0.72, false},     {"coin", 0.34, false},
    {"music_menu", 8.0, true}, {"music_track", 8.0, true}, {"music_track2", 8.0, true}};

std::vector<std::int16_t> MakeTestClip(std::string_view name) {
  for (const TestClip& clip : kTestClips) {
    if (clip.name != name) continue;
    const auto frames = static_cast<std::size_t>(clip.seconds * SdlAudioOutput::kSampleRate);
    // Two interleaved samples per frame. Below, i / 2 is the frame number, so both samples of a
    // frame get the same value.
    std::vector<std::int16_t> pcm(frames * 2);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
      pcm[i] = static_cast<std::int16_t>(4000.0 * std::sin(static_cast<double>(i / 2) * 0.06));
    }
    return pcm;
  }
  // An unknown name yields no samples.
  return {};
}

// Sorts the names into music and effects by the flag in kTestClips. The names are views of string
// literals, so they stay valid however long the bank is kept.
ClipBank TestClips() {
  ClipBank bank;
  for (const TestClip& clip : kTestClips) (clip.music ? bank.music : bank.effects).push_back(clip.name);
  bank.make = MakeTestClip;
  return bank;
}

// Returns true as soon as the voice is over, at once if it already is, and false when it still
// plays after the given patience. The steady clock keeps the deadline unaffected by changes to the
// system time.
bool EndsWithin(const SdlAudioOutput& output, VoiceId voice, std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (output.IsPlaying(voice)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class SdlAudioOutputTest : public ::testing::Test {
 protected:
  // Members are built in this order: the driver must be chosen before the output opens its device,
  // and the stream must exist before it is handed over. Destruction runs backwards, so the
  // variable is restored only after the output is gone.
  AudioDriver driver{"dummy"};
  std::ostringstream diagnostics;
  SdlAudioOutput output{diagnostics, TestClips()};
};

TEST_F(SdlAudioOutputTest, OpensTheDeviceQuietly) {
  EXPECT_TRUE(output.IsOpen());
  EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(SdlAudioOutputTest, AnEffectPlaysAndEndsByItself) {
  const VoiceId voice = output.PlayOnce("switch", AudioGroup::kSound, 1.0f);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(output.IsPlaying(voice));
  EXPECT_TRUE(EndsWithin(output, voice, std::chrono::seconds(3))) << "a 0.11 s clip";
  // Stopping a voice that has already ended by itself must do no harm.
  output.Stop(voice);
}

TEST_F(SdlAudioOutputTest, MusicLoopsUntilStopped) {
  const VoiceId music = output.PlayLoop("music_menu", AudioGroup::kMusic, 0.8f);
  ASSERT_NE(music, kNoVoice);
  // A second loop in the same group shows that Stop ends only the voice it is given.
  const VoiceId other = output.PlayLoop("music_track", AudioGroup::kMusic, 0.8f);
  EXPECT_NE(other, kNoVoice);
  EXPECT_TRUE(output.IsPlaying(music));
  output.Stop(music);
  EXPECT_FALSE(output.IsPlaying(music));
  EXPECT_TRUE(output.IsPlaying(other));
  output.Stop(music);  // ended voices are ignored
}

TEST_F(SdlAudioOutputTest, RefusesClipsItDoesNotHave) {
  EXPECT_EQ(output.PlayOnce("no_such_clip", AudioGroup::kSound, 1.0f), kNoVoice);
  EXPECT_FALSE(output.IsPlaying(kNoVoice));
  output.Stop(kNoVoice);
  // No call here returned the id 12345. Stop and SetVolume have no result to check; they only have
  // to return.
  output.SetVolume(12345, 0.5f);
}

TEST_F(SdlAudioOutputTest, ChannelVolumeIsTheVoicesTimesItsGroupsGain) {
  const VoiceId music = output.PlayLoop("music_menu", AudioGroup::kMusic, 0.5f);
  const VoiceId effect = output.PlayLoop("coin", AudioGroup::kSound, 1.0f);
  EXPECT_NEAR(output.DeviceVolume(music), 0.5f, 0.01f);

  output.Mixer().SetFloat("Music", -80.0f);
  EXPECT_EQ(output.DeviceVolume(music), 0.0f) << "muted";
  EXPECT_NEAR(output.DeviceVolume(effect), 1.0f, 0.01f) << "the other group keeps its level";

  // A gain in decibels becomes a factor of 10^(dB / 20): -6 gives 0.501, so a voice at 0.5 comes
  // out at about 0.25.
  output.Mixer().SetFloat("Music", -6.0f);
  EXPECT_NEAR(output.DeviceVolume(music), 0.5f * 0.501f, 0.01f);
  output.SetVolume(music, 1.0f);
  EXPECT_NEAR(output.DeviceVolume(music), 0.501f, 0.01f);

  // +20 dB is a factor of 10, which would put a voice at 1.0 far above the maximum.
  output.Mixer().SetFloat("Sound", 20.0f);
  EXPECT_NEAR(output.DeviceVolume(effect), 1.0f, 0.01f) << "capped at full volume";

  // This clip is listed among the effects but played in the music group: the group passed to the
  // call decides the gain.
  const VoiceId late = output.PlayOnce("death", AudioGroup::kMusic, 1.0f);
  EXPECT_NEAR(output.DeviceVolume(late), 0.501f, 0.01f) << "a new voice starts at its group's level";
}

TEST_F(SdlAudioOutputTest, ABurstOfEffectsNeverTakesTheMusicsChannels) {
  const VoiceId music = output.PlayLoop("music_track2", AudioGroup::kMusic, 1.0f);
  int started = 0;
  // Asks for twice as many voices as there are channels. The clip lasts 0.72 s, so the first ones
  // should still hold their channels when the later requests arrive.
  for (int i = 0; i < SdlAudioOutput::kChannels * 2; ++i) {
    started += output.PlayOnce("death", AudioGroup::kSound, 1.0f) != kNoVoice;
  }
  // Effects may fill only the channels not reserved for music, even though a single music channel
  // is in use.
  EXPECT_EQ(started, SdlAudioOutput::kChannels - SdlAudioOutput::kMusicChannels)
      << "the rest find no channel";
  EXPECT_TRUE(output.IsPlaying(music));
}

TEST_F(SdlAudioOutputTest, PlayingAKnownClipStaysOffTheHeap) {
  output.PlayLoop("music_menu", AudioGroup::kMusic, 1.0f);  // made on first use
  // Counting starts after the music loop is running, so its own allocations are left out. The
  // first jump falls inside the counted stretch, so an effect must not allocate even on its first
  // play.
  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 50; ++i) {
    const VoiceId voice = output.PlayOnce("jump", AudioGroup::kSound, 1.0f);
    output.SetVolume(voice, 0.5f);
    // Alternates between muted and full gain so that the group's level changes while a voice is
    // playing.
    output.Mixer().SetFloat("Sound", i % 2 == 0 ? -80.0f : 0.0f);
    output.Stop(voice);
  }
  EXPECT_EQ(AllocationCount(), before);
}

TEST(SdlAudioOutputFallbackTest, WithoutADeviceSaysSoOnceAndPlaysOnSilently) {
  AudioDriver driver("no_such_audio_driver");
  std::ostringstream diagnostics;
  SdlAudioOutput output(diagnostics, TestClips());

  EXPECT_FALSE(output.IsOpen());
  // Kept to compare with at the end: the refused plays below must not add a second message.
  const std::string said = diagnostics.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("without sound"), std::string::npos) << said;

  EXPECT_EQ(output.PlayOnce("jump", AudioGroup::kSound, 1.0f), kNoVoice);
  EXPECT_EQ(output.PlayLoop("music_menu", AudioGroup::kMusic, 1.0f), kNoVoice);
  // The mixer still accepts settings when there is no device to hear them.
  EXPECT_TRUE(output.Mixer().SetFloat("Music", -80.0f));
  EXPECT_EQ(diagnostics.str(), said) << "nothing more to say while silent";
}

TEST(SdlAudioOutputLaterTest, LoopsAskedForBeforeTheDeviceOpensStartWhenItOpens) {
  AudioDriver driver("dummy");
  std::ostringstream diagnostics;
  // With kLater the constructor leaves the device closed until OpenDevice is called.
  SdlAudioOutput output(diagnostics, TestClips(), SdlAudioOutput::Opening::kLater);
  EXPECT_FALSE(output.IsOpen());

  EXPECT_EQ(output.PlayOnce("jump", AudioGroup::kSound, 1.0f), kNoVoice) << "an effect is dropped";
  // Before the device opens, a loop gets a real id and waits, while a one-shot effect is refused.
  // Two music loops use up the music channels; the coin loop counts against the sound group's.
  const VoiceId music = output.PlayLoop("music_menu", AudioGroup::kMusic, 1.0f);
  const VoiceId dropped = output.PlayLoop("music_track", AudioGroup::kMusic, 1.0f);
  const VoiceId hum = output.PlayLoop("coin", AudioGroup::kSound, 1.0f);
  ASSERT_NE(music, kNoVoice);
  ASSERT_NE(dropped, kNoVoice);
  ASSERT_NE(hum, kNoVoice);
  EXPECT_NE(music, dropped);
  EXPECT_EQ(output.PlayLoop("no_such_clip", AudioGroup::kMusic, 1.0f), kNoVoice);
  EXPECT_EQ(output.PlayLoop("music_track2", AudioGroup::kMusic, 1.0f), kNoVoice)
      << "both music channels are taken by loops still waiting";
  EXPECT_TRUE(output.IsPlaying(music)) << "the game asked for it";
  EXPECT_EQ(output.DeviceVolume(music), 0.0f) << "nothing is heard yet";
  // Stopping a waiting loop must both keep it from starting later and give its channel back; both
  // are checked once the device is open.
  output.Stop(dropped);
  EXPECT_FALSE(output.IsPlaying(dropped));
  // Volume and gain are set while no sound is playing, so they have to be remembered and applied
  // on opening: 0.5 * 0.501 is about 0.25.
  output.SetVolume(music, 0.5f);
  output.Mixer().SetFloat("Music", -6.0f);

  output.OpenDevice();
  ASSERT_TRUE(output.IsOpen());
  EXPECT_EQ(diagnostics.str(), "");
  EXPECT_TRUE(output.IsPlaying(music));
  EXPECT_NEAR(output.DeviceVolume(music), 0.5f * 0.501f, 0.01f) << "at the volume and gain set while waiting";
  EXPECT_TRUE(output.IsPlaying(hum));
  EXPECT_FALSE(output.IsPlaying(dropped)) << "stopped before the device opened";
  EXPECT_NE(output.PlayLoop("music_track", AudioGroup::kMusic, 1.0f), kNoVoice)
      << "the stopped loop's channel is free again";

  output.Stop(music);
  EXPECT_FALSE(output.IsPlaying(music));
  // A repeated call must leave running voices alone, which the coin loop shows by still playing.
  output.OpenDevice();  // already open
  EXPECT_TRUE(output.IsPlaying(hum));
}

TEST(SdlAudioOutputLaterTest, WaitingLoopsEndIfTheDeviceNeverOpens) {
  AudioDriver driver("no_such_audio_driver");
  std::ostringstream diagnostics;
  SdlAudioOutput output(diagnostics, TestClips(), SdlAudioOutput::Opening::kLater);
  // The loop is accepted although the driver cannot work, because that only comes out when opening
  // is tried.
  const VoiceId music = output.PlayLoop("music_menu", AudioGroup::kMusic, 1.0f);
  ASSERT_NE(music, kNoVoice);
  EXPECT_EQ(diagnostics.str(), "") << "nothing tried yet";

  output.OpenDevice();
  EXPECT_FALSE(output.IsOpen());
  // A failed opening ends the waiting loops, so nobody holds an id that seems to play forever.
  EXPECT_FALSE(output.IsPlaying(music));
  EXPECT_NE(diagnostics.str().find("without sound"), std::string::npos) << diagnostics.str();
  // The same call got an id before the attempt; after the failure loops no longer wait.
  EXPECT_EQ(output.PlayLoop("music_menu", AudioGroup::kMusic, 1.0f), kNoVoice) << "silent for good";
}

}  // namespace
}  // namespace zorvane
