/*
 * Sends the player's figure over a spring pad and checks when it is launched, how the spring
 * grows, when the spikes show, and what is left after the pad or the figure is given back.
 * GateScene supplies the runtime and the figure, and an EntryProbe on the gate's object notes the
 * moment of entry. Tests spawn the figure, set the pad's shape with PadShape, then step frames
 * until the controller is in its SpringState.
 */
#include <gtest/gtest.h>

#include <optional>

#include "GateScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "track/SpringObstacle.h"

namespace zorvane::testing {
namespace {

constexpr float kPadX = 5.0f;
constexpr Vec2 kRightHalf{0.75f, 0.5f};

// Notes the game time at which the figure first entered the pad's zone.
class EntryProbe : public Component {
 public:
  void OnZoneEnter(Collider& other) override {
    if (!enteredAt && other.Object().CompareTag("Player")) enteredAt = Rt().GetTime().GameTime();
  }
  std::optional<double> enteredAt;
};

class SpringObstacleTest : public GateScene {
 protected:
  // A pad at kPadX and the figure spawned 5 units before it, still in its
  // revive state when it gets there (the gate leaves it alone then, and the
  // pad judges on its own).
  SpringObstacleTest() {
    Build([this](Runtime& runtime, SceneObject& holder) {
      gate = &AddSpringPad(runtime, holder, kPadX);
      probe = &gate->Object().AddComponent<EntryProbe>();
    });
    pad = gate->Object().GetComponent<SpringObstacle>();
  }

  // Sets the pad's shape and compares it with the figure's.
  void PadShape(int shape) {
    gate->shapeNum = shape;
    gate->CompareShape();
  }
  // States are members of the controller and are told apart by address.
  bool Launched() { return Controller().currentState == &Controller().SpringState; }
  // Frames until the figure is launched, at most maxSeconds; the game time
  // of the launch frame, or nothing.
  std::optional<double> RunUntilLaunched(float maxSeconds = 2.0f) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
      rt.Frame(kFrame);
      // Checked after each frame, so the time returned is that of the launch frame itself and its
      // velocity can still be read unchanged.
      if (Launched()) return rt.GetTime().GameTime();
    }
    return std::nullopt;
  }
  float SpringHeight() const { return pad->spring->LocalScale().y; }

  ShapeObstacle* gate = nullptr;
  SpringObstacle* pad = nullptr;
  EntryProbe* probe = nullptr;
};

TEST_F(SpringObstacleTest, LaunchesAMatchingFigureAFifthOfASecondAfterItEnters) {
  SpawnFigure(kPadX - 5.0f);
  PadShape(PlayerController::shapeNumber);

  const std::optional<double> launchedAt = RunUntilLaunched();

  ASSERT_TRUE(probe->enteredAt.has_value());
  ASSERT_TRUE(launchedAt.has_value());
  EXPECT_GE(*launchedAt - *probe->enteredAt, SpringObstacle::kLaunchDelay - 1e-4);
  // A launch can happen just on a frame, so it may come up to one frame after the delay has run
  // out; 1e-4 allows for rounding.
  EXPECT_LT(*launchedAt - *probe->enteredAt, SpringObstacle::kLaunchDelay + kFrame + 1e-4);
  EXPECT_EQ(figure->GetComponent<Rigidbody>()->Velocity(), SpringState::kLaunchVelocity);
  EXPECT_TRUE(pad->jump);
}

TEST_F(SpringObstacleTest, TheSpringGrowsFromFlatToItsFullHeightInATenthOfASecond) {
  SpawnFigure(kPadX - 5.0f);
  PadShape(PlayerController::shapeNumber);
  EXPECT_EQ(SpringHeight(), 0.0f);
  ASSERT_TRUE(RunUntilLaunched().has_value());
  EXPECT_EQ(SpringHeight(), 0.0f) << "it grows from the next frame on";

  Frames(2);
  // The height grows by 0.3 a frame: 0.6 after two frames and the full 1.5 after five, where it
  // stays.
  EXPECT_NEAR(SpringHeight(), 0.6f, 1e-3f);
  Frames(3);
  EXPECT_NEAR(SpringHeight(), 1.5f, 1e-3f);
  Frames(10);
  EXPECT_NEAR(SpringHeight(), 1.5f, 1e-3f);
  EXPECT_EQ(pad->spring->LocalScale().x, 1.0f) << "only the height changes";
}

