/*
 * These tests cover the one audio manager that lives on from scene to scene while every scene
 * brings a copy of its own. They raise play events on EventBroker, run frames, and read what
 * reached the headless output: the recorded requests, the play counts and the looping clips. A
 * music change is not made by the raise itself but in a later frame, according to the scene active
 * then, so the order of raise, load and frame matters. Requests pile up until they are cleared, so
 * tests clear them before counting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "game/SoundIds.h"
#include "menu/AudioManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "scenes/GameAudio.h"
#include "scenes/GameScenes.h"
#include "scenes/TrackThemes.h"

namespace zorvane {
namespace {

using Kind = AudioRequest::Kind;

constexpr float kFrame = 1.0f / 60.0f;
// These must agree with the game's own scene numbers, because the last test uses them with the
// scenes that RegisterGameScenes sets up.
constexpr int kSplash = 0;
constexpr int kMenu = 1;
constexpr int kTrack = 2;
constexpr int kOtherTrack = 3;

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each scene brings its copy of the manager, as the game's scenes do.
    for (int scene : {kSplash, kMenu, kTrack, kOtherTrack}) {
      rt.Scenes().Register(scene, "Scene" + std::to_string(scene), [](Runtime& r) { BuildAudioManager(r); });
    }
  }

  // Loads at once and then runs one frame, in which the manager sees the new scene and picks its
  // music. Checks made straight after the load would be too early.
  void Enter(int scene) {
    ASSERT_TRUE(rt.Scenes().LoadNow(scene));
    rt.Frame(kFrame);
  }

  // The one music clip looping now; empty if none or several are.
  std::string Music() const {
    std::string playing;
    int loops = 0;
    for (const MusicTrack& track : MusicTracks()) {
      if (audio().IsLooping(track.clip)) {
        playing = std::string(track.clip);
        ++loops;
      }
    }
    // Two clips looping together give an empty string too, so a track that was not stopped when
    // the next began fails any comparison with a clip name.
    return loops == 1 ? playing : std::string();
  }

  // A const view for checks; tests that clear requests or set the mixer go through services.audio
  // instead.
  const NullAudioOutput& audio() const { return services.audio; }

  HeadlessServices services;
  Runtime rt{services.Services()};
};

bool IsTrackMusic(const std::string& clip) { return clip == "music_track" || clip == "music_track2"; }

TEST_F(AudioManagerTest, PlaysSoundNumberNFromItsStartAndIgnoresOtherNumbers) {
  Enter(kSplash);
  // Each number is an index into kClips. None of these sounds has been played before, so each call
  // makes a single play request with no stop ahead of it.
  for (int n = 0; n < static_cast<int>(SoundId::kClips.size()); ++n) {
    services.audio.ClearRequests();
    EventBroker::CallPlaySound(n);
    ASSERT_EQ(audio().Requests().size(), 1u) << "sound " << n;
    EXPECT_EQ(audio().Requests()[0].kind, Kind::kPlayOnce);
    EXPECT_EQ(audio().Requests()[0].clip, SoundId::kClips[static_cast<std::size_t>(n)]);
    EXPECT_EQ(audio().Requests()[0].group, AudioGroup::kSound);
  }

  // Ends the sounds left over from the loop. The first call with 2 then makes one request, and the
  // second makes two, a stop and a new play, which gives the three expected.
  services.audio.FinishOneShots();
  services.audio.ClearRequests();
  EventBroker::CallPlaySound(2);
  EventBroker::CallPlaySound(2);
  ASSERT_EQ(audio().Requests().size(), 3u);
  EXPECT_EQ(audio().Requests()[1].kind, Kind::kStop)
      << "a sound still playing starts again from its beginning";
  EXPECT_EQ(audio().Requests()[2].kind, Kind::kPlayOnce);

  services.audio.ClearRequests();
  // The valid numbers are 0 to 7: -1 is just below them, 8 just past them and 1000 far outside.
  // None may produce a request.
  for (int n : {-1, 8, 1000}) EventBroker::CallPlaySound(n);
  EXPECT_TRUE(audio().Requests().empty());
}

TEST_F(AudioManagerTest, MutedEffectsAreStillPlayedSoTheMixerAloneDecides) {
  Enter(kMenu);
  // Mutes at the mixer only, after the manager has started. The coin clip must still be counted as
  // played although its group's gain is 0.
  services.audio.Mixer().SetFloat("Sound", -80.0f);
  EventBroker::CallPlaySound(5);
  EXPECT_EQ(audio().PlayCount("coin"), 1u);
  EXPECT_EQ(audio().GroupGain(AudioGroup::kSound), 0.0f);
}

TEST_F(AudioManagerTest, TheFirstManagerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
  Enter(kSplash);
  AudioManager* first = AudioManager::instance;
  ASSERT_NE(first, nullptr);
  // The menu comes up twice, so a return to a scene seen before is covered as well: it builds
  // another copy, which must give way to the first manager.
  for (int scene : {kMenu, kTrack, kMenu}) {
    Enter(scene);
    EXPECT_EQ(AudioManager::instance, first) << "scene " << scene;
  }
  // Another frame passes before the count, so a copy that is still waiting to be removed is not
  // counted.
  rt.Frame(kFrame);
  // Counts objects by name, because the instance pointer alone would not show copies left lying in
  // the scene.
  EXPECT_EQ(std::count_if(rt.Objects().begin(), rt.Objects().end(),
                          [](const auto& o) { return o->Name() == "AudioManager"; }),
            1);

  services.audio.ClearRequests();
  EventBroker::CallPlaySound(0);
  EXPECT_EQ(audio().PlayCount("jump"), 1u) << "a copy never subscribes";
}

TEST_F(AudioManagerTest, TheInstanceGoesWithItsRuntime) {
  {
    // The inner scope gives a manager a whole runtime of its own to die with. The fixture's rt has
    // no manager yet, as no scene has been entered, so the pointer must be null afterwards.
    HeadlessServices other;
    Runtime earlier(other.Services());
    BuildAudioManager(earlier);
    EXPECT_NE(AudioManager::instance, nullptr);
  }
  EXPECT_EQ(AudioManager::instance, nullptr);
  AudioManager& manager = BuildAudioManager(rt);
  EXPECT_EQ(AudioManager::instance, &manager) << "a dead manager does not block the next";
}

TEST_F(AudioManagerTest, StartsWithTheMenuMusicOnItsFirstFrame) {
  Enter(kSplash);
  EXPECT_EQ(Music(), "music_menu");
  EXPECT_EQ(audio().PlayCount("music_menu"), 1u);
  // One voice in all: the menu music starts once and nothing else plays with it.
  EXPECT_EQ(audio().PlayingVoices(), 1u);
}

TEST_F(AudioManagerTest, PlayMusicSwitchesToTheMusicOfTheSceneTheLoaderLetsIn) {
  Enter(kMenu);
  // The loader raises playMusic in the frame whose end brings in the scene.
  EventBroker::CallPlayMusic();
  // The raise comes first and the frame inside Enter comes after the load, so the manager chooses
  // when the track is already active. Had it chosen at the raise, the menu music would have
  // started again and its count would be 2.
  Enter(kTrack);
  EXPECT_TRUE(IsTrackMusic(Music())) << Music();
  EXPECT_FALSE(audio().IsLooping("music_menu"));
  EXPECT_EQ(audio().PlayCount("music_menu"), 1u) << "the menu music was not restarted on the way out";

  EventBroker::CallPlayMusic();
  Enter(kMenu);
  EXPECT_EQ(Music(), "music_menu");
}

TEST_F(AudioManagerTest, ATrackChangeInATrackDrawsAmongTheTrackMusicTheSameOneIncluded) {
  Enter(kMenu);
  EventBroker::CallPlayMusic();
  Enter(kTrack);
  std::set<std::string> heard;
  bool repeated = false;
  std::string last = Music();
  // If the two clips are equally likely, 40 draws all give the same one with a chance of 2 in
  // 2^40, so hearing both is as good as certain; so is at least one repeat.
  for (int i = 0; i < 40; ++i) {
    // Adds both clips together because the draw may fall on either. The sum must grow by one even
    // if the same clip comes again, which proves that it restarts instead of just looping on.
    const std::size_t started = audio().PlayCount("music_track") + audio().PlayCount("music_track2");
    EventBroker::CallPlayMusic();
    rt.Frame(kFrame);
    EXPECT_EQ(audio().PlayCount("music_track") + audio().PlayCount("music_track2"), started + 1)
        << "each raise starts one track, from its beginning";
    const std::string now = Music();
    ASSERT_TRUE(IsTrackMusic(now)) << now;
    repeated = repeated || now == last;
    heard.insert(now);
    last = now;
  }
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(repeated);
}

TEST_F(AudioManagerTest, ASceneThatArrivesWithoutARaiseStillGetsItsMusic) {
  Enter(kMenu);
  EventBroker::CallPlayMusic();
  rt.Frame(kFrame);  // the switch is made before the load is let in
  EXPECT_EQ(Music(), "music_menu");
  // The only raise was used up while the menu was still active. Nothing raises again here, so the
  // manager has to notice the change of scene by itself.
  Enter(kTrack);
  EXPECT_TRUE(IsTrackMusic(Music())) << Music();
}

TEST_F(AudioManagerTest, AppliesTheStoredSettingsAsSoonAsItIsCreated) {
  services.Store().SetInt(SaveKeys::kMusic, 1);
  // No frame follows, so the stored mute must reach the mixer while the manager is being built,
  // before any music can be heard.
  BuildAudioManager(rt);
  EXPECT_EQ(services.audio.Mixer().GetFloat("Music"), -80.0f);
  EXPECT_EQ(services.audio.Mixer().GetFloat("Sound"), 0.0f);
  EXPECT_EQ(audio().GroupGain(AudioGroup::kMusic), 0.0f);
}

TEST_F(AudioManagerTest, StaysOffTheHeapWhilePlaying) {
  Enter(kTrack);
  // Recorded requests are kept in a growing list, whose allocations would be counted along with
  // the manager's.
  services.audio.SetRecording(false);
  // Ten passes play each of the eight sounds at least once, so memory claimed on first use is
  // taken before the count is read.
  for (int i = 0; i < 10; ++i) {
    EventBroker::CallPlaySound(i % 8);
    rt.Frame(kFrame);
  }
  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 120; ++i) {
    EventBroker::CallPlaySound(i % 8);
    // Ends each sound in the pass that began it, so 120 sounds don't leave more and more voices
    // playing.
    services.audio.FinishOneShots();
    rt.Frame(kFrame);
  }
  EXPECT_EQ(AllocationCount(), before);
}

TEST(AudioManagerInTheGameTest, EachTrackThemePlaysItsOwnMusic) {
  HeadlessServices services;
  Runtime rt(services.Services());
  rt.Scenes().Register(kMenu, "Menu", [](Runtime& r) { BuildAudioManager(r); });
  for (int level = 0; level < kTrackThemeCount; ++level) {
    rt.Scenes().Register(TrackThemes::SceneOf(level), "Track", [](Runtime& r) { BuildAudioManager(r); });
  }
  ASSERT_TRUE(rt.Scenes().LoadNow(kMenu));
  rt.Frame(kFrame);
  std::set<std::string> heard;
  for (int level = kTrackThemeCount - 1; level >= 0; --level) {
    const TrackTheme& theme = TrackThemes::ForLevel(level);
    EventBroker::CallPlayMusic();
    ASSERT_TRUE(rt.Scenes().LoadNow(TrackThemes::SceneOf(level)));
    rt.Frame(kFrame);
    std::string playing;
    for (const MusicTrack& track : MusicTracks()) {
      // Joins the names of all looping clips. Two at once would make a string equal to neither of
      // the theme's clips, and the check below would fail.
      if (services.audio.IsLooping(track.clip)) playing += std::string(track.clip);
    }
    EXPECT_TRUE(playing == theme.music[0] || playing == theme.music[1]) << theme.key << " plays " << playing;
    heard.insert(playing);
  }
  // As many different clips as themes means that no two themes played the same one.
  EXPECT_EQ(heard.size(), static_cast<std::size_t>(kTrackThemeCount));
}

TEST(AudioManagerInTheGameTest, TheGamesScenesPlayMenuMusicThenTrackMusic) {
  HeadlessServices services;
  services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
  Runtime rt(services.Services());
  RegisterGameScenes(rt.Scenes());
  ASSERT_TRUE(rt.Scenes().LoadNow(kSplash));
  rt.Frame(kFrame);
  EXPECT_TRUE(services.audio.IsLooping("music_menu")) << "from the splash on";

  // Stops as soon as the menu is active. The limit of 600 frames, 10 s of game time, keeps the
  // test from hanging if it never is.
  for (int i = 0; i < 600 && rt.Scenes().ActiveScene() != kMenu; ++i) rt.Frame(kFrame);
  rt.Frame(kFrame);
  EXPECT_TRUE(services.audio.IsLooping("music_menu"));

  EventBroker::CallLoadLevel(kTrack);
  for (int i = 0; i < 600 && rt.Scenes().ActiveScene() != kTrack; ++i) rt.Frame(kFrame);
  // The loop ends once the track is active; this frame lets the manager react to it before the
  // music is checked.
  rt.Frame(kFrame);
  EXPECT_FALSE(services.audio.IsLooping("music_menu"));
  EXPECT_TRUE(services.audio.IsLooping("music_track") || services.audio.IsLooping("music_track2"));
}

}  // namespace
}  // namespace zorvane
