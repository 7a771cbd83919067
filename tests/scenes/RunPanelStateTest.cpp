#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Label.h"
#include "scenes/TrackScene.h"

namespace zorvane {
namespace {

constexpr int kTrack = 2;
constexpr float kFrame = 1.0f / 60.0f;

// The real track scene driven step by step: "back" presses the back key for
// a frame, "wait" lets a second pass, "count" lets the 3-second countdown
// pass, "die" kills the figure and waits for the end panel, "away" and
// "back in" lose and regain focus, "minimise" and "restore" hide and show
// the window.
class RunPanelState {
 public:
  RunPanelState() : rt(services.Services()) {
    services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
    rt.Scenes().Register(kTrack, "Track", [](Runtime& r) { BuildTrackScene(r, kTrack); });
    rt.Scenes().LoadNow(kTrack);
  }

  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) rt.Frame(kFrame);
  }
  void Step(const std::string& step) {
    if (step == "back") {
      rt.GetInput().QueueBack();
      rt.Frame(kFrame);
    } else if (step == "wait") {
      Seconds(1.0f);
    } else if (step == "count") {
      Seconds(3.1f);
    } else if (step == "die") {
      EventBroker::CallAskingToRevive();
      Pool::instance->ReturnPooledObjectToQueue(PoolId::kPlayer, rt.FindWithTag("Player"));
      Seconds(2.1f);
    } else if (step == "away" || step == "back in") {
      rt.SetFocus(step == "back in");
      rt.Frame(kFrame);
    } else if (step == "minimise" || step == "restore") {
      rt.SetPaused(step == "minimise");
      rt.Frame(kFrame);
    } else {
      ADD_FAILURE() << "no step " << step;
    }
  }
  bool PanelShown() const { return rt.FindByName("RunPanel")->ActiveSelf(); }
  bool QuestListShown() const { return rt.FindByName("QuestList")->ActiveInHierarchy(); }
  float TimeScale() const { return rt.GetTime().TimeScale(); }
  bool InPlay() const {
    const GameManager* run = rt.FindActive<GameManager>();
    return !run->death && TimeScale() == 1.0f && rt.FindWithTag("Player") != nullptr;
  }
  std::string Header() const { return rt.FindByName("Header")->GetComponent<Label>()->Text(); }

  HeadlessServices services;
  Runtime rt;
};

class RunPanelStateTest : public ::testing::Test {};

// The pause / end panel follows the run's state, whatever sequence of back
// presses, focus changes and deaths led there. Every case starts in play.
TEST_F(RunPanelStateTest, ThePanelIsShownExactlyWhileTheRunIsPausedOrAtItsEnd) {
  struct Case {
    std::vector<std::string> steps;
    bool panel;
    float timeScale;
    bool inPlay;
  };
  const std::vector<Case> cases = {
      {{}, false, 1.0f, true},
      {{"back"}, true, 0.0f, false},
      {{"back", "back"}, false, 0.0f, false},
      {{"back", "back", "count"}, false, 1.0f, true},
      // Back during the countdown starts it again; the panel stays down.
      {{"back", "back", "wait", "back"}, false, 0.0f, false},
      {{"back", "back", "wait", "back", "count"}, false, 1.0f, true},
      {{"back", "back", "back", "back", "back"}, false, 0.0f, false},
      {{"back", "back", "back", "back", "back", "count"}, false, 1.0f, true},
      // Opened and closed three times in a row.
      {{"back", "back", "count", "back", "back", "count", "back", "back", "count"}, false, 1.0f, true},
      {{"back", "back", "count", "back"}, true, 0.0f, false},
      // Away from the window: paused as by the pause control.
      {{"away"}, true, 0.0f, false},
      {{"away", "back in"}, true, 0.0f, false},
      {{"away", "back in", "back", "count"}, false, 1.0f, true},
      {{"minimise"}, true, 0.0f, false},
      {{"minimise", "restore", "back", "count"}, false, 1.0f, true},
      // Not while already paused, nor during a countdown.
      {{"back", "away"}, true, 0.0f, false},
      {{"back", "back", "away"}, false, 0.0f, false},
      {{"back", "back", "away", "count"}, false, 1.0f, true},
      // The end panel stays until a control is used; back and focus leave it.
      {{"die"}, true, 1.0f, false},
      {{"die", "back"}, true, 1.0f, false},
      {{"die", "away", "back in"}, true, 1.0f, false},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& step : c.steps) name += step + ", ";
    SCOPED_TRACE(name);
    EventBroker::ResetForTests();
    RunPanelState s;
    s.Step("count");
    ASSERT_TRUE(s.InPlay());
    for (const std::string& step : c.steps) s.Step(step);

    EXPECT_EQ(s.PanelShown(), c.panel);
    EXPECT_EQ(s.QuestListShown(), c.panel) << "the quest list is inside the panel";
    EXPECT_EQ(s.TimeScale(), c.timeScale);
    EXPECT_EQ(s.InPlay(), c.inPlay);
  }
}

TEST_F(RunPanelStateTest, FocusLostDuringTheCountInOrTheReviveCountdownPausesNothing) {
  for (const char* when : {"count-in", "revive countdown"}) {
    SCOPED_TRACE(when);
    EventBroker::ResetForTests();
    RunPanelState s;
    s.Seconds(1.0f);
    if (std::string(when) == "revive countdown") {
      s.Seconds(2.1f);
      s.Step("die");
      s.rt.FindActive<GameManager>()->ReviveMethod();
      s.Seconds(1.0f);
    }
    s.Step("away");
    s.Step("count");

    EXPECT_FALSE(s.PanelShown());
    EXPECT_TRUE(s.InPlay());
  }
}

}  // namespace
}  // namespace zorvane
