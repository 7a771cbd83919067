/*
 * Drives a player figure through running, jumping, floor-zone, revive and spring states in
 * simulated frames, and checks its state, velocity, height, sprite and logged events. The fixture
 * tests share one scene per test, while the PlayerStateCases tables build a fresh PlayerTrack for
 * each row so that no row inherits another's state. A test spawns a figure, taps or forces a
 * transition, advances frames and reads the result. The log accumulates, so it is cleared before
 * an action whose events are compared whole.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerScene.h"
#include "platform/physics/Contact.h"

namespace zorvane::testing {
namespace {

using PlayerStatesTest = PlayerScene;

// Built from the figure's own gravity scale, so retuning that scale moves the expected velocities
// with it.
constexpr float kGravity = 9.81f * PlayerFigure::kGravityScale;  // units per second squared, down
// A velocity set before a step has lost one step of gravity after it.
constexpr float kOneStepOfGravity = kGravity * Time::kFixedStep;

// Uses up the ground jump, then the air jump, then shows that a third tap is ignored until a
// landing. The sound number tells the two jumps apart: 0 from the ground, 1 in the air.
TEST_F(PlayerStatesTest, FromTheGroundTheFigureHasAJumpAndOneAirJump) {
  PlayerController& figure = SpawnRunningFigure();

  Tap(kLeft);
  EXPECT_EQ(figure.currentState, &figure.JumpState);
  EXPECT_EQ(log.entries, (EventLog{"quest:Jumps:1", "playSound:0"}));
  Frames(1);
  EXPECT_NEAR(Body().Velocity().y, figure.GetJumpForce() - kOneStepOfGravity, 0.01f);
  EXPECT_NEAR(Body().Velocity().x, figure.GetSpeed(), 0.001f) << "the jump keeps the running speed";

  Frames(10);
  log.Clear();
  Tap(kLeft);
  Frames(1);
  EXPECT_EQ(log.entries, (EventLog{"quest:Jumps:1", "playSound:1"}));
  EXPECT_NEAR(Body().Velocity().y, figure.GetJumpForce() - kOneStepOfGravity, 0.01f);

  Frames(5);
  log.Clear();
  // The check below expects two steps of gravity, one for the frame Tap runs and one for
  // Frames(1). The jumps above lose one step only, because the tap sets the velocity after the
  // step of its own frame.
  const float before = Body().Velocity().y;
  Tap(kLeft);
  Frames(1);
  EXPECT_TRUE(log.entries.empty()) << "a third tap in the air does nothing";
  EXPECT_NEAR(Body().Velocity().y, before - 2.0f * kOneStepOfGravity, 0.01f);

  ASSERT_TRUE(RunUntilState(figure.RunState)) << "landing on Ground runs on";
  EXPECT_NEAR(figureObject->Position().y, kRestingY, 0.02f);
  log.Clear();
  Tap(kLeft);
  EXPECT_EQ(figure.currentState, &figure.JumpState) << "landed, the jumps are back";
  EXPECT_EQ(log.Count("playSound:0"), 1);
}

// The numbers the obstacle sets are designed around: how high and how long
// a jump from the ground, a jump plus an air jump at its top, and a jump in a
// floor zone go, in real physics frames.
TEST(PlayerStateCases, JumpHeightsAndAirtimes) {
  // One jump to measure. The expected rise and airtime are compared with tolerances of 0.06 units
  // and 0.05 s, so a change to gravity, jump force or the floor jump shows up here.
  struct Case {
    const char* name;
    bool airJumpAtTop;
    bool inFloorZone;
    float rise;     // world units above the resting height
    float seconds;  // from the tap to the landing
  };
  // The double jump's 4.63 is just under twice the single's 2.33: the air jump sets the same
  // upward velocity again, starting from about the top of the first.
  for (const Case& c : {Case{"single", false, false, 2.33f, 0.82f}, Case{"double", true, false, 4.63f, 1.42f},
                        Case{"floor zone", false, true, 0.80f, 0.50f}}) {
    SCOPED_TRACE(c.name);
    PlayerTrack scene;
    PlayerController& figure = scene.SpawnRunningFigure();
    if (c.inFloorZone) {
      // Centre and size: the zone covers x from -10 to 50 and y from 0 to 6, so the figure is
      // still inside it when the jump lands.
      scene.Zone("Floor", {20.0f, 3.0f}, {60.0f, 6.0f});
      scene.Frames(2);
      ASSERT_EQ(figure.currentState, &figure.OnFloorState);
    }
    // A jump in a floor zone stays in OnFloorState from take-off to landing, so the state alone
    // can't tell that the figure is down. That is why the loop below also tests the height.
    const BaseStatePlayer& landed =
        c.inFloorZone ? static_cast<BaseStatePlayer&>(figure.OnFloorState) : figure.RunState;
    scene.Tap(PlayerTrack::kLeft);
    float apex = PlayerTrack::kRestingY;
    float seconds = 0.0f;
    bool airJumped = false;
    // The body runs once before the test, since just after the tap a floor-zone figure is still in
    // the landed state at its resting height. The 5 s cap turns a missed landing into a failed
    // airtime check instead of an endless loop.
    do {
      scene.Frames(1);
      seconds += PlayerTrack::kFrame;
      apex = std::max(apex, scene.figureObject->Position().y);
      // The first frame without upward speed counts as the top. The tap is queued rather than made
      // with Tap, which would run a frame that this loop neither times nor measures.
      if (c.airJumpAtTop && !airJumped && scene.Body().Velocity().y <= 0.0f) {
        scene.rt.GetInput().QueueTapViewport(PlayerTrack::kLeft);
        airJumped = true;
      }
    } while ((figure.currentState != &landed ||
              scene.figureObject->Position().y > PlayerTrack::kRestingY + 0.05f) &&
             seconds < 5.0f);
    EXPECT_NEAR(apex - PlayerTrack::kRestingY, c.rise, 0.06f);
    EXPECT_NEAR(seconds, c.seconds, 0.05f);
  }
}

TEST_F(PlayerStatesTest, AFloorZoneGivesOneLowJumpPerLanding) {
  PlayerController& figure = SpawnRunningFigure();
  // The zone reaches from 2 to 14 units ahead of the figure: its centre is 6 units before the end
  // and its width is 12.
  const float zoneEnd = figureObject->Position().x + 14.0f;
  Zone("Floor", {zoneEnd - 6.0f, 3.0f}, {12.0f, 6.0f});
  ASSERT_TRUE(RunUntilState(figure.OnFloorState));

  Tap(kLeft);
  Frames(1);
  EXPECT_EQ(log.entries, (EventLog{"quest:Jumps:1", "playSound:0"}));
  EXPECT_NEAR(Body().Velocity().y, OnFloorState::kFloorJumpVelocity - kOneStepOfGravity, 0.01f);
  EXPECT_NEAR(Body().Velocity().x, figure.GetSpeed(), 0.001f);

  Frames(5);
  log.Clear();
  Tap(kLeft);
  EXPECT_TRUE(log.entries.empty()) << "no air jump in a floor zone";

  // Waits for the counter to return to 0, for 60 frames at most. The state can't serve as the
  // signal, because it is OnFloorState before and after the landing.
  for (int i = 0; i < 60 && figure.OnFloorState.jumpCounter != 0; ++i) Frames(1);
  EXPECT_EQ(figure.OnFloorState.jumpCounter, 0) << "landing on ground below re-arms the jump";
  EXPECT_EQ(figure.currentState, &figure.OnFloorState);
  Tap(kLeft);
  EXPECT_EQ(log.Count("playSound:0"), 1);

  ASSERT_TRUE(RunUntilState(figure.RunState)) << "leaving the zone runs on";
  // The zone lets go when the figure's trailing edge clears it, so the centre is then one radius
  // beyond the end.
  EXPECT_NEAR(figureObject->Position().x, zoneEnd + PlayerFigure::kFigureRadius, 0.2f);
}

// Hands the state a contact built by hand, so that only the height of the ground's origin relative
// to the figure's varies. Ground 1 unit below resets the counter to 0; level or higher ground
// leaves it at 1.
TEST(PlayerStateCases, InAFloorZoneOnlyGroundBelowTheFigureReArmsTheJump) {
  struct Case {
    const char* name;
    float groundAboveFigure;  // world units, origin to origin
    int counterAfter;
  };
  for (const Case& c : {Case{"below", -1.0f, 0}, Case{"level", 0.0f, 1}, Case{"above", 1.0f, 1}}) {
    SCOPED_TRACE(c.name);
    PlayerTrack t;
    PlayerController& figure = t.SpawnRunningFigure();
    figure.TransitionToState(figure.OnFloorState);
    // Marked as used, because a reset to 0 could not be seen if the counter started there.
    figure.OnFloorState.jumpCounter = 1;
    SceneObject& ground = t.rt.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.SetPosition(t.figureObject->Position() + Vec3{0.0f, c.groundAboveFigure});
    Contact contact;
    contact.otherObject = &ground;
    figure.OnFloorState.OnContact(figure, contact);
    EXPECT_EQ(figure.OnFloorState.jumpCounter, c.counterAfter);
  }
}

// The tap after 0.1 s must leave state and log untouched; the one made after more than 0.3 s jumps
// like a tap on the ground, with sound 0.
TEST_F(PlayerStatesTest, NoJumpInTheFirstFifthOfASecondOfTheReviveState) {
  PlayerController& figure = SpawnFigure();
  log.Clear();
  RunFor(0.1f);
  Tap(kLeft);
  EXPECT_EQ(figure.currentState, &figure.ReviveState);
  EXPECT_TRUE(log.entries.empty());

  RunFor(0.2f);
  Frames(1);
  Sprite().visible = false;  // caught mid-blink
  Tap(kLeft);
  EXPECT_EQ(figure.currentState, &figure.JumpState);
  EXPECT_EQ(log.entries, (EventLog{"quest:Jumps:1", "playSound:0"}));
  EXPECT_TRUE(Sprite().visible) << "the jump ends the protection with the sprite shown";
}

TEST_F(PlayerStatesTest, TheReviveStateBlinksThenRunsOnShown) {
  PlayerController& figure = SpawnFigure();
  const ReviveState& revive = figure.ReviveState;
  int toggles = 0;
  bool wasVisible = Sprite().visible;
  while (figure.currentState == &revive) {
    // Read before the frame runs, since the toggle may restart the timer. This value plus one
    // frame is the time the timer had reached at the toggle.
    const float sinceToggle = revive.flickeringTimer;
    Frames(1);
    // The frame that leaves the state also shows the sprite. That change is not a blink, so it is
    // left out of the count.
    if (figure.currentState == &revive && Sprite().visible != wasVisible) {
      ++toggles;
      EXPECT_GT(sinceToggle + kFrame, ReviveState::kBlinkSeconds - 0.001f) << "toggle " << toggles;
    }
    wasVisible = Sprite().visible;
  }
  EXPECT_EQ(figure.currentState, &figure.RunState);
  EXPECT_TRUE(Sprite().visible);
  // 3 / 0.32 is about 9.4, so nine whole intervals fit into the protection.
  EXPECT_EQ(toggles, 9) << "every 0.32 s (the first frame past 0.3) for 3 s";
  RunFor(1.0f);
  EXPECT_TRUE(Sprite().visible);
}

TEST_F(PlayerStatesTest, ProtectionEndingAndALeftTapInOneFrameGoThroughRunningIntoAJump) {
  // The loop stops when one more frame would carry reviveTimer past kProtectionSeconds. Tap then
  // runs that very frame, which puts the end of the protection and the tap together.
  PlayerController& figure = SpawnFigure();
  while (figure.ReviveState.reviveTimer + kFrame <= ReviveState::kProtectionSeconds) Frames(1);
  log.Clear();
  Tap(kLeft);
  EXPECT_EQ(figure.currentState, &figure.JumpState);
  EXPECT_EQ(figure.RunState.rb, &Body()) << "the run state was entered on the way";
  EXPECT_EQ(log.entries, (EventLog{"quest:Jumps:1", "playSound:0"}));
  EXPECT_TRUE(Sprite().visible);
}

TEST(PlayerStateCases, OnlyRunningCountsARightHalfTapAsAJumpsQuestStep) {
  using StateOf = BaseStatePlayer& (*)(PlayerController&);
  // The state is picked by a function because each row has its own figure, which does not exist
  // yet when the table is built.
  struct Case {
    const char* name;
    StateOf state;
    int questSteps;
  };
  const Case cases[] = {
      {"running", [](PlayerController& p) -> BaseStatePlayer& { return p.RunState; }, 1},
      {"in the air", [](PlayerController& p) -> BaseStatePlayer& { return p.JumpState; }, 0},
      {"in a floor zone", [](PlayerController& p) -> BaseStatePlayer& { return p.OnFloorState; }, 0},
      {"reviving", [](PlayerController& p) -> BaseStatePlayer& { return p.ReviveState; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerTrack t;
    PlayerController& figure = t.SpawnRunningFigure();
    figure.TransitionToState(c.state(figure));
    t.Frames(3);
    t.log.Clear();
    t.Tap(PlayerTrack::kRight);
    EXPECT_EQ(t.log.Count("quest:Jumps:1"), c.questSteps);
    EXPECT_EQ(t.log.Count("changeShape"), 1) << "the shape switches in every state";
    EXPECT_EQ(figure.currentState, &c.state(figure)) << "a right tap never jumps";
  }
}

// Covers a stopped, a slowed and a quickened game. The empty log also rules out the shape change
// that a right tap makes at normal speed.
TEST(PlayerStateCases, TapsAtATimeScaleOtherThanOneNeitherJumpNorCount) {
  for (const float scale : {0.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(scale);
    PlayerTrack t;
    PlayerController& figure = t.SpawnRunningFigure();
    t.rt.GetTime().SetTimeScale(scale);
    t.Tap(PlayerTrack::kLeft);
    t.Tap(PlayerTrack::kRight);
    EXPECT_EQ(figure.currentState, &figure.RunState);
    EXPECT_TRUE(t.log.entries.empty());
  }
}

TEST_F(PlayerStatesTest, ASpringLaunchEndsTheBlinkAndLandsRunning) {
  PlayerController& figure = SpawnFigure();
  RunFor(0.5f);
  // Hidden by hand, so that the launch itself has to show the sprite whatever the blink was doing.
  Sprite().visible = false;
  figure.TransitionToState(figure.SpringState);
  // Compared exactly, since no physics step has run since the transition.
  EXPECT_EQ(Body().Velocity(), SpringState::kLaunchVelocity);
  EXPECT_TRUE(Sprite().visible);

  RunFor(0.5f);
  EXPECT_EQ(figure.currentState, &figure.SpringState);
  EXPECT_NEAR(Body().Velocity().x, SpringState::kLaunchVelocity.x, 0.001f) << "no running speed in the air";
  EXPECT_GT(figureObject->Position().y, 5.0f);
  ASSERT_TRUE(RunUntilState(figure.RunState));
  EXPECT_NEAR(figureObject->Position().y, kRestingY, 0.05f);
  Frames(2);
  EXPECT_NEAR(Body().Velocity().x, figure.GetSpeed(), 0.001f);
}

TEST_F(PlayerStatesTest, RunningClearsTheCameraFlagOnEntry) {
  PlayerController& figure = SpawnRunningFigure();
  // A static that outlives the scene. It is raised by hand, and entering RunState again from
  // RunState is enough to lower it.
  CameraFollow::doubleJump = true;
  figure.TransitionToState(figure.RunState);
  EXPECT_FALSE(CameraFollow::doubleJump);
}

// On ground cells one unit long the figure starts touching a new cell every
// few steps, so for some wait the figure leaves the ground in the very step
// that reports the next cell. That cell is the ground being left: the jump
// rules must not take it for a landing.
TEST(PlayerStateCases, TheCellTheFigureLeavesIsNoLanding) {
  constexpr float kCellWidth = 1.0f;
  struct Case {
    // How a row leaves the ground and how it is known to be airborne still. The floor jump is
    // judged by its counter, because its state doesn't change on landing.
    const char* name;
    void (*launch)(PlayerTrack&);
    bool (*stillInTheAir)(PlayerController&);
  };
  const Case cases[] = {
      {"jump", [](PlayerTrack& t) { t.Tap(PlayerTrack::kLeft); },
       [](PlayerController& p) { return p.currentState == &p.JumpState; }},
      {"spring", [](PlayerTrack& t) { t.Figure().TransitionToState(t.Figure().SpringState); },
       [](PlayerController& p) { return p.currentState == &p.SpringState; }},
      {"floor jump",
       [](PlayerTrack& t) {
         t.Figure().TransitionToState(t.Figure().OnFloorState);
         t.Tap(PlayerTrack::kLeft);
       },
       [](PlayerController& p) { return p.OnFloorState.jumpCounter == 1; }},
  };
  for (const Case& c : cases) {
    // Each extra frame of waiting moves the launch to another place within a cell, so the sweep
    // does not depend on knowing which wait meets the boundary.
    for (int wait = 0; wait < 10; ++wait) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(wait) + " frames");
      PlayerTrack t(kCellWidth);
      PlayerController& figure = t.SpawnRunningFigure(0.37f);
      t.Frames(wait);
      c.launch(t);
      t.Frames(3);
      EXPECT_TRUE(c.stillInTheAir(figure));
      EXPECT_GT(t.figureObject->Position().y, PlayerTrack::kRestingY + 0.2f);
    }
  }
}

}  // namespace
}  // namespace zorvane::testing
