/*
 * Plays the built track scene from outside, through taps, keys, adverts and frames, and checks
 * runs, deaths, panels, revives, restarts and heap use. The scene builder adds a RaiseLog that
 * records what the run raises, and the fixture's log pointer follows it to the newest load of the
 * track. A typical test waits out the count-in, kills the figure or pauses, waits for the panel
 * and answers it. Tests that go through several cases reset the static EventBroker and reload the
 * track before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "core/GameManagerTestScene.h"
#include "core/RunStatsRecorder.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/UiSystem.h"
#include "scenes/TrackScene.h"
#include "services/AdsManager.h"
#include "support/UiTestSupport.h"

namespace zorvane {
namespace {

using testing::kFrameSeconds;
using testing::RaiseLog;

constexpr int kTrack = 2;
constexpr int kMenu = 1;

class TrackSceneTest : public ::testing::Test {
 protected:
  TrackSceneTest() : rt(services.Services()) {
    // The tutorial would hold every track load until it is closed.
    services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
    rt.Scenes().Register(kMenu, "Menu", [](Runtime&) {});
    // Runs again on each load of the track, so log points at the new scene's RaiseLog afterwards.
    // A pointer kept from before a reload would belong to the old scene.
    rt.Scenes().Register(kTrack, "Track", [this](Runtime& r) {
      BuildTrackScene(r, kTrack);
      log = &r.CreateObject("RaiseLog").AddComponent<RaiseLog>();
    });
  }
  void SetUp() override { rt.Scenes().LoadNow(kTrack); }

  void Frames(float realSeconds) {
    // Adding a half rounds to the nearest whole frame, so a quotient that lands just under an
    // integer does not lose one. With frames of 1/60 s, 3.1 s gives 186 frames and 0 s gives none.
    const int frames = static_cast<int>(realSeconds / kFrameSeconds + 0.5f);
    for (int i = 0; i < frames; ++i) rt.Frame(kFrameSeconds);
  }
  GameManager& Run() { return *rt.FindActive<GameManager>(); }
  const Button& Control(const char* name) { return *rt.FindByName(name)->GetComponent<Button>(); }
  SceneObject& Object(const char* name) { return *rt.FindByName(name); }
  // Gives -1 for a counter that is not registered, so a test expecting 0 also proves that the
  // counter exists.
  std::int64_t Metric(const char* name) const {
    // The type needs its namespace here because this member function hides the name Metric.
    const zorvane::Metric* metric = rt.GetMetrics().Find(name);
    return metric != nullptr ? metric->Value() : -1;
  }
  // Stages a death without a collision: raises the revive question, then hands the figure back to
  // its pool. The callers wait 2.1 s afterwards for the panel to be up.
  void Die() {
    EventBroker::CallAskingToRevive();
    Pool::instance->ReturnPooledObjectToQueue(PoolId::kPlayer, rt.FindWithTag("Player"));
  }

  HeadlessServices services;
  Runtime rt;
  RaiseLog* log = nullptr;
};

TEST_F(TrackSceneTest, TheRunControllerIsEnabledFirstSoTheFigureIsOutForEveryOtherStartGameHandler) {
  // Every component matches the type Component, so this finds the first active one; being the same
  // object as the GameManager puts the controller at the head of the order.
  EXPECT_EQ(rt.FindActive<Component>(), rt.FindActive<GameManager>());

  Frames(3.1f);

  // A single entry shows that startGame reached the log once, and true that the figure was already
  // out by then.
  EXPECT_EQ(log->figureOutAtStart, (std::vector<bool>{true}));
  ASSERT_EQ(log->figureAndSpawnAtStart.size(), 1u);
  EXPECT_EQ(log->figureAndSpawnAtStart[0].first, log->figureAndSpawnAtStart[0].second);
}

TEST_F(TrackSceneTest, TheRunReportCountsRunsStartedAndDeaths) {
  EXPECT_EQ(Metric(RunStatsRecorder::kRunsStarted), 0);
  EXPECT_EQ(Metric(RunStatsRecorder::kDeaths), 0);
  Frames(3.1f);
  EXPECT_EQ(Metric(RunStatsRecorder::kRunsStarted), 1);

  Die();

  EXPECT_EQ(Metric(RunStatsRecorder::kDeaths), 1);
}

TEST_F(TrackSceneTest, ThePoolHasATemplateForEveryTrackPoolId) {
  // The pool makes its copies on its first frame, so it has to run before anything is taken out.
  Frames(kFrameSeconds);
  Pool& pool = *Pool::instance;
  ASSERT_GE(pool.templates.size(), static_cast<std::size_t>(PoolId::kCount));
  const std::vector<std::pair<int, std::string>> tagged = {
      {PoolId::kMagnetPickup, "PowerUp01"},
      {PoolId::kCoinDoublerPickup, "PowerUp02"},
      {PoolId::kMultiformPickup, "PowerUp03"},
      {PoolId::kPlayer, "Player"},
  };
  // Comparing tags catches templates that are present but stand under the wrong ID, which the
  // spawn loop below would let through.
  for (const auto& [id, tag] : tagged) EXPECT_EQ(pool.GetPooledObject(id)->Tag(), tag) << "pool ID " << id;
  for (int id = 0; id < PoolId::kCount; ++id) {
    EXPECT_NE(pool.SpawnPooledObjectReturnGO(id, Vec3{}), nullptr) << "pool ID " << id;
  }
}

TEST_F(TrackSceneTest, EffectsGiveThemselvesBackToThePool) {
  Frames(kFrameSeconds);
  Pool& pool = *Pool::instance;
  // Walks a run of consecutive IDs with both ends included, so the effect IDs have to stay side by
  // side in PoolId.
  for (int id = PoolId::kDeathEffect; id <= PoolId::kMultiformPickupEffect; ++id) {
    SCOPED_TRACE(id);
    // Counted before the spawn and compared after 2.1 s, which has to outlast the effect: an
    // effect that stayed out would leave the count one lower.
    const std::size_t idle = pool.IdleCount(id);
    pool.SpawnPooledObject(id, Vec3{});
    Frames(2.1f);
    EXPECT_EQ(pool.IdleCount(id), idle);
  }
}

TEST_F(TrackSceneTest, ThePauseControlPausesAndThePanelsResumeControlCountsBackIn) {
  Frames(3.1f);
  const Label& header = *Object("Header").GetComponent<Label>();

  ASSERT_TRUE(testing::Tap(rt, Control("PauseBtn")));
  EXPECT_EQ(rt.GetTime().TimeScale(), 0.0f);
  EXPECT_TRUE(Object("RunPanel").ActiveSelf());
  EXPECT_EQ(header.Text(), "Pause");
  EXPECT_FALSE(Object("GameplayHUD").ActiveSelf());
  EXPECT_FALSE(Object("ReviveBtn").ActiveSelf());

  ASSERT_TRUE(testing::Tap(rt, Control("ResumeBtn")));
  // The panel is gone as soon as the tap is done, while the time scale is checked only after the
  // count-in has had its 3.1 s.
  EXPECT_FALSE(Object("RunPanel").ActiveSelf());
  EXPECT_TRUE(Object("GameplayHUD").ActiveSelf());
  Frames(3.1f);
  EXPECT_EQ(rt.GetTime().TimeScale(), 1.0f);
}

TEST_F(TrackSceneTest, TheBackKeyPausesAndTheFirstEnterGoesOnWithTheRun) {
  Frames(3.1f);
  rt.GetInput().SetLastDevice(InputDevice::kKeyboard);
  rt.GetInput().QueueBack();
  Frames(2 * kFrameSeconds);
  ASSERT_TRUE(Object("RunPanel").ActiveSelf());
  EXPECT_TRUE(Control("ResumeBtn").focused) << "the ring shows where Enter acts";

  // With the ring taken away, Confirm still has to find the panel's own first answer instead of
  // relying on the focus.
  rt.Ui().Focus(nullptr);
  EXPECT_TRUE(rt.Ui().Confirm());
  EXPECT_FALSE(Object("RunPanel").ActiveSelf());
}

TEST_F(TrackSceneTest, TheFirstEnterOnEachPanelOfTheRunAnswersIt) {
  struct Case {
    const char* name;
    // Two deaths are needed for the game over panel: the first is answered with a watched advert,
    // and the second then finds no further revive on offer.
    int deaths;  // none: the back key pauses
    const char* header;
    const char* answer;
    InputDevice lastUsed;
  };
  for (const Case& c :
       {Case{"paused", 0, "Pause", "ResumeBtn", InputDevice::kKeyboard},
        Case{"a revive on offer", 1, "Resume", "ReviveBtn", InputDevice::kKeyboard},
        Case{"game over", 2, "Game Over!", "RestartBtn", InputDevice::kKeyboard},
        Case{"a revive on offer, after a click", 1, "Resume", "ReviveBtn", InputDevice::kPointer},
        Case{"game over, after a click", 2, "Game Over!", "RestartBtn", InputDevice::kPointer}}) {
    SCOPED_TRACE(c.name);
    // The broker is static and outlives the scene, so it is reset before the new scene is built,
    // not after.
    EventBroker::ResetForTests();
    rt.Scenes().LoadNow(kTrack);
    Frames(3.1f);
    if (c.deaths == 0) rt.GetInput().QueueBack();
    for (int death = 1; death <= c.deaths; ++death) {
      Die();
      Frames(2.1f);
      // The last death keeps its panel open for the checks below; with deaths = 2, the first pass
      // revives and the second stops here.
      if (death == c.deaths) break;
      ASSERT_TRUE(testing::Tap(rt, Control("ReviveBtn")));
      ASSERT_TRUE(services.ads.Complete(AdResult::kWatched));
      Frames(3.1f);
    }
    // Set after the taps above, so that the case's own device is in force when the panel is
    // answered.
    rt.GetInput().SetLastDevice(c.lastUsed);
    Frames(2 * kFrameSeconds);
    ASSERT_TRUE(Object("RunPanel").ActiveSelf());
    EXPECT_EQ(Object("Header").GetComponent<Label>()->Text(), c.header);
    // The ring is required only after keyboard use. In the click cases Confirm must reach the same
    // answer, whatever the focus shows.
    if (c.lastUsed == InputDevice::kKeyboard) {
      const Button* focused = rt.Ui().Focused();
      EXPECT_EQ(focused != nullptr ? focused->Object().Name() : "no focus", c.answer)
          << "the ring shows where Enter acts";
    }
    // Emptied so that a loadLevel entry found below can only come from the Confirm.
    log->Clear();

    EXPECT_TRUE(rt.Ui().Confirm());
    // Works out which control acted from its effect: an advert that could be completed means
    // revive, a last entry of loadLevel:2 means restart, and a panel closed without either means
    // resume.
    std::string answered = "nothing";
    if (services.ads.Complete(AdResult::kWatched)) {
      answered = "ReviveBtn";
    } else if (!log->entries.empty() && log->entries.back() == "loadLevel:" + std::to_string(kTrack)) {
      answered = "RestartBtn";
    } else if (!Object("RunPanel").ActiveSelf()) {
      answered = "ResumeBtn";
    }
    EXPECT_EQ(answered, c.answer);
  }
}

TEST_F(TrackSceneTest, TheResultValuesShareOneSizeOfTextAndOfBoxClearOfTheirIcons) {
  Frames(3.1f);
  ASSERT_TRUE(testing::Tap(rt, Control("PauseBtn")));
  const auto rect = [&](const std::string& name) {
    return RectPlacement::FrameOf(Object(name.c_str())).rect;
  };
  // The distance value is the yardstick; the other three cells are compared with its font size and
  // box.
  const Rect distance = rect("ResultDistanceValue");
  const int size = Object("ResultDistanceValue").GetComponent<Label>()->fontSize;
  for (const std::string cell : {"ResultCoins", "ResultGems", "ResultBest"}) {
    SCOPED_TRACE(cell);
    const Rect value = rect(cell + "Value");
    EXPECT_EQ(Object((cell + "Value").c_str()).GetComponent<Label>()->fontSize, size);
    EXPECT_FLOAT_EQ(value.width, distance.width) << "a narrower box shrinks its value";
    EXPECT_FLOAT_EQ(value.height, distance.height);
    // From left to right, the icon has to end before the value begins, and the value has to end
    // inside its cell.
    EXPECT_LE(rect(cell + "Icon").Right(), value.x);
    EXPECT_LE(value.Right(), rect(cell).Right());
  }
}

TEST_F(TrackSceneTest, RestartAndLeaveFromAPausedRunLoadTheirSceneWhichStartsUnpaused) {
  struct Case {
    const char* control;
    int scene;
  };
  for (const Case& c : {Case{"RestartBtn", kTrack}, Case{"LeaveBtn", kMenu}}) {
    SCOPED_TRACE(c.control);
    EventBroker::ResetForTests();
    rt.Scenes().LoadNow(kTrack);
    Frames(3.1f);
    ASSERT_TRUE(testing::Tap(rt, Control("PauseBtn")));
    log->Clear();

    ASSERT_TRUE(testing::Tap(rt, Control(c.control)));
    // The order is part of the check: the stats are saved and the three power-ups switched off
    // before the load is asked for. The log is read before more frames run, because it belongs to
    // the scene being replaced.
    EXPECT_EQ(log->entries,
              (std::vector<std::string>{"saveStats", "poweUp01Collected:0", "poweUp02Collected:0",
                                        "poweUp03Collected:0", "loadLevel:" + std::to_string(c.scene)}));
    Frames(1.0f);

    EXPECT_EQ(rt.Scenes().ActiveScene(), c.scene);
    if (c.scene == kTrack) {
      EXPECT_EQ(rt.GetTime().TimeScale(), 1.0f);
    }
  }
}

TEST_F(TrackSceneTest, TheFirstEndPanelRevivesThroughAWatchedAdvert) {
  rt.CreateObject("AdsManager").AddComponent<AdsManager>();
  services.ads.SetAvailable(true);
  Frames(3.1f);
  Die();
  // The end panel comes up some time after the death, so it is looked for after 2.1 s.
  Frames(2.1f);
  EXPECT_TRUE(Object("RunPanel").ActiveSelf());
  EXPECT_EQ(Object("Header").GetComponent<Label>()->Text(), "Resume");

  ASSERT_TRUE(testing::Tap(rt, Control("ReviveBtn")));
  ASSERT_TRUE(services.ads.Complete(AdResult::kWatched));
  EXPECT_FALSE(Object("RunPanel").ActiveSelf());
  Frames(3.1f);

  EXPECT_EQ(log->figureOutAtRevive, (std::vector<bool>{true}));
  EXPECT_FALSE(Run().death);
}

TEST_F(TrackSceneTest, OnceTheTrackRestartsBehindTheCurtainItsPanelOpensNoAdvert) {
  // Closing the revive advert restarts the track; Enter, or a click, while
  // the curtain closes must not open a second advert over the new run.
  enum class Press : std::uint8_t { kEnter, kClick };
  struct Case {
    const char* name;
    // Zero runs no frames at all, so the press comes straight after the advert closes; 0.25 is 15
    // frames of 1/60 s.
    float after;  // real seconds after the advert was closed
    Press press;
  };
  for (const Case& c :
       {Case{"Enter at once", 0.0f, Press::kEnter}, Case{"Enter mid-fade", 0.25f, Press::kEnter},
        Case{"a click mid-fade", 0.25f, Press::kClick}}) {
    SCOPED_TRACE(c.name);
    EventBroker::ResetForTests();
    rt.Scenes().LoadNow(kTrack);
    // The counters run on across the cases.
    const std::int64_t watched = Metric(AdsManager::kAdvertsWatched);
    const std::int64_t closed = Metric(AdsManager::kAdvertsClosed);
    const std::int64_t runs = Metric(RunStatsRecorder::kRunsStarted);
    const std::int64_t revives = Metric(RunStatsRecorder::kRevives);
    services.ads.SetAvailable(true);
    Frames(3.1f);
    Die();
    Frames(2.1f);
    rt.GetInput().SetLastDevice(InputDevice::kKeyboard);
    Frames(2 * kFrameSeconds);
    ASSERT_TRUE(rt.Ui().Confirm());
    ASSERT_EQ(services.ads.OpenAdverts(), 1u);
    // A skipped advert earns no revive, so closing it sends the track into its restart.
    ASSERT_TRUE(services.ads.Complete(AdResult::kSkipped));
    Frames(c.after);

    if (c.press == Press::kEnter) {
      // As the window does: the arrows' Confirm while navigating, else Enter
      // on whatever holds the focus.
      EXPECT_FALSE(rt.Ui().Navigating() ? rt.Ui().Confirm() : rt.Ui().ActivateFocused());
    } else {
      // Queued at the button's position instead of using Tap, since no reaction is wanted; the
      // next frame delivers the click.
      rt.GetInput().QueueClick(testing::ScreenCentre(Object("ReviveBtn")));
      rt.Frame(kFrameSeconds);
    }
    EXPECT_EQ(services.ads.OpenAdverts(), 0u);
    // Does nothing if no advert is open. Had the press opened one, this would complete it and the
    // watched counter below would show it.
    services.ads.Complete(AdResult::kWatched);
    Frames(4.0f);

    EXPECT_EQ(Metric(AdsManager::kAdvertsWatched) - watched, 0);
    EXPECT_EQ(Metric(AdsManager::kAdvertsClosed) - closed, 1);
    // Two starts: the run that ended in the death and the one begun by the restart.
    EXPECT_EQ(Metric(RunStatsRecorder::kRunsStarted) - runs, 2);
    EXPECT_EQ(Metric(RunStatsRecorder::kRevives) - revives, 0);
    EXPECT_FALSE(Run().death) << "the restarted run is in play";
  }
}

TEST_F(TrackSceneTest, ATrackStartedDirectlyMakesItsOwnAdsGlueSoTheReviveWorks) {
  // Checked before the first frame, so the load alone has to have set the instance.
  ASSERT_NE(AdsManager::instance, nullptr);
  Frames(3.1f);
  EXPECT_EQ(services.ads.InitializeCalls(), 1) << "no menu will initialize the service";
  Die();
  Frames(2.1f);

  ASSERT_TRUE(testing::Tap(rt, Control("ReviveBtn")));
  ASSERT_TRUE(services.ads.Complete(AdResult::kWatched));
  Frames(3.1f);

  EXPECT_EQ(log->figureOutAtRevive, (std::vector<bool>{true}));
  EXPECT_FALSE(Run().death);

  rt.Scenes().LoadNow(kTrack);
  Frames(0.1f);
  // Counts over the runtime's objects, because the single instance pointer would not reveal a
  // second AdsManager beside it.
  int glues = 0;
  for (const auto& o : rt.Objects()) glues += o->GetComponent<AdsManager>() != nullptr ? 1 : 0;
  EXPECT_EQ(glues, 1) << "a restarted track keeps the glue it has";
}

TEST_F(TrackSceneTest, RunningPausingAndResumingStayOffTheHeap) {
  Frames(3.1f);
  // One full round: pause by tap, half a second paused, resume by the back key, then 3.2 s to see
  // out the count-in.
  const auto cycle = [&] {
    ASSERT_TRUE(testing::Tap(rt, Control("PauseBtn")));
    Frames(0.5f);
    rt.GetInput().QueueBack();
    Frames(3.2f);
  };
  // A warm-up round, so that buffers which grow on first use do so before the measurement.
  cycle();
  log->Clear();
  // Room for 64 entries keeps the log's own vectors from allocating while the heap is being
  // watched.
  log->entries.reserve(64);
  log->messages.reserve(64);

  const auto before = AllocationCount();
  Frames(2.0f);
  cycle();
  cycle();
  EXPECT_EQ(AllocationCount(), before);
  // Proves that both measured rounds really resumed; the warm-up's entry went with the Clear.
  EXPECT_EQ(log->Count("pauseGame:0"), 2);
}

}  // namespace
}  // namespace zorvane