TEST_F(SpringObstacleTest, AFigureInAnotherShapeIsNotLaunched) {
  SpawnFigure(kPadX - 5.0f);
  // One more than the figure's own number is sure to differ from it.
  PadShape(PlayerController::shapeNumber + 1);
  EXPECT_FALSE(RunUntilLaunched().has_value());
  // Proves that the figure did reach the pad, so the missing launch is due to its shape.
  EXPECT_TRUE(probe->enteredAt.has_value());
  EXPECT_FALSE(pad->jump);
  EXPECT_EQ(SpringHeight(), 0.0f);
}

TEST_F(SpringObstacleTest, MultiformLaunchesEvenBeforeTheGateHasCompared) {
  SpawnFigure(kPadX - 5.0f);
  PadShape(PlayerController::shapeNumber + 1);
  ShapeObstacle::powerUp03Activated = true;
  // With the shapes different and no match noted by the gate, the launch can come from
  // powerUp03Activated alone.
  ASSERT_FALSE(gate->matchObstacle);
  EXPECT_TRUE(RunUntilLaunched().has_value());
}

TEST_F(SpringObstacleTest, ShowsItsSpikesUntilTheFrameAfterTheFigureTakesItsShape) {
  // Starts 30 units away, so the pad is still ahead while the shape changes.
  SpawnFigure(kPadX - 30.0f);
  PadShape(1);
  rt.Frame(kFrame);
  EXPECT_TRUE(pad->spikes->ActiveSelf());

  rt.GetInput().QueueTapViewport(kRightHalf);
  rt.Frame(kFrame);
  // The tap on the right half must have given shape 1, the pad's, or the spikes would have no
  // reason to go.
  ASSERT_EQ(PlayerController::shapeNumber, 1);
  rt.Frame(kFrame);
  EXPECT_FALSE(pad->spikes->ActiveSelf());
}

TEST_F(SpringObstacleTest, APadGivenBackComesBackFlatAndUnfired) {
  SpawnFigure(kPadX - 5.0f);
  PadShape(PlayerController::shapeNumber);
  ASSERT_TRUE(RunUntilLaunched().has_value());
  Frames(10);
  ASSERT_GT(SpringHeight(), 1.0f);

  gate->Object().SetActive(false);
  gate->Object().SetActive(true);

  EXPECT_FALSE(pad->jump);
  EXPECT_EQ(pad->lerp, 0.0f);
  EXPECT_EQ(SpringHeight(), 0.0f);
  // More frames show that no growth from the earlier launch is still running.
  Frames(10);
  EXPECT_EQ(SpringHeight(), 0.0f);
}

TEST_F(SpringObstacleTest, AFigureThatDiesBeforeTheLaunchComesBackAtRest) {
  SpawnFigure(kPadX - 5.0f);
  PadShape(PlayerController::shapeNumber);
  while (!probe->enteredAt.has_value() && rt.GetTime().GameTime() < 2.0) rt.Frame(kFrame);
  ASSERT_TRUE(probe->enteredAt.has_value());
  // The figure goes back to the pool after entering but before the delay ends. The half second
  // that follows outlasts the delay, so a launch still pending would have fired by then.
  pool->ReturnPooledObjectToQueue(PoolId::kPlayer, figure);
  Run(0.5f);

  // Spawned 25 units before the pad, so no new entry can explain an upward speed.
  SpawnFigure(-20.0f);
  EXPECT_EQ(Controller().currentState, &Controller().ReviveState);
  EXPECT_LT(figure->GetComponent<Rigidbody>()->Velocity().y, 1.0f) << "not flying off with the launch";
}

}  // namespace
}  // namespace zorvane::testing
