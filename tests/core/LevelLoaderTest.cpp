/*
 * Checks what a level load waits for before the scene is replaced: the background load reaching
 * its held progress, the curtain's FadeIn reporting its end and, for a track with the tutorial on,
 * the player closing the panel. LoaderWorld builds small scenes, and tests raise loads through the
 * broker, run frames and compare the frame numbers at which the fade ended, the panel came on or
 * the scene changed. The length of a load is measured on a separate runtime, so the tests do not
 * fix it as a number. The pointers in LoaderWorld change with each scene built, so they must be
 * read again after a switch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>

#include "core/EventBroker.h"
#include "core/LevelLoader.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Animator.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlowFade = 0.5f;     // ends long after the load is held
constexpr float kInstantFade = 0.0f;  // ends on the frame after it starts
constexpr int kStart = 0;
constexpr int kMenu = 1;
constexpr int kTrack = 2;
constexpr int kSceneCount = 3;
// At 60 frames a second this is 5 seconds, ten times the slow fade, so a load that could go
// through would have done so by then.
constexpr int kPatience = 300;  // frames a test waits for something that should not happen

// Belongs to no scene, so its count carries on when scenes are replaced.
struct MusicCounter {
  int count = 0;
  void PlayMusic() { ++count; }
};

// Frames a background load started before a frame takes to reach its held
// progress, measured on a bare runtime.
int FramesToHeldProgress() {
  // The load starts before the first frame, just as in tests that raise loadLevel right after
  // Start. That lets the result be compared directly with frame numbers in their runtime.
  Runtime probe;
  probe.Scenes().Register(0, "probe", [](Runtime&) {});
  const auto load = probe.Scenes().LoadInBackground(0);
  int frames = 0;
  while (load->Progress() < SceneLoad::kHeldProgress) {
    probe.Frame(kFrame);
    ++frames;
  }
  return frames;
}

// A runtime whose scenes each hold a loader, a curtain whose "FadeIn" lasts
// `fade` game seconds, and a switched-off panel. The pointers follow the
// scene built last.
class LoaderWorld {
 public:
  explicit LoaderWorld(float fade = kSlowFade, std::optional<int> storedFlag = std::nullopt) : fade_(fade) {
    // Without a value the key stays absent, which is a case of its own beside a stored 0. The
    // store is filled before a scene is built.
    if (storedFlag) services.Store().SetInt(SaveKeys::kCantShowTutorial2, *storedFlag);
    for (int i = 0; i < kSceneCount; ++i) {
      // The builder keeps a pointer to this world, which is one reason why the class cannot be
      // copied.
      rt.Scenes().Register(i, "scene" + std::to_string(i), [this, i](Runtime& r) { BuildScene(r, i); });
    }
    EventBroker::playMusic.Add(&music, &MusicCounter::PlayMusic);
  }
  // The broker's events are static and outlive this object, so the counter has to be taken off
  // before it is gone.
  ~LoaderWorld() { EventBroker::playMusic.Remove(&music, &MusicCounter::PlayMusic); }
  LoaderWorld(const LoaderWorld&) = delete;
  LoaderWorld& operator=(const LoaderWorld&) = delete;

  void Start() { rt.Scenes().LoadNow(kStart); }
  // Returns the number of the frame just run, on the same count that fadeEndFrame is taken from.
  int Frame() {
    rt.Frame(kFrame);
    return static_cast<int>(rt.GetTime().FrameCount());
  }
  // Runs frames until a scene is built: the number of the frame at whose
  // end that happened, or 0 after kPatience frames. panelShown tells whether
  // the old scene's panel was on after any of them.
  int RunUntilSceneChange(bool* panelShown = nullptr) {
    // Builds are counted instead of asking for the active scene, so loading the scene that is
    // already active is noticed too.
    const int before = Builds();
    for (int i = 0; i < kPatience; ++i) {
      const int frame = Frame();
      // This return has to come before the panel is read: a build has just pointed panel at the
      // new scene's object.
      if (Builds() != before) return frame;
      if (panelShown != nullptr && panel->ActiveSelf()) *panelShown = true;
    }
    return 0;
  }
  // Runs frames until the panel is on: the frame number, or 0.
  int RunUntilPanelShown() {
    for (int i = 0; i < kPatience; ++i) {
      const int frame = Frame();
      if (panel->ActiveSelf()) return frame;
    }
    return 0;
  }
  int Builds() const { return std::accumulate(builds.begin(), builds.end(), 0); }
  int StoredFlag() const { return services.memoryStore.GetInt(SaveKeys::kCantShowTutorial2); }

  HeadlessServices services;
  Runtime rt{services.Services()};
  MusicCounter music;
  std::array<int, kSceneCount> builds{};
  // Looked at while a scene is being built, so a test must change it before Start to affect the
  // first scene.
  bool fadeCallsDone = true;
  // Stays 0 until a FadeIn has ended and reported it, so tests can tell a fade that never
  // finished.
  int fadeEndFrame = 0;
  LevelLoader* loader = nullptr;
  Animator* curtain = nullptr;
  SceneObject* panel = nullptr;

 private:
  void BuildScene(Runtime& r, int index) {
    ++builds[static_cast<std::size_t>(index)];
    loader = &r.CreateObject("Loader").AddComponent<LevelLoader>();
    curtain = &r.CreateObject("Curtain").AddComponent<Animator>();
    curtain->AddState({.name = "FadeOut", .duration = 0.0f});
    AnimatorState fadeIn{.name = "FadeIn", .duration = fade_};
    if (fadeCallsDone) {
      // Stands for the event at the end of the curtain's animation. The frame is noted before the
      // loader is told, and loader is looked up when the fade ends, not when the state is added.
      fadeIn.onEnd = [this, &r] {
        fadeEndFrame = static_cast<int>(r.GetTime().FrameCount());
        loader->FaderDone();
      };
    }
    curtain->AddState(std::move(fadeIn));
    curtain->AddState({.name = "EndFade", .duration = 0.0f});
    panel = &r.CreateObject("TutorialPanel");
    panel->SetActive(false);
    loader->anim = curtain;
    loader->loadTutorialGO = panel;
  }

  float fade_;
};

class LevelLoaderTest : public ::testing::Test {
 protected:
};

TEST_F(LevelLoaderTest, SceneIsReplacedOnlyWhenBothTheLoadAndTheFadeAreThroughWhicheverEndsLast) {
  struct Case {
    const char* name;
    float fade;
    bool fadeEndsLast;
  };
  // Measured once for both cases: the slow fade has to end after this frame and the instant one no
  // later than it.
  const int held = FramesToHeldProgress();
  for (const Case& c : {Case{"slow fade", kSlowFade, true}, Case{"instant fade", kInstantFade, false}}) {
    SCOPED_TRACE(c.name);
    LoaderWorld w(c.fade);
    w.Start();
    EventBroker::CallLoadLevel(kMenu);

    const int switched = w.RunUntilSceneChange();

    // A 0 would mean that the fade never reported its end, and the maximum below would then check
    // the load alone.
    ASSERT_GT(w.fadeEndFrame, 0);
    EXPECT_EQ(w.fadeEndFrame > held, c.fadeEndsLast) << "the case does not test the order it names";
    // The switch comes on the later of the two frames, with no frame lost after it.
    EXPECT_EQ(switched, std::max(w.fadeEndFrame, held));
    EXPECT_EQ(w.rt.Scenes().ActiveScene(), kMenu);
    EXPECT_EQ(w.music.count, 1) << "music is started once, however long the load still takes";
  }
}

TEST_F(LevelLoaderTest, CurtainThatNeverReportsTheEndOfFadeInHoldsTheLoadForever) {
  LoaderWorld w;
  w.fadeCallsDone = false;
  w.Start();
  EventBroker::CallLoadLevel(kMenu);

  // The load has long reached its held progress after 300 frames, but that alone must not replace
  // the scene. The music waits for the fade in the same way.
  EXPECT_EQ(w.RunUntilSceneChange(), 0);
  EXPECT_EQ(w.rt.Scenes().ActiveScene(), kStart);
  EXPECT_EQ(w.music.count, 0);
}

TEST_F(LevelLoaderTest, MenuAndTracksWithTheTutorialOffLoadWithoutThePanel) {
  struct Case {
    int scene;
    std::optional<int> stored;
  };
  // For a track, 1 and -3 both count as "tutorial off", so the test is for nonzero and not for 1.
  // The menu goes without the panel for a missing key, 0 and 1 alike.
  const Case cases[] = {{kMenu, std::nullopt}, {kMenu, 0}, {kMenu, 1}, {kTrack, 1}, {kTrack, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + ", stored " +
                 (c.stored ? std::to_string(*c.stored) : "none"));
    LoaderWorld w(kSlowFade, c.stored);
    w.Start();
    EventBroker::CallLoadLevel(c.scene);

    bool panelShown = false;
    const int switched = w.RunUntilSceneChange(&panelShown);

    EXPECT_FALSE(panelShown);
    // The slow fade ends after the load is held, so it decides the frame of the switch.
    EXPECT_EQ(switched, w.fadeEndFrame);
    EXPECT_EQ(w.rt.Scenes().ActiveScene(), c.scene);
    EXPECT_EQ(w.music.count, 1);
  }
}

TEST_F(LevelLoaderTest, TrackWithTheTutorialOnWaitsForThePanelToBeClosed) {
  enum class Close { kPlay, kNeverShowAgain };
  struct Case {
    std::optional<int> stored;
    float fade;
    Close close;
    int storedAfter;
  };
  const Case cases[] = {
      {std::nullopt, kSlowFade, Close::kPlay, 0},
      {0, kInstantFade, Close::kPlay, 0},
      {std::nullopt, kInstantFade, Close::kNeverShowAgain, 1},
      {0, kSlowFade, Close::kNeverShowAgain, 1},
  };
  // The sequence sees the held progress on the frame after the load reached it.
  const int heldSeen = FramesToHeldProgress() + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.close == Close::kPlay ? "play" : "never show again") + ", fade " +
                 std::to_string(c.fade));
    LoaderWorld w(c.fade, c.stored);
    w.Start();
    EventBroker::CallLoadLevel(kTrack);

    const int shown = w.RunUntilPanelShown();
    // Again the later of two events, but the load counts from the frame after it was held. With
    // the instant fade this is what sets the frame.
    EXPECT_EQ(shown, std::max(w.fadeEndFrame, heldSeen));
    for (int i = 0; i < kPatience; ++i) w.Frame();
    EXPECT_EQ(w.rt.Scenes().ActiveScene(), kStart) << "the track waits for the player";
    // Music is held back along with the track, although the fade has long ended.
    EXPECT_EQ(w.music.count, 0);

    if (c.close == Close::kPlay) {
      w.loader->PlayBtn();
    } else {
      w.loader->NeverShowAgainBtn();
    }
    EXPECT_FALSE(w.panel->ActiveSelf());
    // One frame is enough, since the load and the fade are both done and closing the panel was the
    // last thing missing.
    w.Frame();
    EXPECT_EQ(w.rt.Scenes().ActiveScene(), kTrack);
    EXPECT_EQ(w.music.count, 1);
    // Playing on leaves the flag at 0, and a key that was missing is also read as 0 here; the
    // other button stores 1.
    EXPECT_EQ(w.StoredFlag(), c.storedAfter);
  }
}

TEST_F(LevelLoaderTest, NeverShowAgainLetsLaterTrackLoadsGoStraightThrough) {
  LoaderWorld w;
  w.Start();
  EventBroker::CallLoadLevel(kTrack);
  ASSERT_GT(w.RunUntilPanelShown(), 0);
  w.loader->NeverShowAgainBtn();
  w.Frame();
  // Shows that the switch has happened, so the next raise is heard by the loader of the new scene.
  // That loader has to find the flag that the old one stored.
  ASSERT_EQ(w.builds[kTrack], 1);

  EventBroker::CallLoadLevel(kTrack);
  bool panelShown = false;
  EXPECT_GT(w.RunUntilSceneChange(&panelShown), 0);
  EXPECT_FALSE(panelShown);
  // The track was loaded from the track itself, so the active scene would look the same with or
  // without a second load; the build count tells them apart.
  EXPECT_EQ(w.builds[kTrack], 2);
}

TEST_F(LevelLoaderTest, TwoQuickRaisesStartTwoLoadsAndTheSceneIsReplacedOnce) {
  LoaderWorld w;
  w.Start();
  EventBroker::CallLoadLevel(kMenu);
  EventBroker::CallLoadLevel(kMenu);
  w.Frame();
  // The second raise neither replaces the first sequence nor is dropped. Both run until the scene
  // that owns them goes away.
  EXPECT_EQ(w.loader->RunningSequences(), 2u);

  ASSERT_GT(w.RunUntilSceneChange(), 0);
  // Gives the second load time to replace the scene once more, if it were still alive.
  for (int i = 0; i < kPatience; ++i) w.Frame();
  EXPECT_EQ(w.builds[kMenu], 1) << "the second load left with the scene that asked for it";
}

TEST_F(LevelLoaderTest, LoadHeldBackByALeftSceneDoesNotHoldUpTheNextScenesLoads) {
  LoaderWorld w;
  w.Start();
  EventBroker::CallLoadLevel(kTrack);
  // Two loads of the track are now under way, and the scene is replaced once, so one of them is
  // left over at its held progress.
  EventBroker::CallLoadLevel(kTrack);
  ASSERT_GT(w.RunUntilPanelShown(), 0);
  w.loader->PlayBtn();
  w.Frame();
  ASSERT_EQ(w.rt.Scenes().ActiveScene(), kTrack);

  // If loads were worked off strictly in turn, this one would wait behind the leftover load and
  // the scene would not change.
  EventBroker::CallLoadLevel(kMenu);
  EXPECT_GT(w.RunUntilSceneChange(), 0);
  EXPECT_EQ(w.rt.Scenes().ActiveScene(), kMenu);
}

TEST_F(LevelLoaderTest, LoadOfAMissingSceneOpensTheCurtainAgainAndLaterLoadsStillWork) {
  LoaderWorld w;
  w.Start();
  // Index 7, while scenes 0 to 2 are registered.
  EventBroker::CallLoadLevel(kSceneCount + 4);

  EXPECT_EQ(w.RunUntilSceneChange(), 0);
  // The curtain had begun to close for this load, so it has to be opened again or the player would
  // be left behind it.
  EXPECT_EQ(w.curtain->CurrentState(), "FadeOut");
  EXPECT_EQ(w.music.count, 0);

  // The curtain closed once in this scene, so the next load need not wait.
  EventBroker::CallLoadLevel(kMenu);
  const int asked = static_cast<int>(w.rt.GetTime().FrameCount());
  // The result is a frame number counted from the start of the runtime, so the frame of the
  // request is added. Waiting for another slow fade would end later than this.
  EXPECT_EQ(w.RunUntilSceneChange(), asked + FramesToHeldProgress());
  EXPECT_EQ(w.rt.Scenes().ActiveScene(), kMenu);
}

TEST_F(LevelLoaderTest, FaderPlaysTheCurtainStates) {
  struct Case {
    bool fadeIn;
    const char* state;
  };
  for (const Case& c : {Case{true, "EndFade"}, Case{false, "FadeOut"}}) {
    SCOPED_TRACE(c.state);
    LoaderWorld w;
    w.Start();
    // Starts from a state that neither case expects, so the state found afterwards must come from
    // the raise.
    w.curtain->Play("FadeIn");
    EventBroker::CallFader(c.fadeIn);
    EXPECT_EQ(w.curtain->CurrentState(), c.state);
  }
}

TEST_F(LevelLoaderTest, SwitchedOffLoaderHearsNeitherLoadsNorFadesAndHearsThemOnceBackOn) {
  LoaderWorld w;
  w.Start();
  w.loader->Object().SetActive(false);
  // FadeIn is set by hand because the ignored fader call would have played FadeOut; the state
  // staying as it is shows that nobody heard it.
  w.curtain->Play("FadeIn");
  EventBroker::CallFader(false);
  EventBroker::CallLoadLevel(kMenu);
  EXPECT_EQ(w.curtain->CurrentState(), "FadeIn");
  EXPECT_EQ(w.loader->RunningSequences(), 0u);

  w.loader->Object().SetActive(true);
  EventBroker::CallLoadLevel(kMenu);
  // Counted right after the raise, without a frame in between. One sequence, and later one music
  // start, show that switching back on subscribed the loader just once.
  EXPECT_EQ(w.loader->RunningSequences(), 1u);
  EXPECT_GT(w.RunUntilSceneChange(), 0);
  EXPECT_EQ(w.music.count, 1);
}

}  // namespace
}  // namespace zorvane
