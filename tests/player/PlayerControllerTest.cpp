/*
 * Checks the figure's controller: shape switching by taps and by multiform, the choice of sprite
 * list, the reset when the figure is spawned again, and the values it publishes for others. Tests
 * spawn the figure from the pool, set shared globals or queue taps, step frames of 0.02 s, then
 * read the controller, the sprite and the event log. Globals such as shapeCount and shapeNumber
 * are static, so each table case builds a new track, which resets them. The last test runs the
 * same play twice and expects no heap allocation in the second run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayerScene.h"
#include "app/AllocationCounter.h"
#include "game/CharacterCatalogue.h"
#include "game/SaveKeys.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerController.h"

namespace zorvane::testing {
namespace {

using PlayerControllerTest = PlayerScene;

TEST(PlayerControllerCases, RightTapsCycleThroughTheUnlockedShapesAndWrap) {
  struct Case {
    int shapeCount;
    int startShape;
    std::vector<int> shapesAfterEachTap;
  };
  // shapeCount is the highest shape number in reach, so a count of 1 alternates between 0 and 1.
  // Starting at 4 with a count of 1, the next tap gives 0 and the one after it 1. With a count of
  // 0 the shape stays 0, but the tap still raises its events and plays the effect.
  const Case cases[] = {
      {1, 0, {1, 0, 1, 0}},
      {5, 0, {1, 2, 3, 4, 5, 0}},
      {1, 4, {0, 1}},  // above shapeCount, as after a lowered count
      {0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("shapeCount " + std::to_string(c.shapeCount) + " from " + std::to_string(c.startShape));
    PlayerTrack t;
    PlayerController& figure = t.SpawnFigure();
    EventBroker::shapeCount = c.shapeCount;
    // Set after the spawn, because switching the figure on puts shapeNumber back to 0.
    PlayerController::shapeNumber = c.startShape;
    int plays = figure.shapeVFX->PlayCount();
    for (const int expected : c.shapesAfterEachTap) {
      t.log.Clear();
      t.Tap(PlayerTrack::kRight);
      EXPECT_EQ(PlayerController::shapeNumber, expected);
      EXPECT_EQ(t.Sprite().sprite, CharacterCatalogue::SpriteId(0, expected));
      EXPECT_EQ(t.log.entries, (EventLog{"playSound:2", "changeShape"}));
      // Counting up from the value after the spawn demands exactly one play per tap.
      EXPECT_EQ(figure.shapeVFX->PlayCount(), ++plays);
    }
  }
}

TEST_F(PlayerControllerTest, MultiformSwitchesByItselfAfterMoreThanASecondAndIgnoresTaps) {
  PlayerController& figure = SpawnRunningFigure();
  EventBroker::CallPowerUp03Collected(true);
  EXPECT_TRUE(figure.powerUp03Activated);
  log.Clear();
  // 45 frames of 0.02 s make 0.9 s, with a right tap queued in every fifth frame, nine in total.
  for (int frame = 0; frame < 45; ++frame) {
    if (frame % 5 == 0) rt.GetInput().QueueTapViewport(kRight);
    Frames(1);
  }
  EXPECT_EQ(log.Count("changeShape"), 0) << "0.9 s: no switch, and right taps do nothing";
  EXPECT_EQ(PlayerController::shapeNumber, 0);
  // Brings the total to 1.1 s, past the one second limit but far too short for a second switch.
  RunFor(0.2f);
  EXPECT_EQ(log.Count("changeShape"), 1);
  EXPECT_EQ(PlayerController::shapeNumber, 1);
  EXPECT_EQ(Sprite().sprite, CharacterCatalogue::SpriteId(0, 1));
}

TEST_F(PlayerControllerTest, MultiformEndingGivesTheReviveProtectionAndKeepsItsGatheredTime) {
  PlayerController& figure = SpawnRunningFigure();
  EventBroker::CallPowerUp03Collected(true);
  RunFor(0.6f);
  EventBroker::CallPowerUp03Collected(false);
  EXPECT_FALSE(figure.powerUp03Activated);
  EXPECT_EQ(figure.currentState, &figure.ReviveState);
  EXPECT_NEAR(figure.ReviveState.reviveTimer, 0.0f, 1e-6f);

  // The 0.6 s from before still count: 0.3 s more make 0.9 s and no switch, another 0.2 s make 1.1
  // s and one switch. The figure is in its revive state by now, so multiform time is gathered
  // there too.
  log.Clear();
  EventBroker::CallPowerUp03Collected(true);
  RunFor(0.3f);
  EXPECT_EQ(log.Count("changeShape"), 0);
  RunFor(0.2f);
  EXPECT_EQ(log.Count("changeShape"), 1) << "0.6 s gathered before, 0.5 s now";
}

TEST(PlayerControllerCases, TheStoredCharacterPicksTheSpriteList) {
  struct Case {
    std::optional<int> stored;
    int character;
  };
  // Only 0 to 15 name a character. A missing value and both neighbours of the range, 16 and -1,
  // fall back to character 0.
  for (const Case& c :
       {Case{std::nullopt, 0}, Case{0, 0}, Case{7, 7}, Case{15, 15}, Case{16, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    PlayerTrack t;
    // Written before the spawn, as the figure has its sprite list by the time SpawnFigure returns.
    if (c.stored) t.services.memoryStore.SetInt(SaveKeys::kChoosenPlayer, *c.stored);
    PlayerController& figure = t.SpawnFigure();
    EXPECT_EQ(
        std::vector<std::string>(figure.sprites.begin(), figure.sprites.end()),
        std::vector<std::string>(
            {CharacterCatalogue::SpriteId(c.character, 0), CharacterCatalogue::SpriteId(c.character, 1),
             CharacterCatalogue::SpriteId(c.character, 2), CharacterCatalogue::SpriteId(c.character, 3),
             CharacterCatalogue::SpriteId(c.character, 4), CharacterCatalogue::SpriteId(c.character, 5)}));
    EXPECT_EQ(t.Sprite().sprite, CharacterCatalogue::SpriteId(c.character, 0));
    t.Tap(PlayerTrack::kRight);
    EXPECT_EQ(t.Sprite().sprite, CharacterCatalogue::SpriteId(c.character, 1));
  }
}

TEST_F(PlayerControllerTest, SwitchedOnAgainTheFigureStartsAfresh) {
  services.memoryStore.SetInt(SaveKeys::kChoosenPlayer, 4);
  PlayerController& figure = SpawnRunningFigure();
  EventBroker::shapeCount = 3;
  // Two taps move the figure to shape 2, so the later check for shape 0 shows a real reset.
  Tap(kRight);
  Tap(kRight);
  const std::size_t handlers = EventBroker::poweUp03Collected.HandlerCount();
  pool->ReturnPooledObjectToQueue(PoolId::kPlayer, figureObject);
  EXPECT_EQ(EventBroker::poweUp03Collected.HandlerCount(), handlers - 1) << "unsubscribed while off";

  SceneObject* again = pool->SpawnPooledObjectReturnGO(PoolId::kPlayer, Vec3{0.0f, kRestingY});
  ASSERT_EQ(again, figureObject) << "the same figure comes back for the revive";
  EXPECT_EQ(PlayerController::instance, &figure);
  EXPECT_EQ(PlayerController::shapeNumber, 0);
  EXPECT_EQ(Sprite().sprite, CharacterCatalogue::SpriteId(4, 0));
  EXPECT_EQ(figure.currentState, &figure.ReviveState);
  // Back to the earlier count: the figure has subscribed again, and just once.
  EXPECT_EQ(EventBroker::poweUp03Collected.HandlerCount(), handlers);
}

TEST_F(PlayerControllerTest, HorizontalVelocityTellsWhetherTheFigureMovesSideways) {
  PlayerController& figure = SpawnRunningFigure();
  EXPECT_EQ(PlayerController::horizontalVelocity, 1.0f);
  // In the spring state a sideways speed set to zero stays zero through the next frame, while the
  // run state brings it back. The vertical speed is kept, so only the sideways part changes.
  figure.TransitionToState(figure.SpringState);
  Frames(2);
  Body().SetVelocity({0.0f, Body().Velocity().y});
  Frames(1);
  EXPECT_EQ(PlayerController::horizontalVelocity, 0.0f);
  figure.TransitionToState(figure.RunState);
  Frames(2);
  EXPECT_EQ(PlayerController::horizontalVelocity, 1.0f);
}

TEST_F(PlayerControllerTest, TheCameraFlagFollowsTheFiguresHeightInAnyState) {
  PlayerController& figure = SpawnFigure();
  ASSERT_EQ(figure.currentState, &figure.ReviveState);
  // The height is set directly, without a jump, to show that height alone drives the flag; it
  // flips somewhere between 1.9 and 2.5.
  figureObject->SetPosition({0.0f, 2.5f});
  Frames(1);
  EXPECT_TRUE(CameraFollow::doubleJump);
  figureObject->SetPosition({0.0f, 1.9f});
  Frames(1);
  EXPECT_FALSE(CameraFollow::doubleJump);
}

TEST_F(PlayerControllerTest, TheBodyRollsClockwiseOnlyWhileGrounded) {
  PlayerController& figure = SpawnRunningFigure();
  RunFor(0.5f);
  EXPECT_EQ(figure.body->LocalRotation(), 0.0f);
  PlayerEffects::grounded = true;
  // 25 frames are 0.5 s, so 600 degrees per second give -300. The next 25 lead to -600, which is
  // kept as -600 + 360 = -240.
  Frames(25);
  EXPECT_NEAR(figure.body->LocalRotation(), -300.0f, 0.01f) << "600 degrees per second";
  Frames(25);
  EXPECT_NEAR(figure.body->LocalRotation(), -240.0f, 0.01f) << "kept within one turn";
  EXPECT_EQ(figureObject->Rotation(), 0.0f) << "only the visible body turns";
}

TEST_F(PlayerControllerTest, SteadyPlayDoesNotTouchTheHeap) {
  // Recording would add strings to the log, and those allocations would be counted as the
  // figure's.
  log.recording = false;
  PlayerController& figure = SpawnRunningFigure();
  EventBroker::shapeCount = 5;
  PlayerEffects::grounded = true;
  // 4 s of play: pairs of left taps 0.2 s apart, and a right tap every 15 frames, 14 in total,
  // enough to go round the six shapes twice.
  const auto play = [&] {
    for (int i = 0; i < 200; ++i) {
      if (i % 40 == 0) rt.GetInput().QueueTapViewport(kLeft);
      if (i % 40 == 10) rt.GetInput().QueueTapViewport(kLeft);
      if (i % 15 == 0) rt.GetInput().QueueTapViewport(kRight);
      Frames(1);
    }
  };
  // A run that is not counted, so that whatever is allocated once on first use is already in place
  // before the measurement.
  play();
  const auto before = AllocationCount();
  play();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_NE(figure.currentState, nullptr);
}

}  // namespace
}  // namespace zorvane::testing
