/*
 * Steps physics bodies through known times and compares their position, velocity and rotation with
 * values worked out by hand. Tests either use the fixture's scene or build a fresh Runtime per
 * table row, so that no body carries over from one row to the next. The usual path is to create a
 * crate, set its body up, run frames and then read the object, which follows the body. Many tests
 * step by exactly Time::kFixedStep, where 50 frames make one second. Later tests switch objects
 * off and on, and the last one counts heap allocations while doing so.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsScene.h"
#include "app/AllocationCounter.h"
#include "platform/Time.h"

namespace zorvane::testing {
namespace {

using RigidbodyTest = PhysicsScene;

// The 3.5 drop takes about 0.85 s, which leaves some two seconds of the run for the crate to
// settle before its speed is checked.
TEST_F(RigidbodyTest, FallingBodyLandsOnGroundAndRests) {
  Ground("ground");
  SceneObject& crate = Crate("crate", {0.0f, 4.0f});
  Run(3.0f);
  EXPECT_NEAR(Y(crate), 0.5f, 0.02f) << "resting on the top edge at y = 0";
  EXPECT_NEAR(crate.Position().x, 0.0f, 0.001f);
  EXPECT_NEAR(crate.Rotation(), 0.0f, 0.01f);
  EXPECT_LT(Body(crate).Velocity().Length(), 0.05f);
}

TEST_F(RigidbodyTest, GravityScaleMultipliesTheWorldsGravity) {
  struct Case {
    float gravityScale;
    float velocityAfterOneSecond;
  };
  // Starting at y = 100 with no ground gives a free fall for the whole second. At scale 1 the
  // crate falls 9.81 * 1.02 / 2, about 5.0, and ends near y = 95.
  for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, -9.81f}, Case{2.5f, -24.525f}}) {
    Runtime runtime;
    SceneObject& crate = runtime.CreateObject("crate");
    crate.SetPosition({0.0f, 100.0f});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    body.SetGravityScale(c.gravityScale);
    for (int step = 0; step < 50; ++step) runtime.Frame(Time::kFixedStep);
    EXPECT_NEAR(body.Velocity().y, c.velocityAfterOneSecond, 0.01f) << "scale " << c.gravityScale;
    // The object follows the body. Each step adds the new velocity times the
    // step, so 50 steps fall g dt^2 (1 + 2 + ... + 50) = v (1 + dt) / 2.
    const float fallen = c.velocityAfterOneSecond * (1.0f + Time::kFixedStep) * 0.5f;
    EXPECT_NEAR(Y(crate), 100.0f + fallen, 0.01f) << "scale " << c.gravityScale;
  }
}

TEST_F(RigidbodyTest, GravityOfTheWorldCanBeChanged) {
  EXPECT_EQ(rt.Physics().Gravity(), PhysicsWorld::kDefaultGravity);
  // Sideways gravity shows that the whole vector is replaced: x speed reaches 3 after one second,
  // while y stays at 0 with nothing left of the default pull.
  rt.Physics().SetGravity({3.0f, 0.0f});
  SceneObject& crate = Crate("crate", {0.0f, 0.0f});
  for (int step = 0; step < 50; ++step) rt.Frame(Time::kFixedStep);
  EXPECT_NEAR(Body(crate).Velocity().x, 3.0f, 0.01f);
  EXPECT_NEAR(Body(crate).Velocity().y, 0.0f, 0.0001f);
}

TEST_F(RigidbodyTest, VelocityMovesTheObjectAndSurvivesACodeMove) {
  SceneObject& crate = Crate("crate", {0.0f, 0.0f});
  Rigidbody& body = Body(crate);
  body.SetGravityScale(0.0f);
  body.SetVelocity({6.0f, 0.0f});
  for (int step = 0; step < 50; ++step) rt.Frame(Time::kFixedStep);
  EXPECT_NEAR(crate.Position().x, 6.0f, 0.01f);

  crate.SetPosition({-20.0f, 3.0f});  // a teleport by code
  for (int step = 0; step < 25; ++step) rt.Frame(Time::kFixedStep);
  // 25 steps are half a second, so 6 per second adds 3 to the new place: -20 + 3 = -17. The move
  // must neither reset the speed nor be undone by the body's old position.
  EXPECT_NEAR(crate.Position().x, -17.0f, 0.01f);
  EXPECT_NEAR(Y(crate), 3.0f, 0.001f);
  EXPECT_NEAR(body.Velocity().x, 6.0f, 0.001f);
}

TEST_F(RigidbodyTest, MassIsTheBodysWholeWeightWhateverItsSize) {
  struct Case {
    Vec2 size;
    float mass;
    float expectedVelocity;
  };
  // An impulse of 2 divided by the mass gives the speed: 2 / 1 = 2 and 2 / 4 = 0.5. The 3 by 2 box
  // with mass 1 must also reach 2, so its area must not count.
  for (const Case& c :
       {Case{{1.0f, 1.0f}, 1.0f, 2.0f}, Case{{3.0f, 2.0f}, 1.0f, 2.0f}, Case{{1.0f, 1.0f}, 4.0f, 0.5f}}) {
    Runtime runtime;
    SceneObject& crate = runtime.CreateObject("crate");
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>().SetSize(c.size);
    body.SetGravityScale(0.0f);
    body.SetMass(c.mass);
    body.AddImpulse({2.0f, 0.0f});
    // No frame is run first, because an impulse must show in the velocity at once.
    EXPECT_NEAR(body.Velocity().x, c.expectedVelocity, 1e-4f)
        << c.size.x << "x" << c.size.y << ", " << c.mass << " kg";
  }
}

TEST_F(RigidbodyTest, FixedRotationKeepsTheBodyUpright) {
  for (const bool fixed : {false, true}) {
    Runtime runtime;
    SceneObject& crate = runtime.CreateObject("crate");
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    body.SetGravityScale(0.0f);
    body.SetFixedRotation(fixed);
    // 90 degrees per second for one second turns the free body by 90. The fixed one is given the
    // same spin and must stay at 0.
    body.SetAngularVelocity(90.0f);
    for (int step = 0; step < 50; ++step) runtime.Frame(Time::kFixedStep);
    EXPECT_NEAR(crate.Rotation(), fixed ? 0.0f : 90.0f, 0.5f) << (fixed ? "fixed" : "free");
  }
}

TEST_F(RigidbodyTest, SwitchedOffObjectLeavesTheWorld) {
  Ground("ground");
  SceneObject& lower = Crate("lower", {0.0f, 0.5f});
  SceneObject& upper = Crate("upper", {0.0f, 1.5f});
  Run(1.0f);
  ASSERT_NEAR(Y(upper), 1.5f, 0.03f) << "stacked";

  lower.SetActive(false);
  Run(1.0f);
  // The upper crate drops by 1, from 1.5 to 0.5, which takes about 0.45 s of the one second run.
  EXPECT_NEAR(Y(upper), 0.5f, 0.03f) << "fell through where the lower crate was";
  EXPECT_NEAR(Y(lower), 0.5f, 0.03f) << "a switched-off body does not move";
}

TEST_F(RigidbodyTest, SwitchedOffGroundLetsTheBodyFall) {
  SceneObject& ground = Ground("ground");
  SceneObject& crate = Crate("crate", {0.0f, 0.5f});
  Run(0.5f);
  ground.SetActive(false);
  Run(1.0f);
  // One second of free fall covers about 4.9, which would put the crate near -4.4, so -3 leaves
  // room. A body that had come to rest must start falling again once its support goes.
  EXPECT_LT(Y(crate), -3.0f);
}

TEST_F(RigidbodyTest, BodySwitchedBackOnStartsAtRestWhereItsObjectIs) {
  SceneObject& crate = Crate("crate", {0.0f, 10.0f});
  Run(1.0f);
  ASSERT_LT(Body(crate).Velocity().y, -5.0f);

  crate.SetActive(false);
  // Moved while it is out of the world, so switching it on has to take the place from the object
  // and not from where the body last was.
  crate.SetPosition({4.0f, 20.0f});
  crate.SetActive(true);
  EXPECT_EQ(Body(crate).Velocity(), Vec2(0.0f, 0.0f));
  rt.Frame(Time::kFixedStep);
  EXPECT_NEAR(crate.Position().x, 4.0f, 1e-4f);
  // One step of gravity moves the crate by only 9.81 * 0.02 * 0.02, about 0.004, which is within
  // the tolerance.
  EXPECT_NEAR(Y(crate), 20.0f, 0.01f);
}

TEST_F(RigidbodyTest, VelocitySetWhileSwitchedOffIsKept) {
  SceneObject& crate = Crate("crate", {0.0f, 0.0f});
  Body(crate).SetGravityScale(0.0f);
  crate.SetActive(false);
  // Unlike the fall speed dropped in the test before, a velocity set after switching off must
  // survive switching on: 3 per second for one second ends at y = 3.
  Body(crate).SetVelocity({0.0f, 3.0f});
  crate.SetActive(true);
  for (int step = 0; step < 50; ++step) rt.Frame(Time::kFixedStep);
  EXPECT_NEAR(Y(crate), 3.0f, 0.01f);
}

TEST_F(RigidbodyTest, ChildObjectOfABodyMovesWithIt) {
  SceneObject& crate = Crate("crate", {0.0f, 10.0f});
  SceneObject& label = rt.CreateObject("label", &crate);
  label.SetLocalPosition({0.0f, 1.0f});
  Run(0.5f);
  // The child keeps its local offset of 1 while the crate falls about 1.2 in half a second.
  EXPECT_NEAR(Y(label), Y(crate) + 1.0f, 1e-4f);
  EXPECT_LT(Y(crate), 9.0f);
}

// Pools switch objects on and off all the time; once Box2D's own pools and
// our queues have grown to fit, that must not touch the heap.
TEST_F(RigidbodyTest, SwitchingPooledBodiesOnAndOffDoesNotAllocate) {
  Ground("ground");
  Zone("zone", {0.0f, 1.0f}, {30.0f, 2.0f});
  std::vector<SceneObject*> crates;
  for (int i = 0; i < 8; ++i) crates.push_back(&Crate("crate", {-8.0f + 2.0f * static_cast<float>(i), 0.5f}));
  // One round of pool use: all crates off, a frame without them, then all on again and five frames
  // to meet the ground and the zone. The ray cast is included so that queries are held to the same
  // rule.
  auto cycle = [&] {
    for (SceneObject* crate : crates) crate->SetActive(false);
    rt.Frame(Time::kFixedStep);
    for (SceneObject* crate : crates) {
      // Puts each crate back a little above its resting height of 0.5, so every round begins from
      // the same height.
      crate->SetPosition({crate->Position().x, 0.6f});
      crate->SetActive(true);
    }
    for (int i = 0; i < 5; ++i) rt.Frame(Time::kFixedStep);
    (void)rt.Physics().RayCastDown({0.0f, 3.0f}, 5.0f, PhysicsWorld::kAllLayers);
  };
  // Warm-up rounds let the storage grow before the count is read. Creating the crates and filling
  // the vector also allocate, and that too lies before the count.
  for (int i = 0; i < 5; ++i) cycle();

  const std::uint64_t before = AllocationCount();
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace zorvane::testing
