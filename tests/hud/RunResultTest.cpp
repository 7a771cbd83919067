/*
 * Checks the result block on the end and pause panels: distance, coins, gems, best distance and
 * the new-best mark. ResultPanel wires a RunResult to a GameManager, a ScoreManager and labels
 * without running a frame. A test sets the totals and the stored best first and then calls Open(),
 * because the block takes its values when the panel is activated.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/SaveKeys.h"
#include "hud/RunResult.h"
#include "hud/ScoreManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

// The end panel's result block, shown over a run that ended (or paused)
// with the given totals against the stored best.
class ResultPanel {
 public:
  ResultPanel() {
    rt.BeginBuild();
    run = &rt.CreateObject("run").AddComponent<GameManager>();
    score = &rt.CreateObject("score").AddComponent<ScoreManager>();
    panel = &rt.CreateObject("panel");
    result = &panel->AddComponent<RunResult>();
    result->run = run;
    result->score = score;
    result->results = &rt.CreateObject("cells", panel);
    result->newBest = &rt.CreateObject("newBest", panel);
    result->distanceText = &rt.CreateObject("distance", panel).AddComponent<Label>();
    result->coinsText = &rt.CreateObject("coins", panel).AddComponent<Label>();
    result->gemsText = &rt.CreateObject("gems", panel).AddComponent<Label>();
    result->bestText = &rt.CreateObject("best", panel).AddComponent<Label>();
    // Switched off before the build ends, so the panel first opens when a test calls Open() with
    // its totals set.
    panel->SetActive(false);
    rt.EndBuild();
  }

  void Open() {
    // Switching off first makes each call a real activation; a panel that is already open would
    // otherwise not refresh.
    panel->SetActive(false);
    panel->SetActive(true);
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  GameManager* run = nullptr;
  ScoreManager* score = nullptr;
  SceneObject* panel = nullptr;
  RunResult* result = nullptr;
};

TEST(RunResultTest, TheEndPanelShowsTheRunAgainstTheBestAndSaysNewBestOnlyAboveIt) {
  struct Case {
    const char* name;
    // -1 means that nothing is written, while -50 really is stored.
    int stored;  // "Highscore"; -1: none stored
    int distance;
    bool newBest;
    std::string best;
  };
  const Case cases[] = {
      {"first run", -1, 42, true, "42 m"},
      {"beats the best", 300, 301, true, "301 m"},
      {"equals the best", 300, 300, false, "300 m"},
      {"below the best", 300, 120, false, "300 m"},
      {"an edited negative best", -50, 0, false, "0 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The broker is static, so listeners from an earlier row are dropped before this row's panel
    // is built.
    EventBroker::ResetForTests();
    ResultPanel p;
    // Written after the panel is built, so the best must be read on opening.
    if (c.stored != -1) p.services.Store().SetInt(SaveKeys::kHighscore, c.stored);
    p.run->death = true;
    p.run->runBegun = true;
    p.score->score = c.distance;
    p.score->coins = 17;
    p.score->gems = 3;
    p.Open();
    EXPECT_TRUE(p.result->results->ActiveSelf());
    // Shown only when the distance is above the best: 301 against 300 shows it, 300 does not. A
    // stored -50 counts as 0, so a distance of 0 does not beat it.
    EXPECT_EQ(p.result->newBest->ActiveSelf(), c.newBest);
    EXPECT_EQ(p.result->distanceText->Text(), std::to_string(c.distance) + " m");
    EXPECT_EQ(p.result->coinsText->Text(), "17");
    EXPECT_EQ(p.result->gemsText->Text(), "3");
    // Shows the larger of the stored best and this run: 120 against 300 gives 300 m, and 301 gives
    // 301 m.
    EXPECT_EQ(p.result->bestText->Text(), c.best);
  }
  EventBroker::ResetForTests();
}

TEST(RunResultTest, ThePausePanelShowsTheRunSoFarButNeverNewBest) {
  EventBroker::ResetForTests();
  ResultPanel p;
  p.Open();  // before the first spawn there is no run to show
  EXPECT_FALSE(p.result->results->ActiveSelf());

  p.run->runBegun = true;
  // With nothing stored, 500 is already the best and is shown as such, but the new-best mark waits
  // for the death flag.
  p.score->score = 500;
  p.Open();
  EXPECT_TRUE(p.result->results->ActiveSelf());
  EXPECT_EQ(p.result->distanceText->Text(), "500 m");
  EXPECT_EQ(p.result->bestText->Text(), "500 m");
  EXPECT_FALSE(p.result->newBest->ActiveSelf());

  // Only the death flag changes and the totals stay, so the mark that now appears comes from the
  // run having ended.
  p.run->death = true;  // the same panel at the run's end
  p.Open();
  EXPECT_TRUE(p.result->results->ActiveSelf());
  EXPECT_TRUE(p.result->newBest->ActiveSelf());
  EventBroker::ResetForTests();
}

}  // namespace
}  // namespace zorvane
