/*
 * Checks the path from a death to the end panel and, after the first death, back into play.
 * DieToEndPanel brings the scene to the panel, ReviveMethod reports a completed revive, and
 * running frames carries the countdown to the moment the figure returns. Where timing matters, a
 * test stops just short of the deadline and then steps just past it, which pins the delay from
 * both sides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "core/GameManagerTestScene.h"

namespace zorvane {
namespace {

using testing::GameManagerTestScene;
using Strings = std::vector<std::string>;

class GameManagerReviveTest : public ::testing::Test {
 protected:
};

TEST_F(GameManagerReviveTest, FirstDeathOffersTheReviveAfterTwoGameSecondsTheSecondIsGameOver) {
  GameManagerTestScene s;
  s.CountIn();
  s.log->Clear();

  s.Die();
  // Game seconds: at half speed the panel comes after 4 real seconds.
  s.rt.GetTime().SetTimeScale(0.5f);
  // At half speed 3.9 real seconds are 1.95 game seconds, just short of 2; the 0.2 that follow
  // bring it to 2.05.
  s.Frames(3.9f);
  // The figure is already dead here, yet the counter is still 0: it goes up with the panel, not
  // with the death.
  EXPECT_EQ(s.run->collisionCounter, 0);
  EXPECT_EQ(s.log->Count("turnOnQuestUI"), 0);
  s.Frames(0.2f);
  s.rt.GetTime().SetTimeScale(1.0f);

  EXPECT_EQ(s.run->collisionCounter, 1);
  EXPECT_EQ(s.header->Text(), "Resume");
  EXPECT_EQ(s.log->Count("turnOnQuestUI"), 1);
  EXPECT_FALSE(s.hud->ActiveSelf());
  EXPECT_FALSE(s.powerUpHud->ActiveSelf());
  // The scene fills btns in the order Resume, Restart, Leave, Revive, so this panel offers a
  // revive at 3 but no resume at 0.
  EXPECT_FALSE(s.btns[0]->ActiveSelf());
  EXPECT_TRUE(s.btns[3]->ActiveSelf());

  s.run->ReviveMethod();
  s.Frames(3.1f);
  // The next death needs a figure in play, so there is no point in going on if the revive did not
  // finish.
  ASSERT_FALSE(s.run->death);
  s.DieToEndPanel();

  EXPECT_EQ(s.run->collisionCounter, 2);
  EXPECT_EQ(s.header->Text(), "Game Over!");
  EXPECT_FALSE(s.btns[3]->ActiveSelf());
  EXPECT_FALSE(s.btns[0]->ActiveSelf());
}

TEST_F(GameManagerReviveTest, ReviveCountsDownThenSpawnsTheFigureBeforeRaisingRevive) {
  GameManagerTestScene s;
  s.CountIn();
  s.DieToEndPanel();
  s.log->Clear();

  s.run->ReviveMethod();
  // These raises come at once, inside the call and before a frame has run. The HUD is back from
  // here on too, while the figure waits for the countdown.
  EXPECT_EQ(s.log->entries, (Strings{"quest:Revive:1", "turnOnQuestUI", "showMessage:3",
                                     "increaseAchievementCounter:Revive yourself:1"}));
  EXPECT_TRUE(s.hud->ActiveSelf());
  EXPECT_TRUE(s.powerUpHud->ActiveSelf());

  s.Frames(2.9f);
  EXPECT_EQ(s.Figure(), nullptr);
  EXPECT_TRUE(s.run->death);
  s.Frames(0.2f);

  // The recorder noted this inside the revive raise itself. Looking for the figure afterwards
  // could not show that it was spawned first.
  EXPECT_EQ(s.log->figureOutAtRevive, (std::vector<bool>{true}));
  EXPECT_EQ(s.log->Count("revive"), 1);
  EXPECT_EQ(s.FiguresOut(), 1);
  EXPECT_EQ(s.Figure()->Position(), testing::kSpawnAt);
  EXPECT_FALSE(s.run->death);
  s.Back();
  EXPECT_EQ(s.TimeScale(), 0.0f) << "back in play, the back key pauses again";
}

TEST_F(GameManagerReviveTest, ASecondReviveCompletionDuringTheCountdownStartsItAgain) {
  GameManagerTestScene s;
  s.CountIn();
  s.DieToEndPanel();
  s.run->ReviveMethod();
  s.Frames(2.0f);

  s.run->ReviveMethod();
  // The first countdown had one second left, so it would have ended within these 2.9 seconds if
  // the second call had not replaced it.
  s.Frames(2.9f);
  EXPECT_EQ(s.log->Count("revive"), 0);
  s.Frames(0.2f);
  EXPECT_EQ(s.log->Count("revive"), 1);
  // Two countdowns running side by side could each have brought out a figure.
  EXPECT_EQ(s.FiguresOut(), 1);
}

TEST_F(GameManagerReviveTest, AReviveCompletionOutsideTheReviveOfferIsIgnored) {
  struct Case {
    const char* state;
    std::function<void(GameManagerTestScene&)> reach;
    int figures;  // figures out afterwards
  };
  const std::vector<Case> cases = {
      {"count-in", [](GameManagerTestScene& s) { s.Frames(1.0f); }, 1},
      {"running", [](GameManagerTestScene& s) { s.CountIn(); }, 1},
      {"running after a revive",
       [](GameManagerTestScene& s) {
         s.CountIn();
         s.DieToEndPanel();
         s.run->ReviveMethod();
         s.Frames(3.1f);
       },
       1},
      {"game over",
       [](GameManagerTestScene& s) {
         s.CountIn();
         s.DieToEndPanel();
         s.run->ReviveMethod();
         s.Frames(3.1f);
         s.DieToEndPanel();
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    EventBroker::ResetForTests();
    GameManagerTestScene s;
    c.reach(s);
    s.log->Clear();

    s.run->ReviveMethod();
    // Longer than a full countdown, so one started by mistake would have raised revive by now. In
    // the count-in case the opening countdown ends within this time, which is why one figure is
    // expected there.
    s.Frames(3.2f);

    EXPECT_EQ(s.log->Count("revive"), 0);
    EXPECT_EQ(s.log->Count("increaseAchievementCounter:Revive yourself:1"), 0);
    EXPECT_EQ(s.FiguresOut(), c.figures);
  }
}

TEST_F(GameManagerReviveTest, ReviveControlWithoutAdsGlueDoesNothing) {
  GameManagerTestScene s;
  // An ad is available, so the empty list of shown ads cannot be put down to having none to show.
  s.services.ads.SetAvailable(true);
  s.CountIn();
  s.DieToEndPanel();
  s.log->Clear();

  s.run->ReviveBtn();
  s.Frames(3.2f);

  EXPECT_TRUE(s.services.ads.ShowCalls().empty());
  EXPECT_TRUE(s.log->entries.empty());
  EXPECT_TRUE(s.run->death);
  EXPECT_TRUE(s.btns[3]->ActiveSelf());
}

}  // namespace
}  // namespace zorvane
