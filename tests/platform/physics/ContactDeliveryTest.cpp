/*
 * Checks who is told when colliders touch, part, or enter and leave a zone, and what happens when
 * objects are disabled, switched off, destroyed or moved to another layer meanwhile.
 * ContactRecorder components turn the callbacks into text entries in a log, and the tests compare
 * that log after running frames. Where the order of the two sides is not promised, the entries are
 * sorted first. Callbacks normally come with a frame, but destroying an object tells the other
 * side straight away, so some tests clear the log just before the action they examine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/Time.h"

namespace zorvane::testing {
namespace {

using ContactDeliveryTest = PhysicsScene;

TEST_F(ContactDeliveryTest, BeginReachesBothObjectsAfterTheStep) {
  SceneObject& ground = Ground("ground");
  SceneObject& ball = Ball("ball", {1.0f, 2.0f});
  ContactRecorder& ballLog = Record(ball);
  ContactRecorder& groundLog = Record(ground);
  float yAtDelivery = 0.0f;
  // Reads the ball's height from inside the callback, to be compared below with its height once
  // the frame is over.
  ballLog.onBegin = [&](const Contact&) { yAtDelivery = Y(ball); };

  // Stops after the first frame that logs anything, so the ball has not moved on since the
  // callback when the heights are compared.
  ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
  EXPECT_EQ(Sorted(log), Sorted({"ball.begin:ground", "ground.begin:ball"}));
  EXPECT_EQ(yAtDelivery, Y(ball)) << "the object had already taken the step's placement";

  EXPECT_EQ(ballLog.lastBegin.otherObject, &ground);
  EXPECT_EQ(ballLog.lastBegin.otherCollider, ground.GetComponent<Collider>());
  EXPECT_EQ(ballLog.lastBegin.collider, ball.GetComponent<Collider>());
  EXPECT_NEAR(ballLog.lastBegin.normal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(ballLog.lastBegin.normal.y, 1.0f, 1e-4f) << "from the ground into the ball";
  // The same contact is described from each side: the normal points towards the object that
  // receives it, so the ground sees the ball's normal reversed.
  EXPECT_NEAR(groundLog.lastBegin.normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(ballLog.lastBegin.point.x, 1.0f, 0.01f);
  EXPECT_NEAR(ballLog.lastBegin.point.y, 0.0f, 0.02f);
}

TEST_F(ContactDeliveryTest, EndReachesBothObjectsWhenTheyPart) {
  Record(Ground("ground"));
  SceneObject& ball = Ball("ball", {0.0f, 0.5f});
  Record(ball);
  Run(0.5f);
  ASSERT_EQ(Sorted(log), Sorted({"ball.begin:ground", "ground.begin:ball"}));
  log.clear();

  // At 8 units/s the ball is about 1.4 units up after 0.2 seconds, well clear of the ground and
  // still rising, so no new contact can begin.
  Body(ball).SetVelocity({0.0f, 8.0f});
  Run(0.2f);
  EXPECT_EQ(Sorted(log), Sorted({"ball.end:ground", "ground.end:ball"}));
}

TEST_F(ContactDeliveryTest, TriggerReportsEnterAndLeaveAndStopsNothing) {
  SceneObject& zone = Zone("zone", {0.0f, 0.0f}, {4.0f, 1.0f});
  SceneObject& ball = Ball("ball", {0.0f, 3.0f});
  Record(zone);
  Record(ball);
  Run(1.5f);
  // Must hold before the log is split in two below, since the iterators assume at least two
  // entries.
  ASSERT_EQ(log.size(), 4u);
  // The order within a pair is left open, but both enters have to come before both leaves.
  EXPECT_EQ(Sorted(PhysicsLog(log.begin(), log.begin() + 2)), Sorted({"ball.enter:zone", "zone.enter:ball"}));
  EXPECT_EQ(Sorted(PhysicsLog(log.begin() + 2, log.end())), Sorted({"ball.leave:zone", "zone.leave:ball"}));
  EXPECT_LT(Y(ball), -2.0f) << "fell straight through";
}

TEST_F(ContactDeliveryTest, DisabledComponentsHearNothing) {
  struct Case {
    const char* name;
    bool disableBeforehand;
  };
  for (const Case& c :
       {Case{"disabled before the step", true}, Case{"disabled by an earlier callback", false}}) {
    // The log belongs to the fixture and outlives the runtime of each case, so entries from the
    // previous case have to go.
    log.clear();
    Runtime runtime;
    SceneObject& ground = runtime.CreateObject("ground");
    ground.SetPosition({0.0f, -0.5f});
    ground.AddComponent<BoxCollider>().SetSize({20.0f, 1.0f});
    SceneObject& ball = runtime.CreateObject("ball");
    ball.SetPosition({0.0f, 0.6f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<CircleCollider>();
    ContactRecorder& first = ball.AddComponent<ContactRecorder>(log, "first");
    // The order of the two recorders matters: the first one added is called first and can
    // therefore disable the second during the same delivery.
    ContactRecorder& second = ball.AddComponent<ContactRecorder>(log, "second");
    if (c.disableBeforehand) {
      second.SetEnabled(false);
    } else {
      first.onBegin = [&](const Contact&) { second.SetEnabled(false); };
    }
    for (int i = 0; i < 30; ++i) runtime.Frame(kFrame);
    // In the second case both were enabled when the contact began, so whether a component is
    // enabled has to be checked just before its call, not once for the whole delivery.
    EXPECT_EQ(log, (PhysicsLog{"first.begin:ground"})) << c.name;
  }
}

// A pool switches objects off while they touch something: the other side
// must hear that the contact or zone is over, the switched-off side nothing.
TEST_F(ContactDeliveryTest, SwitchingAnObjectOffEndsItsContactsForTheOtherSideOnly) {
  struct Case {
    const char* name;
    bool zone;
    bool switchBall;
    // The single entry expected after the switch. It comes from the side that stays active; the
    // one switched off adds nothing.
    const char* expected;
  };
  for (const Case& c : {Case{"ball leaves the ground", false, true, "ground.end:ball"},
                        Case{"ground leaves the ball", false, false, "ball.end:ground"},
                        Case{"ball leaves the zone", true, true, "zone.leave:ball"},
                        Case{"zone leaves the ball", true, false, "ball.leave:zone"}}) {
    Runtime runtime;
    PhysicsLog events;
    SceneObject& other = runtime.CreateObject(c.zone ? "zone" : "ground");
    other.SetPosition({0.0f, -0.5f});
    BoxCollider& box = other.AddComponent<BoxCollider>();
    box.SetSize({20.0f, 1.0f});
    box.SetTrigger(c.zone);
    other.AddComponent<ContactRecorder>(events, other.Name());
    SceneObject& ball = runtime.CreateObject("ball");
    // The ball starts 0.1 deep in the box, whose top is at 0, and has no gravity, so both sides
    // have met within a few steps without a fall.
    ball.SetPosition({0.0f, 0.4f});
    ball.AddComponent<Rigidbody>().SetGravityScale(0.0f);
    ball.AddComponent<CircleCollider>();
    ball.AddComponent<ContactRecorder>(events, "ball");
    for (int i = 0; i < 5; ++i) runtime.Frame(Time::kFixedStep);
    // One begin or enter from each side; without them there would be nothing to end.
    ASSERT_EQ(events.size(), 2u) << c.name;
    events.clear();

    (c.switchBall ? ball : other).SetActive(false);
    EXPECT_TRUE(events.empty()) << c.name << ": heard with the next delivery, not inside SetActive";
    runtime.Frame(Time::kFixedStep);
    EXPECT_EQ(events, (PhysicsLog{c.expected})) << c.name;
  }
}

TEST_F(ContactDeliveryTest, DestroyingATouchingObjectTellsTheOtherSideAtOnce) {
  SceneObject& zone = Zone("zone", {0.0f, 0.0f}, {4.0f, 4.0f});
  SceneObject& ball = Ball("ball", {0.0f, 0.0f});
  Body(ball).SetGravityScale(0.0f);
  Record(zone);
  Record(ball);
  // One step is enough for the enter, because the ball starts in the middle of the zone.
  rt.Frame(Time::kFixedStep);
  log.clear();

  // Unlike switching off, which waits for the next delivery, this calls the ball back before
  // Destroy returns, while the zone can still be named.
  rt.Destroy(zone);
  EXPECT_EQ(log, (PhysicsLog{"ball.leave:zone"})) << "the zone is gone by the next delivery";
  Run(0.2f);
  // Later frames must not report the same leave again.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ContactDeliveryTest, ChangingWhatMeetsInsideACallbackIsSafe) {
  struct Case {
    const char* name;
    // Runs inside a begin callback, so it may remove or alter the very pair being reported.
    std::function<void(Runtime&, SceneObject& ball, SceneObject& ground)> act;
    bool ballSurvives;
    bool groundSurvives;
  };
  const std::vector<Case> cases = {
      {"destroy the ball", [](Runtime& r, SceneObject& b, SceneObject&) { r.Destroy(b); }, false, true},
      {"destroy the ground", [](Runtime& r, SceneObject&, SceneObject& g) { r.Destroy(g); }, true, false},
      {"destroy both",
       [](Runtime& r, SceneObject& b, SceneObject& g) {
         r.Destroy(b);
         r.Destroy(g);
       },
       false, false},
      {"switch the ball off", [](Runtime&, SceneObject& b, SceneObject&) { b.SetActive(false); }, true, true},
      {"switch the ground off", [](Runtime&, SceneObject&, SceneObject& g) { g.SetActive(false); }, true,
       true},
      {"move the ground away",
       [](Runtime&, SceneObject&, SceneObject& g) {
         g.SetPosition({0.0f, 50.0f});
       },
       true, true},
      {"make the ground a zone",
       [](Runtime&, SceneObject&, SceneObject& g) { g.GetComponent<Collider>()->SetTrigger(true); }, true,
       true},
  };
  for (const Case& c : cases) {
    Runtime runtime;
    PhysicsLog events;
    SceneObject& ground = runtime.CreateObject("ground");
    ground.SetPosition({0.0f, -0.5f});
    ground.AddComponent<BoxCollider>().SetSize({20.0f, 1.0f});
    ContactRecorder& groundLog = ground.AddComponent<ContactRecorder>(events, "ground");
    SceneObject& ball = runtime.CreateObject("ball");
    ball.SetPosition({0.0f, 1.0f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<CircleCollider>();
    ContactRecorder& ballLog = ball.AddComponent<ContactRecorder>(events, "ball");
    bool acted = false;
    auto act = [&](const Contact&) {
      // Both recorders share this action and later contacts would start it again. A second run
      // could use references to objects that the first one destroyed.
      if (acted) return;
      acted = true;
      c.act(runtime, ball, ground);
    };
    ballLog.onBegin = act;
    groundLog.onBegin = act;

    // Two seconds cover the short fall, the action and whatever follows, such as the ball dropping
    // once its ground is gone.
    for (int i = 0; i < 120; ++i) runtime.Frame(kFrame);
    ASSERT_TRUE(acted) << c.name;
    // Looked up by name because the references from above may no longer be valid.
    EXPECT_EQ(runtime.FindByName("ball") != nullptr, c.ballSurvives) << c.name;
    EXPECT_EQ(runtime.FindByName("ground") != nullptr, c.groundSurvives) << c.name;
    // Whoever is still listening heard every contact that began end again.
    for (const char* side : {"ball", "ground"}) {
      const std::string other = std::string(side) == "ball" ? "ground" : "ball";
      const auto begins = std::count(events.begin(), events.end(), std::string(side) + ".begin:" + other);
      const auto ends = std::count(events.begin(), events.end(), std::string(side) + ".end:" + other);
      SceneObject* self = runtime.FindByName(side);
      // A destroyed or inactive side is skipped, as it hears no end for its contact. For the
      // others the counts only have to match, which also allows a side that heard neither.
      if (self != nullptr && self->ActiveInHierarchy()) {
        EXPECT_EQ(begins, ends) << c.name << ", " << side;
      }
    }
  }
}

TEST_F(ContactDeliveryTest, CompoundBodyTellsTheColliderObjectAndTheBodyObject) {
  Ground("ground");
  SceneObject& cart = rt.CreateObject("cart");
  cart.SetPosition({0.0f, 2.0f});
  cart.AddComponent<Rigidbody>();
  SceneObject& wheel = rt.CreateObject("wheel", &cart);
  // The wheel holds the cart's only collider. It sits at (0.5, 1.5) in the world, so it is the
  // wheel that meets the ground.
  wheel.SetLocalPosition({0.5f, -0.5f});
  CircleCollider& wheelShape = wheel.AddComponent<CircleCollider>();
  wheelShape.SetRadius(0.25f);
  ContactRecorder& cartLog = Record(cart);
  Record(wheel);

  ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
  // Compared without sorting: the object with the collider is told first, then the one with the
  // body.
  EXPECT_EQ(log, (PhysicsLog{"wheel.begin:ground", "cart.begin:ground"}));
  EXPECT_EQ(cartLog.lastBegin.collider, &wheelShape) << "the cart learns which of its colliders touched";
  EXPECT_EQ(wheelShape.AttachedRigidbody(), &Body(cart));
  Run(2.0f);
  EXPECT_NEAR(Y(wheel), 0.25f, 0.03f) << "the cart rests on its wheel";
}

TEST_F(ContactDeliveryTest, LayersThatDoNotMeetPassThroughEachOther) {
  for (const bool meet : {true, false}) {
    Runtime runtime;
    // Set as (1, 2) and read back as (2, 1), so one call must cover both orders.
    runtime.Physics().SetLayersCollide(1, 2, meet);
    EXPECT_EQ(runtime.Physics().LayersCollide(2, 1), meet) << "the matrix is symmetric";
    SceneObject& ground = runtime.CreateObject("ground");
    ground.SetLayer(2);
    ground.SetPosition({0.0f, -0.5f});
    ground.AddComponent<BoxCollider>().SetSize({20.0f, 1.0f});
    SceneObject& ball = runtime.CreateObject("ball");
    ball.SetLayer(1);
    ball.SetPosition({0.0f, 2.0f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<CircleCollider>();
    for (int i = 0; i < 90; ++i) runtime.Frame(kFrame);
    if (meet) {
      EXPECT_NEAR(Y(ball), 0.5f, 0.03f);
    } else {
      // Nothing else is below to stop the ball, so 1.5 seconds of falling take it far past -2.
      EXPECT_LT(Y(ball), -2.0f);
    }
  }
}

TEST_F(ContactDeliveryTest, LayersPartingDuringPlayEndTheirContacts) {
  // The recorder leads back to its object, which puts the ground on layer 4 before any frame has
  // run. The ball keeps the default layer, 0.
  Record(Ground("ground")).Object().SetLayer(4);
  SceneObject& ball = Ball("ball", {0.0f, 0.5f});
  Record(ball);
  Run(0.5f);
  log.clear();

  // Changed while the two are touching: the contact already under way has to end, and not just
  // future ones be refused.
  rt.Physics().SetLayersCollide(0, 4, false);
  Run(1.0f);
  EXPECT_EQ(Sorted(log), Sorted({"ball.end:ground", "ground.end:ball"}));
  EXPECT_LT(Y(ball), -1.0f);
}

TEST_F(ContactDeliveryTest, ObjectMovedToAnotherLayerStopsMeetingIt) {
  // Layers 0 and 6 are parted from the start, but the ground is still on the default layer, so at
  // first it carries the ball.
  rt.Physics().SetLayersCollide(0, 6, false);
  SceneObject& ground = Ground("ground");
  SceneObject& ball = Ball("ball", {0.0f, 0.5f});
  Run(0.5f);
  // Here the matrix stays as it is and the object changes layer, which must have the same effect
  // on a contact under way.
  ground.SetLayer(6);
  Run(1.0f);
  EXPECT_LT(Y(ball), -1.0f);
}

}  // namespace
}  // namespace zorvane::testing
