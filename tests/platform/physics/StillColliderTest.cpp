#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"

// Colliders left alone long enough fall asleep in the engine, and most of
// the track is moved by code without ever being woken: such a collider must
// still meet a rigidbody it is moved onto, hold it up and let it go.
namespace zorvane::testing {
namespace {

// Well past the engine's time to fall asleep.
constexpr float kLongStill = 2.0f;

using StillColliderTest = PhysicsScene;

TEST_F(StillColliderTest, ColliderBroughtOntoARestingBallAfterAStillSpellMeetsItAndLetsItGo) {
  struct Case {
    const char* name;
    bool trigger;
    bool switchedOffMeanwhile;  // as a pool takes a copy back and hands it out elsewhere
  };
  for (const Case& c :
       {Case{"solid, moved", false, false}, Case{"zone, moved", true, false},
        Case{"solid, switched back on", false, true}, Case{"zone, switched back on", true, true}}) {
    log.clear();
    Runtime runtime;
    SceneObject& ball = runtime.CreateObject("ball");
    ball.AddComponent<Rigidbody>().SetGravityScale(0.0f);
    ball.AddComponent<CircleCollider>().SetRadius(0.5f);
    ball.AddComponent<ContactRecorder>(log, "ball");
    SceneObject& box = runtime.CreateObject("box");
    box.SetPosition({10.0f, 0.0f});
    box.AddComponent<BoxCollider>().SetTrigger(c.trigger);
    box.AddComponent<ContactRecorder>(log, "box");
    const auto run = [&](float seconds) {
      for (float t = 0.0f; t < seconds; t += kFrame) runtime.Frame(kFrame);
    };
    run(kLongStill);
    if (c.switchedOffMeanwhile) {
      box.SetActive(false);
      run(kLongStill);
    }
    ASSERT_TRUE(log.empty()) << c.name;

    // Overlapping the ball's right side by a tenth.
    box.SetPosition({0.9f, 0.0f});
    if (c.switchedOffMeanwhile) box.SetActive(true);
    run(0.5f);
    const std::string meet = c.trigger ? "enter" : "begin";
    EXPECT_EQ(Sorted(log), Sorted({"ball." + meet + ":box", "box." + meet + ":ball"})) << c.name;
    if (c.trigger) {
      EXPECT_EQ(ball.Position().x, 0.0f) << c.name << ": a zone stops nothing";
    } else {
      EXPECT_LT(ball.Position().x, -0.05f) << c.name << ": the box pushed the ball out of itself";
    }
    log.clear();

    box.SetPosition({10.0f, 0.0f});
    run(0.2f);
    const std::string part = c.trigger ? "leave" : "end";
    EXPECT_EQ(Sorted(log), Sorted({"ball." + part + ":box", "box." + part + ":ball"})) << c.name;
  }
}

// The track scrolls: its ground is moved by code every frame, with nothing on
// it for long spells and then with the figure running on it for long ones.
TEST_F(StillColliderTest, GroundMovedEveryFrameCatchesAFallingBallAndHoldsItUp) {
  SceneObject& ground = Ground("ground", 0.0f, 40.0f, -60.0f);
  Record(ground);
  SceneObject& ball = Ball("ball", {0.0f, 3.0f});
  Body(ball).SetGravityScale(0.0f);
  const auto scroll = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      ground.SetPosition(ground.Position() + Vec3{0.1f, 0.0f, 0.0f});
      rt.Frame(kFrame);
    }
  };
  scroll(kLongStill);
  ASSERT_NEAR(ground.Position().x, -48.0f, 0.2f);
  ground.SetPosition({0.0f, ground.Position().y});
  Body(ball).SetGravityScale(1.0f);
  scroll(1.0f);
  EXPECT_EQ(log, (PhysicsLog{"ground.begin:ball"}));
  EXPECT_NEAR(Y(ball), 0.5f, 0.03f) << "landed on it";

  // Still on it after long past the engine's time to fall asleep.
  ground.SetPosition({0.0f, ground.Position().y});
  scroll(kLongStill);
  EXPECT_NEAR(Y(ball), 0.5f, 0.03f);
  EXPECT_EQ(log, (PhysicsLog{"ground.begin:ball"}));
}

}  // namespace
}  // namespace zorvane::testing
