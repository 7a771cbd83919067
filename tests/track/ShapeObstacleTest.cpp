/*
 * Checks the gates that let a figure of the right shape through: how they draw a shape, when they
 * compare it with the player's, and what a pass or a crash sets off. Most tests fill in a gate's
 * shape by hand and call Collision directly; the last one lets a running figure hit the gate. The
 * outcome is read from the fixture's log, where order matters, and from the recorded effect
 * positions. Shape counts and the multiform flag are static, so they apply to the gates together.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GateScene.h"
#include "app/AllocationCounter.h"
#include "platform/render/SpriteRenderer.h"
#include "track/ShapeObstacle.h"

namespace zorvane::testing {
namespace {

using Log = std::vector<std::string>;

class ShapeObstacleTest : public GateScene {
 protected:
  // The figure out of the pool, far from every gate, and a clean log.
  SceneObject& Figure() {
    SceneObject& spawned = SpawnFigure(-50.0f);
    // Spawning may itself write to the log, so it is emptied last and a test sees only what its
    // own steps cause.
    log.entries.clear();
    return spawned;
  }
};

TEST_F(ShapeObstacleTest, DrawsEveryUnlockedShapeAndNoOtherOverManySpawns) {
  constexpr int kSpawns = 600;
  for (const int unlocked : {0, 1, 3, 5}) {
    SCOPED_TRACE(unlocked);
    EventBroker::shapeCount = unlocked;
    // A fixed seed for each count makes the draws repeatable, so the frequency limits below cannot
    // fail by chance from run to run.
    rt.GetRandom().Seed(1000 + unlocked);
    ShapeObstacle& gate = GateAt(0.0f);
    std::array<int, ShapeObstacle::kShapeTotal> drawn{};
    for (int i = 0; i < kSpawns; ++i) {
      // Switching the gate off and on stands for a return to the pool and a new spawn, which is
      // when it draws.
      gate.Object().SetActive(false);
      gate.Object().SetActive(true);
      ASSERT_GE(gate.shapeNum, 0);
      // shapeCount is the highest shape number allowed, not a quantity: 3 permits the four shapes
      // 0 to 3.
      ASSERT_LE(gate.shapeNum, unlocked);
      ++drawn[static_cast<std::size_t>(gate.shapeNum)];
      for (const SpriteRenderer* icon : gate.rend) {
        if (icon == nullptr) continue;
        ASSERT_EQ(icon->sprite, "gate_shape" + std::to_string(gate.shapeNum));
      }
    }
    // Uniform: each of n shapes about kSpawns / n times.
    const int fair = kSpawns / (unlocked + 1);
    // With 3 unlocked, fair is 600 / 4 = 150 and a shape must come more than 112 and fewer than
    // 187 times.
    for (int shape = 0; shape <= unlocked; ++shape) {
      EXPECT_GT(drawn[static_cast<std::size_t>(shape)], fair * 3 / 4) << "shape " << shape;
      EXPECT_LT(drawn[static_cast<std::size_t>(shape)], fair * 5 / 4) << "shape " << shape;
    }
  }
}

TEST_F(ShapeObstacleTest, EveryEnabledGateComparesAtOnceWhenTheShapeChanges) {
  ShapeObstacle& first = GateAt(0.0f);
  ShapeObstacle& second = GateAt(10.0f);
  ShapeObstacle& away = GateAt(20.0f);
  first.shapeNum = 2;
  second.shapeNum = 3;
  away.Object().SetActive(false);
  // This gate is given the matching shape and a false flag after it is switched off. If it still
  // listened, the event would turn the flag true.
  away.shapeNum = 2;
  away.matchObstacle = false;

  PlayerController::shapeNumber = 2;
  EventBroker::CallChangeShape();
  EXPECT_TRUE(first.matchObstacle);
  EXPECT_FALSE(second.matchObstacle);
  EXPECT_FALSE(away.matchObstacle) << "a gate given back no longer listens";

  PlayerController::shapeNumber = 3;
  EventBroker::CallChangeShape();
  EXPECT_FALSE(first.matchObstacle);
  EXPECT_TRUE(second.matchObstacle);

  // The flag alone changes nothing; the gates take it into account at the next change event.
  ShapeObstacle::powerUp03Activated = true;
  EventBroker::CallChangeShape();
  EXPECT_TRUE(first.matchObstacle) << "multiform matches every gate";
  EXPECT_TRUE(second.matchObstacle);
}

TEST_F(ShapeObstacleTest, MoreGatesSwitchedOnThanEverBeforeStayOffTheHeap) {
  constexpr int kGates = 40;
  std::vector<ShapeObstacle*> gates;
  for (int i = 0; i < kGates; ++i) {
    gates.push_back(&GateAt(10.0f * static_cast<float>(i)));
    // Each gate is switched off before the next is made, so at most one of these has been on at a
    // time. Switching on all 40 below therefore goes beyond any earlier number, and room for them
    // must already exist.
    gates.back()->Object().SetActive(false);
  }
  rt.Frame(kFrame);

  const auto before = AllocationCount();
  for (ShapeObstacle* gate : gates) gate->Object().SetActive(true);
  EventBroker::CallChangeShape();
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(ShapeObstacleTest, ComparesWithTheFigureAsSoonAsItIsSpawned) {
  EventBroker::shapeCount = 0;  // the only shape a gate can draw is 0
  PlayerController::shapeNumber = 0;
  EXPECT_TRUE(GateAt(0.0f).matchObstacle);
  PlayerController::shapeNumber = 1;
  EXPECT_FALSE(GateAt(10.0f).matchObstacle);
}

TEST_F(ShapeObstacleTest, AMatchPaysOneGemWithItsQuestsAchievementAndEffect) {
  struct Case {
    int shape;
    bool spikedBall;
    bool spring;
    Log expected;
  };
  // Shapes 0, 1 and 4 add an achievement of their own, while 2, 3 and 5 have none. The spike ball
  // and spring quests depend on the gate's flags, not on its shape, as the last case shows with
  // shape 2.
  const std::vector<Case> cases{
      {2, false, false, {"playSound:4", "quest:CollectGems:1", "collectGem", "spawn:17"}},
      {3, false, false, {"playSound:4", "quest:CollectGems:1", "collectGem", "spawn:17"}},
      {5, false, false, {"playSound:4", "quest:CollectGems:1", "collectGem", "spawn:17"}},
      {0,
       false,
       false,
       {"playSound:4", "quest:CollectGems:1", "increaseAchievementCounter:Overcome the square obstacle:1",
        "collectGem", "spawn:17"}},
      {1,
       false,
       false,
       {"playSound:4", "quest:CollectGems:1", "increaseAchievementCounter:Overcome the circular obstacle:1",
        "collectGem", "spawn:17"}},
      {4,
       true,
       true,
       {"playSound:4", "quest:CollectGems:1", "increaseAchievementCounter:Overcome the star obstacle:1",
        "quest:Spikeball:1", "quest:MegaJump:1", "collectGem", "spawn:17"}},
      {2, false, true, {"playSound:4", "quest:CollectGems:1", "quest:MegaJump:1", "collectGem", "spawn:17"}},
  };
  SceneObject& figure = Figure();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    ShapeObstacle& gate = GateAt(5.0f);
    gate.shapeNum = c.shape;
    gate.spikedBall = c.spikedBall;
    gate.spring = c.spring;
    // Cleared after the gate is made and for each case, because the logs are compared as a whole,
    // including their order.
    log.entries.clear();
    matchEffectsAt.clear();

    gate.Collision(c.shape, figure);

    EXPECT_EQ(log.entries, c.expected);
    EXPECT_TRUE(gate.match);
    EXPECT_TRUE(figure.ActiveSelf());
    ASSERT_EQ(matchEffectsAt.size(), 1u);
    EXPECT_EQ(matchEffectsAt[0], gate.vfx->Position());
  }
}

TEST_F(ShapeObstacleTest, AWrongShapeEndsTheRunBeforeTheFigureGoesBackToThePool) {
  SceneObject& figure = Figure();
  // A place of its own, different from the gate's, so that the position of the death effect tells
  // whose it used.
  figure.SetPosition(Vec3{4.7f, 0.8f});
  ShapeObstacle& gate = GateAt(5.0f);
  gate.shapeNum = 1;

  gate.Collision(3, figure);

  // The death effect comes before the figure is switched off. Once back in the pool the figure
  // lies at the stack position, and an effect placed then would appear there.
  EXPECT_EQ(log.entries, (Log{"askingToRevive", "spawn:15", "figure:off", "playSound:3", "vibrate"}));
  ASSERT_EQ(deathEffectsAt.size(), 1u);
  EXPECT_EQ(deathEffectsAt[0], (Vec3{4.7f, 0.8f}));
  EXPECT_FALSE(figure.ActiveSelf());
  EXPECT_EQ(figure.Position(), pool->stackPosition);
  EXPECT_EQ(pool->IdleCount(PoolId::kPlayer), 1u);
  EXPECT_FALSE(gate.match);
}

TEST_F(ShapeObstacleTest, MultiformPassesAWrongShapeAndCountsTheGatesOwnShape) {
  SceneObject& figure = Figure();
  ShapeObstacle& gate = GateAt(5.0f);
  gate.shapeNum = 1;
  ShapeObstacle::powerUp03Activated = true;

  gate.Collision(3, figure);

  // The achievement is that of shape 1, the gate's, although the figure passed with shape 3.
  EXPECT_EQ(log.entries,
            (Log{"playSound:4", "quest:CollectGems:1",
                 "increaseAchievementCounter:Overcome the circular obstacle:1", "collectGem", "spawn:17"}));
  EXPECT_TRUE(figure.ActiveSelf());
}

TEST_F(ShapeObstacleTest, EveryEntryIsASeparatePass) {
  SceneObject& figure = Figure();
  ShapeObstacle& gate = GateAt(5.0f);
  gate.Collision(gate.shapeNum, figure);
  // The second entry comes while the gate is still showing its match, and it pays again: match
  // does not block a further pass.
  gate.Collision(gate.shapeNum, figure);
  EXPECT_EQ(log.Count("collectGem"), 2);
  EXPECT_EQ(matchEffectsAt.size(), 2u);
}

TEST_F(ShapeObstacleTest, ShowsItsEffectForASecondThenDrawsANewShapeWithoutComparing) {
  constexpr float kTenth = 0.1f;
  SceneObject& figure = Figure();
  ShapeObstacle& gate = GateAt(5.0f);
  // Out of reach of a draw while only shapes 0 and 1 are unlocked.
  gate.shapeNum = 5;
  PlayerController::shapeNumber = 5;
  // Sets matchObstacle to true, which the end of the test needs in order to see that the new draw
  // leaves it alone.
  gate.CompareShape();
  gate.Collision(5, figure);

  // Nine frames make 0.9 s, still within the second; two more make 1.1 s. Going past the limit by
  // a whole frame keeps rounding in the sum of tenths from deciding the result.
  Frames(9, kTenth);
  EXPECT_TRUE(gate.vfx->ActiveSelf());
  EXPECT_EQ(gate.shapeNum, 5);
  Frames(2, kTenth);
  EXPECT_FALSE(gate.vfx->ActiveSelf());
  EXPECT_FALSE(gate.match);
  EXPECT_EQ(gate.vfxTimer, 0.0f);
  EXPECT_LE(gate.shapeNum, 1) << "a new shape from the unlocked ones";
  EXPECT_EQ(gate.rend[0]->sprite, "gate_shape" + std::to_string(gate.shapeNum));
  // The gate's new shape is 0 or 1 and the player's is still 5, so a comparison at this point
  // would have given false.
  EXPECT_TRUE(gate.matchObstacle) << "kept until the next changeShape";
}

TEST_F(ShapeObstacleTest, AGateGivenBackDuringItsEffectComesBackWithoutIt) {
  SceneObject& figure = Figure();
  ShapeObstacle& gate = GateAt(5.0f);
  gate.Collision(gate.shapeNum, figure);
  Frames(5, 0.1f);
  ASSERT_TRUE(gate.vfx->ActiveSelf());

  // Given back after half a second, with the effect still running. The match and its effect must
  // end here, or they would carry over into the gate's next appearance.
  gate.Object().SetActive(false);
  gate.Object().SetActive(true);
  rt.Frame(0.1f);

  EXPECT_FALSE(gate.match);
  EXPECT_FALSE(gate.vfx->ActiveSelf());
}

TEST_F(ShapeObstacleTest, ARunningFigureIsJudgedByTheGateItRunsInto) {
  struct Case {
    bool matching;
    int gems;
    int deaths;
  };
  for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    SCOPED_TRACE(c.matching);
    ShapeObstacle& gate = GateAt(6.0f);
    gate.shapeNum = 1;
    SceneObject& figure = SpawnFigure(-20.0f);
    // Waits out the protection after spawning, so that a wrong shape can count. The check on the
    // state makes sure the figure is really running before the gate is reached.
    Run(ReviveState::kProtectionSeconds + 0.1f);
    ASSERT_EQ(Controller().currentState, &Controller().RunState);
    PlayerController::shapeNumber = c.matching ? 1 : 0;
    // The shape number is only stored by the line above; the event is what makes the gate compare
    // it.
    EventBroker::CallChangeShape();
    log.entries.clear();

    Run(3.0f);

    EXPECT_EQ(log.Count("collectGem"), c.gems);
    EXPECT_EQ(log.Count("askingToRevive"), c.deaths);
    EXPECT_EQ(figure.ActiveSelf(), c.matching);
    // The survivor is returned by hand, as a crashed figure has already gone back. With the gate
    // switched off too, the next case starts with one figure and one gate.
    if (figure.ActiveSelf()) pool->ReturnPooledObjectToQueue(PoolId::kPlayer, &figure);
    gate.Object().SetActive(false);
  }
}

}  // namespace
}  // namespace zorvane::testing
