/*
 * Checks the opening countdown and the cycle of pause, resume countdown and play. Tests drive the
 * run controller with frames, the back key and broker raises, then read the time scale, the HUD
 * and header, and the order of raises in the RaiseLog. Both countdowns last three real seconds,
 * since the resume countdown has to advance while the time scale is 0; running 2.9 seconds and
 * then 0.2 more brackets their end.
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

class GameManagerTest : public ::testing::Test {
 protected:
};

TEST_F(GameManagerTest, CountsInThreeTwoOneThenStartsTheRunWithTheFigureAtTheSpawnPosition) {
  GameManagerTestScene s;
  s.rt.Frame(testing::kFrameSeconds);
  // The death flag is also set before the run has begun, so it means "not in play" and not just
  // that the figure died.
  EXPECT_TRUE(s.run->death);
  EXPECT_EQ(s.Figure(), nullptr);

  s.CountIn();

  EXPECT_EQ(s.log->entries, (Strings{"showMessage:3", "showMessage:2", "showMessage:1", "startGame"}));
  for (const testing::MessagePayload& m : s.log->messages) {
    SCOPED_TRACE(m.text);
    EXPECT_FLOAT_EQ(m.wait, 0.7f);
    EXPECT_EQ(m.size, 70);
    EXPECT_EQ(m.colorNumber, 1);
    EXPECT_FALSE(m.background);
  }
  ASSERT_NE(s.Figure(), nullptr);
  EXPECT_EQ(s.Figure()->Position(), testing::kSpawnAt);
  // Recorded inside the startGame raise, which shows that the figure is out before later
  // subscribers hear of the start.
  EXPECT_EQ(s.log->figureOutAtStart, (std::vector<bool>{true}));
  EXPECT_FALSE(s.run->death);
}

TEST_F(GameManagerTest, CountInTakesThreeRealSecondsWhateverTheTimeScale) {
  struct Case {
    const char* name;
    float scaleBefore;  // set before the scene's first frame
    float scaleDuring;  // set after it; negative leaves it alone
  };
  const std::vector<Case> cases = {
      {"scale 0 before", 0.0f, -1.0f},
      {"scale 2 before", 2.0f, -1.0f},
      {"scale 0 during", 1.0f, 0.0f},
      {"scale 3 during", 1.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventBroker::ResetForTests();
    GameManagerTestScene s;
    s.rt.GetTime().SetTimeScale(c.scaleBefore);
    s.rt.Frame(testing::kFrameSeconds);
    // With a scale of 1 beforehand the check would pass without the controller doing anything, so
    // it is left out for those cases.
    if (c.scaleBefore != 1.0f) {
      EXPECT_EQ(s.TimeScale(), 1.0f) << "the first frame sets the time scale to 1";
    }
    // The marker for "leave alone" is negative because 0 is a real scale that one of the cases
    // sets.
    if (c.scaleDuring >= 0.0f) s.rt.GetTime().SetTimeScale(c.scaleDuring);

    // One frame has already run, so this makes 1 + 174 = 175 frames, short of the 180 in three
    // seconds; the 12 after it go past the mark.
    s.Frames(2.9f);
    EXPECT_EQ(s.log->Count("startGame"), 0);
    EXPECT_EQ(s.log->Only("showMessage"), (Strings{"showMessage:3", "showMessage:2", "showMessage:1"}));
    s.Frames(0.2f);
    EXPECT_EQ(s.log->Count("startGame"), 1);
  }
}

TEST_F(GameManagerTest, BackKeyPausesWhileRunningAndStartsTheResumeCountdownWhilePaused) {
  GameManagerTestScene s;
  s.CountIn();
  s.log->Clear();

  s.Back();
  EXPECT_EQ(s.TimeScale(), 0.0f);
  // The run controller's own pauseGame handler raises turnOnQuestUI, inside
  // the pauseGame raise and before later handlers hear it.
  EXPECT_EQ(s.log->entries, (Strings{"turnOnQuestUI", "pauseGame:1"}));
  EXPECT_EQ(s.header->Text(), "Pause");
  EXPECT_FALSE(s.hud->ActiveSelf());
  EXPECT_FALSE(s.powerUpHud->ActiveSelf());
  EXPECT_TRUE(s.btns[0]->ActiveSelf());
  EXPECT_FALSE(s.btns[3]->ActiveSelf());

  s.log->Clear();
  s.Back();
  // One key press both takes the panel down and starts the count, so the HUD is visible again
  // while the game still stands still.
  EXPECT_EQ(s.log->entries, (Strings{"turnOnQuestUI", "showMessage:3"}));
  EXPECT_TRUE(s.hud->ActiveSelf());
  EXPECT_TRUE(s.powerUpHud->ActiveSelf());

  s.Frames(2.9f);
  EXPECT_EQ(s.TimeScale(), 0.0f) << "still counting";
  s.Frames(0.2f);
  EXPECT_EQ(s.TimeScale(), 1.0f);
  EXPECT_EQ(s.log->entries,
            (Strings{"turnOnQuestUI", "showMessage:3", "showMessage:2", "showMessage:1", "pauseGame:0"}));
  EXPECT_EQ(s.header->Text(), "Pause");

  // The full cycle is over; the pause after it must not find anything left from the first one.
  s.log->Clear();
  s.Back();
  EXPECT_EQ(s.TimeScale(), 0.0f) << "a second pause works like the first";
  EXPECT_EQ(s.log->entries, (Strings{"turnOnQuestUI", "pauseGame:1"}));
}

TEST_F(GameManagerTest, BackKeyDuringTheResumeCountdownStartsItAgainFromThree) {
  GameManagerTestScene s;
  s.CountIn();
  s.Back();
  s.Back();
  s.Frames(1.5f);
  s.log->Clear();

  s.Back();
  // The panel is already down: raising the toggle again would put it back.
  EXPECT_EQ(s.log->entries, (Strings{"showMessage:3"}));
  // The first countdown had 1.5 seconds left. Had it survived, it would have set the time scale to
  // 1 and raised pauseGame:0 within this stretch.
  s.Frames(2.9f);
  EXPECT_EQ(s.TimeScale(), 0.0f) << "the first countdown no longer ends the pause";
  EXPECT_EQ(s.log->Count("pauseGame:0"), 0);
  s.Frames(0.2f);
  EXPECT_EQ(s.TimeScale(), 1.0f);
  EXPECT_EQ(s.log->Count("pauseGame:0"), 1);
  // The log was cleared just before the restart, so a number from the old countdown would show up
  // here as an extra entry.
  EXPECT_EQ(s.log->Only("showMessage"), (Strings{"showMessage:3", "showMessage:2", "showMessage:1"}));
}

TEST_F(GameManagerTest, PauseGameSetsTheHeaderAndOnlyAPauseHidesTheRunHud) {
  GameManagerTestScene s;
  s.CountIn();
  s.log->Clear();
  // The header gets another text first; otherwise finding "Pause" after the raise would prove
  // nothing.
  s.run->ChangeHeaderText("Resume");

  // Raised with false, the handler still writes the header but leaves the HUD up and does not
  // toggle the panel.
  EventBroker::CallPauseGame(false);
  EXPECT_EQ(s.header->Text(), "Pause");
  EXPECT_TRUE(s.hud->ActiveSelf());
  EXPECT_EQ(s.log->Count("turnOnQuestUI"), 0);
}

TEST_F(GameManagerTest, BackKeyAndPauseControlDoNothingWhileTheRunIsNotInPlay) {
  struct Case {
    const char* state;
    std::function<void(GameManagerTestScene&)> reach;
  };
  const std::vector<Case> cases = {
      {"count-in", [](GameManagerTestScene& s) { s.Frames(1.0f); }},
      {"dying delay",
       [](GameManagerTestScene& s) {
         s.CountIn();
         s.Die();
         s.Frames(0.5f);
       }},
      {"end panel",
       [](GameManagerTestScene& s) {
         s.CountIn();
         s.DieToEndPanel();
       }},
      {"revive countdown",
       [](GameManagerTestScene& s) {
         s.CountIn();
         s.DieToEndPanel();
         s.run->ReviveMethod();
         s.Frames(1.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    EventBroker::ResetForTests();
    GameManagerTestScene s;
    c.reach(s);
    // The state that the four cases share, whether the figure is dead or a countdown is still
    // running.
    ASSERT_TRUE(s.run->death);
    // The text differs from state to state, so it is compared with what it was and not with a
    // fixed word.
    const std::string header = s.header->Text();
    s.log->Clear();

    s.Back();
    s.run->PauseBtn();

    EXPECT_EQ(s.TimeScale(), 1.0f);
    // Particular entries are counted instead of asking for an empty log, because a running
    // countdown may show its next number during the frame that Back runs.
    EXPECT_EQ(s.log->Count("pauseGame:1"), 0);
    EXPECT_EQ(s.log->Count("turnOnQuestUI"), 0);
    EXPECT_EQ(s.header->Text(), header);
  }
}

}  // namespace
}  // namespace zorvane
