/*
 * Checks how an audio source turns its state into requests to the output. The headless output
 * records each play, stop and volume request and keeps track of the voices playing, and the tests
 * compare these after playing, switching or destroying a source. One test turns recording off to
 * count heap allocations, and the last runs without an output.
 */
#include <gtest/gtest.h>

#include "app/AllocationCounter.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/HeadlessServices.h"

namespace zorvane {
namespace {

using Kind = AudioRequest::Kind;

constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The batch stays open until the fields are set, because the enabled hook may start playback at
  // EndBuild and needs the clip, group and volume by then. The loop flag also picks the group:
  // music for loops, sound for the rest.
  AudioSource& MakeSource(const char* clip, bool loop, bool playOnEnable, SceneObject* parent = nullptr) {
    rt.BeginBuild();
    SceneObject& o = rt.CreateObject(clip, parent);
    AudioSource& source = o.AddComponent<AudioSource>();
    source.clip = clip;
    source.group = loop ? AudioGroup::kMusic : AudioGroup::kSound;
    source.loop = loop;
    source.volume = 0.5f;
    source.playOnEnable = playOnEnable;
    rt.EndBuild();
    return source;
  }

  const std::vector<AudioRequest>& Requests() const { return services.audio.Requests(); }

  // Must come before the runtime, which is built from these services and is destroyed before them.
  HeadlessServices services;
  Runtime rt{services.Services()};
};

TEST_F(AudioSourceTest, PlaysOnceThroughItsGroupAtItsVolume) {
  AudioSource& jump = MakeSource("jump", false, false);
  EXPECT_TRUE(Requests().empty()) << "not playing on enable unless asked to";

  jump.Play();
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].kind, Kind::kPlayOnce);
  EXPECT_EQ(Requests()[0].clip, "jump");
  EXPECT_EQ(Requests()[0].group, AudioGroup::kSound);
  EXPECT_EQ(Requests()[0].value, 0.5f);
  EXPECT_TRUE(jump.IsPlaying());

  services.audio.FinishOneShots();
  EXPECT_FALSE(jump.IsPlaying());
}

TEST_F(AudioSourceTest, PlaysNothingWhileDisabledOrSwitchedOff) {
  SceneObject& parent = rt.CreateObject("parent");
  AudioSource& coin = MakeSource("coin", false, false, &parent);

  // Three ways to be silent in turn: component disabled, own object off, parent off. A refused
  // Play is not kept for later, as the count is 1, not more, after the final call.
  coin.SetEnabled(false);
  coin.Play();
  coin.SetEnabled(true);
  coin.Object().SetActive(false);
  coin.Play();
  coin.Object().SetActive(true);
  parent.SetActive(false);
  coin.Play();
  EXPECT_EQ(services.audio.PlayCount("coin"), 0u);

  parent.SetActive(true);
  coin.Play();
  EXPECT_EQ(services.audio.PlayCount("coin"), 1u);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheClip) {
  AudioSource& death = MakeSource("death", false, false);
  death.Play();
  // Copied before the second Play, after which the last request belongs to the new voice.
  const VoiceId first = Requests().back().voice;
  death.Play();

  // Play, stop, play: the old voice is stopped before the new one starts, so one voice is left
  // playing.
  ASSERT_EQ(Requests().size(), 3u);
  EXPECT_EQ(Requests()[1].kind, Kind::kStop);
  EXPECT_EQ(Requests()[1].voice, first);
  EXPECT_EQ(Requests()[2].kind, Kind::kPlayOnce);
  EXPECT_EQ(services.audio.PlayingVoices(), 1u);
}

TEST_F(AudioSourceTest, LoopingMusicFollowsItsSwitch) {
  AudioSource& track = MakeSource("track1", true, true);
  EXPECT_TRUE(services.audio.IsLooping("track1")) << "an enabled track plays";
  EXPECT_EQ(Requests().back().kind, Kind::kPlayLoop);
  EXPECT_EQ(Requests().back().group, AudioGroup::kMusic);

  track.SetEnabled(false);
  EXPECT_FALSE(services.audio.IsLooping("track1"));
  EXPECT_FALSE(track.IsPlaying());

  track.SetEnabled(true);
  EXPECT_TRUE(track.IsPlaying());
  track.Object().SetActive(false);
  EXPECT_FALSE(services.audio.IsLooping("track1"));
  track.Object().SetActive(true);
  // The three plays are the first enabling, the component switched back on and the object switched
  // back on.
  EXPECT_EQ(services.audio.PlayCount("track1"), 3u);

  rt.Destroy(track.Object());
  rt.Frame(kFrame);
  EXPECT_EQ(services.audio.PlayingVoices(), 0u) << "a destroyed source leaves nothing playing";
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingVoiceClamped) {
  AudioSource& track = MakeSource("track2", true, true);
  track.SetVolume(3.0f);
  EXPECT_EQ(track.volume, 1.0f);
  ASSERT_EQ(Requests().back().kind, Kind::kVolume);
  EXPECT_EQ(Requests().back().value, 1.0f);
  // The first request started the loop, so equal voices mean the volume change reached the running
  // voice without a restart.
  EXPECT_EQ(Requests().back().voice, Requests().front().voice);
}

TEST_F(AudioSourceTest, SteadyPlayStaysOffTheHeapWhenNotRecording) {
  // Recorded requests would pile up in a list whose growth allocates and would spoil the count.
  services.audio.SetRecording(false);
  // At 30 characters the names are too long for the inline buffer of common string
  // implementations, so a copy made on each play would show up as an allocation.
  AudioSource& effect = MakeSource("a_rather_long_effect_clip_name", false, false);
  AudioSource& music = MakeSource("a_rather_long_music_track_name", true, true);
  effect.Play();
  // One play and one frame before counting let first-use allocations happen outside the measured
  // loop.
  rt.Frame(kFrame);

  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 100; ++i) {
    effect.Play();
    music.SetEnabled(false);
    music.SetEnabled(true);
    rt.Frame(kFrame);
  }
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioSourceWithoutOutputTest, StaysSilent) {
  // Without services there is no voice to start or change, so playing and setting the volume must
  // simply do nothing.
  Runtime rt;
  AudioSource& source = rt.CreateObject("s").AddComponent<AudioSource>();
  source.clip = "jump";
  source.Play();
  source.SetVolume(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace zorvane
