/*
 * Checks that a collider's shape in the physics world keeps up with its object, its own settings
 * and the body it belongs to. A test builds objects, changes a placement, a parent or a collider
 * property, and then reads the effect back through bounds, ray casts, the contact log or the place
 * where a body ends up. Bounds are also read with no frame run, while contacts and falls need
 * frames first. Tests on the fixture's runtime share its world and log; several table tests build
 * a fresh runtime for each case so that shapes from one cannot touch the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/Time.h"
#include "platform/physics/PolygonCollider.h"

namespace zorvane::testing {
namespace {

using ColliderTest = PhysicsScene;

// Compares the four edges one by one within a tolerance, since rotation and simulation leave small
// float errors. The name goes into the failure message, because the call sits in loops over many
// cases.
void ExpectBounds(const WorldBounds& actual, const WorldBounds& expected, const std::string& name,
                  float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.min.x, expected.min.x, tolerance) << name;
  EXPECT_NEAR(actual.min.y, expected.min.y, tolerance) << name;
  EXPECT_NEAR(actual.max.x, expected.max.x, tolerance) << name;
  EXPECT_NEAR(actual.max.y, expected.max.y, tolerance) << name;
}

TEST_F(ColliderTest, ShapesFollowTheObjectsPlacementScaleAndOffset) {
  struct Case {
    const char* name;
    Vec2 position;
    float rotation;
    Vec2 scale;
    Vec2 offset;
    WorldBounds box;     // of a 2 x 1 box
    WorldBounds circle;  // of a circle of radius 0.5
  };
  // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at scale
  // (2, 3) gives 1.5. The offset is scaled and turned with the object. At scale 2 an offset of 1
  // becomes 2, so a box on an object at x 1 is centred on 3 and spans 1 to 5. After a quarter turn
  // the offset (1, 0) points up, so the box is centred on (0, 1).
  const Case cases[] = {
      {"as built",
       {0.0f, 0.0f},
       0.0f,
       {1.0f, 1.0f},
       {},
       {{-1.0f, -0.5f}, {1.0f, 0.5f}},
       {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
      {"moved",
       {3.0f, 4.0f},
       0.0f,
       {1.0f, 1.0f},
       {},
       {{2.0f, 3.5f}, {4.0f, 4.5f}},
       {{2.5f, 3.5f}, {3.5f, 4.5f}}},
      {"scaled unevenly",
       {0.0f, 0.0f},
       0.0f,
       {2.0f, 3.0f},
       {},
       {{-2.0f, -1.5f}, {2.0f, 1.5f}},
       {{-1.5f, -1.5f}, {1.5f, 1.5f}}},
      {"mirrored",
       {0.0f, 0.0f},
       0.0f,
       {-1.0f, 1.0f},
       {},
       {{-1.0f, -0.5f}, {1.0f, 0.5f}},
       {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
      {"turned a quarter",
       {0.0f, 0.0f},
       90.0f,
       {1.0f, 1.0f},
       {},
       {{-0.5f, -1.0f}, {0.5f, 1.0f}},
       {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
      {"offset, scaled",
       {1.0f, 0.0f},
       0.0f,
       {2.0f, 2.0f},
       {1.0f, 0.0f},
       {{1.0f, -1.0f}, {5.0f, 1.0f}},
       {{2.0f, -1.0f}, {4.0f, 1.0f}}},
      {"offset, turned",
       {0.0f, 0.0f},
       90.0f,
       {1.0f, 1.0f},
       {1.0f, 0.0f},
       {{-0.5f, 0.0f}, {0.5f, 2.0f}},
       {{-0.5f, 0.5f}, {0.5f, 1.5f}}},
  };
  for (const Case& c : cases) {
    Runtime runtime;
    SceneObject& object = runtime.CreateObject(c.name);
    object.SetPosition(c.position);
    object.SetLocalRotation(c.rotation);
    object.SetLocalScale(c.scale);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize({2.0f, 1.0f});
    box.SetOffset(c.offset);
    // The radius is left alone, so the expected circles also depend on the default of 0.5.
    CircleCollider& circle = object.AddComponent<CircleCollider>();
    circle.SetOffset(c.offset);
    // No frame has run yet: the bounds must already reflect the placement, scale and offset set
    // above.
    ExpectBounds(box.Bounds(), c.box, std::string(c.name) + " box");
    ExpectBounds(circle.Bounds(), c.circle, std::string(c.name) + " circle");
  }
}

TEST_F(ColliderTest, ScaledGroundCarriesABodyWhereTheUnscaledOneWouldNot) {
  for (const float widthScale : {1.0f, 4.0f}) {
    Runtime runtime;
    SceneObject& ground = runtime.CreateObject("ground");
    ground.SetPosition({0.0f, -0.5f});
    // The box keeps its default width of 1. At scale 1 it spans -0.5 to 0.5 and misses the ball,
    // whose left edge is at 1.25; at scale 4 it spans -2 to 2 and catches it.
    ground.SetLocalScale({widthScale, 1.0f});
    ground.AddComponent<BoxCollider>();
    SceneObject& ball = runtime.CreateObject("ball");
    ball.SetPosition({1.5f, 2.0f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<CircleCollider>().SetRadius(0.25f);
    for (int i = 0; i < 90; ++i) runtime.Frame(kFrame);
    if (widthScale > 1.0f) {
      // The ground's top is at 0, so a ball of radius 0.25 comes to rest with its centre at 0.25.
      EXPECT_NEAR(Y(ball), 0.25f, 0.03f);
    } else {
      EXPECT_LT(Y(ball), -1.0f);
    }
  }
}

TEST_F(ColliderTest, CodeMovedZoneFollowsItsObjectAndMeetsADynamicBody) {
  Ground("ground");
  SceneObject& ball = Ball("ball", {0.0f, 0.5f});
  SceneObject& zone = Zone("zone", {10.0f, 0.5f}, {1.0f, 1.0f});
  // Only the ball records, so the log holds one side of each event and can be compared without
  // sorting.
  Record(ball);
  Run(0.5f);
  ASSERT_EQ(log, (PhysicsLog{"ball.begin:ground"}));
  log.clear();

  // The zone has no Rigidbody; setting its position is all that moves it, and the overlap must
  // still be noticed on the following steps.
  zone.SetPosition({0.0f, 0.5f});
  Run(0.1f);
  EXPECT_EQ(log, (PhysicsLog{"ball.enter:zone"}));
  zone.SetPosition({-10.0f, 0.5f});
  Run(0.1f);
  // The log was not cleared after the enter, so this also shows that the enter was not reported a
  // second time.
  EXPECT_EQ(log, (PhysicsLog{"ball.enter:zone", "ball.leave:zone"}));
}

TEST_F(ColliderTest, CodeMovedSolidPushesADynamicBodyAside) {
  SceneObject& ball = Ball("ball", {0.0f, 0.0f});
  // Without gravity the ball stays where it is unless the wall moves it.
  Body(ball).SetGravityScale(0.0f);
  SceneObject& wall = rt.CreateObject("wall");
  wall.SetPosition({-2.0f, 0.0f});
  wall.AddComponent<BoxCollider>().SetSize({1.0f, 4.0f});
  // The wall advances 0.05 a step, small against the ball's radius of 0.5, so it cannot jump over
  // the ball. It stops near x 0.5 with its right face near 1, which puts a ball pushed ahead of it
  // near 1.5.
  for (float x = -2.0f; x < 0.5f; x += 0.05f) {
    wall.SetPosition({x, 0.0f});
    rt.Frame(Time::kFixedStep);
  }
  EXPECT_GT(ball.Position().x, 0.9f) << "the ball was shoved ahead of the wall";
}

TEST_F(ColliderTest, GrowingAShapeKeepsItsContactsGoing) {
  SceneObject& ground = Ground("ground");
  SceneObject& crate = Crate("crate", {0.0f, 0.5f});
  Record(crate);
  Run(0.5f);
  ASSERT_EQ(log, (PhysicsLog{"crate.begin:ground"}));

  // Both sides of the touching pair are reshaped at once. The heights stay the same, so the
  // ground's top remains at 0 and the crate at 0.5 while the widths grow.
  ground.GetComponent<BoxCollider>()->SetSize({30.0f, 1.0f});
  crate.SetLocalScale({1.5f, 1.0f});
  Run(0.5f);
  EXPECT_EQ(log, (PhysicsLog{"crate.begin:ground"})) << "no end and new begin for a reshape";
  EXPECT_NEAR(Y(crate), 0.5f, 0.03f);
  ExpectBounds(crate.GetComponent<Collider>()->Bounds(), {{-0.75f, 0.0f}, {0.75f, 1.0f}}, "grown crate",
               0.03f);
}

TEST_F(ColliderTest, FlattenedShapeLeavesTheWorldUntilItGrowsBack) {
  SceneObject& spring = rt.CreateObject("spring");
  spring.SetPosition({0.0f, 0.5f});
  // Zero height leaves no area to build a shape from, so the collider has to drop out of the world
  // rather than fail.
  spring.SetLocalScale({1.0f, 0.0f});
  BoxCollider& box = spring.AddComponent<BoxCollider>();
  rt.Frame(Time::kFixedStep);
  EXPECT_FALSE(box.InWorld());
  EXPECT_FALSE(rt.Physics().RayCastDown({0.0f, 2.0f}, 3.0f, PhysicsWorld::kAllLayers).has_value());
  // With no shape in the world the bounds shrink to a single point at the object's position.
  EXPECT_EQ(box.Bounds(), (WorldBounds{{0.0f, 0.5f}, {0.0f, 0.5f}}));

  spring.SetLocalScale({1.0f, 1.5f});
  // No frame runs between the new scale and this cast, so the query itself must see the box again.
  // Its top is at 0.5 plus half of 1.5, which is 1.25.
  const std::optional<RayHit> hit = rt.Physics().RayCastDown({0.0f, 2.0f}, 3.0f, PhysicsWorld::kAllLayers);
  EXPECT_TRUE(box.InWorld());
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 1.25f, 1e-4f);
}

// The shape is made again only when something it is made from changed:
// each setter of a collider's geometry must still reach the world.
TEST_F(ColliderTest, EachGeometrySetterReshapesACollider) {
  struct Case {
    const char* name;
    // Plain function pointers are enough because the lambdas in the table capture nothing.
    void (*make)(SceneObject& object);
    void (*change)(SceneObject& object);
    float topBefore;
    // Height at which a ray from above meets the shape after the change. A box of height 3 centred
    // on 0 has its top at 1.5, and so does a unit box with an offset of 1.
    float topAfter;
  };
  const Case cases[] = {
      {"box size", [](SceneObject& o) { o.AddComponent<BoxCollider>(); },
       [](SceneObject& o) {
         o.GetComponent<BoxCollider>()->SetSize({1.0f, 3.0f});
       },
       0.5f, 1.5f},
      {"offset", [](SceneObject& o) { o.AddComponent<BoxCollider>(); },
       [](SceneObject& o) {
         o.GetComponent<BoxCollider>()->SetOffset({0.0f, 1.0f});
       },
       0.5f, 1.5f},
      {"circle radius", [](SceneObject& o) { o.AddComponent<CircleCollider>(); },
       [](SceneObject& o) { o.GetComponent<CircleCollider>()->SetRadius(2.0f); }, 0.5f, 2.0f},
      {"polygon points", [](SceneObject& o) { o.AddComponent<PolygonCollider>(); },
       [](SceneObject& o) {
         const std::array<Vec2, 4> points = {Vec2{-1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{1.0f, 2.0f},
                                             Vec2{-1.0f, 2.0f}};
         o.GetComponent<PolygonCollider>()->SetPoints(points);
       },
       0.5f, 2.0f},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so each object gets its own column 10 units along; otherwise a
    // ray could hit the shape of an earlier case.
    x += 10.0f;
    SceneObject& object = rt.CreateObject(c.name);
    object.SetPosition({x, 0.0f});
    c.make(object);
    // Gets the first shape into the world before the change, so the second cast tests a reshape
    // and not a first build.
    rt.Frame(Time::kFixedStep);
    const std::optional<RayHit> before = rt.Physics().RayCastDown({x, 5.0f}, 10.0f, PhysicsWorld::kAllLayers);
    ASSERT_TRUE(before.has_value());
    EXPECT_NEAR(before->point.y, c.topBefore, 1e-4f);
    c.change(object);
    rt.Frame(Time::kFixedStep);
    const std::optional<RayHit> after = rt.Physics().RayCastDown({x, 5.0f}, 10.0f, PhysicsWorld::kAllLayers);
    ASSERT_TRUE(after.has_value());
    EXPECT_NEAR(after->point.y, c.topAfter, 1e-4f);
  }
}

TEST_F(ColliderTest, PolygonTakesTheConvexHullOfItsPoints) {
  SceneObject& ramp = rt.CreateObject("ramp");
  PolygonCollider& polygon = ramp.AddComponent<PolygonCollider>();
  // A right triangle with a dent point inside it and a repeated corner.
  const std::array<Vec2, 5> points = {Vec2{0.0f, 0.0f}, Vec2{4.0f, 0.0f}, Vec2{1.0f, 0.5f}, Vec2{0.0f, 2.0f},
                                      Vec2{4.0f, 0.0f}};
  // Repeated and inner points are accepted, not refused. The dent (1, 0.5) lies under the slope,
  // which is at 1.5 there, so the hull leaves it out.
  ASSERT_TRUE(polygon.SetPoints(points));
  ExpectBounds(polygon.Bounds(), {{0.0f, 0.0f}, {4.0f, 2.0f}}, "triangle");
  const std::optional<RayHit> hit = rt.Physics().RayCastDown({2.0f, 5.0f}, 10.0f, PhysicsWorld::kAllLayers);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 1.0f, 1e-4f) << "on the slope from (0, 2) to (4, 0)";
}

TEST_F(ColliderTest, DegeneratePolygonsStayOutOfTheWorld) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    // What SetPoints returns. True means the number of points was acceptable, not that a shape
    // could be made of them.
    bool accepted;
  };
  // Two points are too few and nine too many. The other sets pass the count but enclose next to no
  // area, so they are accepted and yet get no shape in the world.
  const std::vector<Case> cases = {
      {"two points", {{0.0f, 0.0f}, {1.0f, 0.0f}}, false},
      {"nine points", std::vector<Vec2>(9, Vec2{0.0f, 0.0f}), false},
      {"on one line", {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}, {3.0f, 0.0f}}, true},
      {"all in one place", {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.001f, 1.0f}}, true},
      {"a sliver", {{0.0f, 0.0f}, {2.0f, 0.0f}, {1.0f, 0.001f}}, true},
  };
  for (const Case& c : cases) {
    Runtime runtime;
    SceneObject& object = runtime.CreateObject(c.name);
    PolygonCollider& polygon = object.AddComponent<PolygonCollider>();
    EXPECT_EQ(polygon.SetPoints(c.points), c.accepted) << c.name;
    runtime.Frame(Time::kFixedStep);
    // A rejected set keeps the unit square it had.
    EXPECT_EQ(polygon.InWorld(), !c.accepted) << c.name;
    // An accepted set is kept as it was given, even when no shape comes of it: the four points on
    // one line are still reported as four.
    EXPECT_EQ(polygon.Points().size(), c.accepted ? c.points.size() : 4u) << c.name;
  }
}

// Set while the crate already rests on the ground: the touching contact
// must take the new value, not only contacts made later.
TEST_F(ColliderTest, FrictionAndBouncinessApplyToContactsUnderWay) {
  struct Case {
    const char* name;
    float friction;
    float bounciness;
    // Limits for the sideways travel. With no friction, 4 units/s over the 50 steps below covers
    // about 4 units; with friction 1 the crate must stop within 1. The springy case is thrown
    // downwards, so its limits are wide.
    float slideAtLeast;
    float slideAtMost;
    bool bounces;
  };
  for (const Case& c :
       {Case{"ice", 0.0f, 0.0f, 3.9f, 4.1f, false}, Case{"rough", 1.0f, 0.0f, 0.0f, 1.0f, false},
        Case{"springy", 0.0f, 1.0f, 0.0f, 100.0f, true}}) {
    Runtime runtime;
    SceneObject& ground = runtime.CreateObject("ground");
    ground.SetPosition({0.0f, -0.5f});
    BoxCollider& floor = ground.AddComponent<BoxCollider>();
    floor.SetSize({40.0f, 1.0f});
    SceneObject& crate = runtime.CreateObject("crate");
    crate.SetPosition({0.0f, 0.5f});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    BoxCollider& box = crate.AddComponent<BoxCollider>();
    // Half a second lets the crate settle, so the contact is under way before the materials
    // change.
    for (int i = 0; i < 30; ++i) runtime.Frame(kFrame);

    // Both sides of the contact get the same values, so the outcome does not depend on how two
    // different materials are combined.
    for (Collider* collider : {static_cast<Collider*>(&floor), static_cast<Collider*>(&box)}) {
      collider->SetFriction(c.friction);
      collider->SetBounciness(c.bounciness);
    }
    const float startX = crate.Position().x;
    body.SetVelocity({c.bounces ? 0.0f : 4.0f, c.bounces ? -5.0f : 0.0f});
    float highest = Y(crate);
    for (int i = 0; i < 50; ++i) {
      runtime.Frame(Time::kFixedStep);
      // The highest point has to be tracked during the run: a crate thrown up at 5 units/s peaks
      // after about half a second and is almost down again when the loop ends.
      highest = std::max(highest, Y(crate));
    }
    const float slid = crate.Position().x - startX;
    EXPECT_GE(slid, c.slideAtLeast) << c.name;
    EXPECT_LE(slid, c.slideAtMost) << c.name;
    // Thrown back up at 5 units/s, the crate would rise about 1.27.
    EXPECT_EQ(highest > 1.5f, c.bounces) << c.name << ", highest " << highest;
  }
}

TEST_F(ColliderTest, TurningSolidGroundIntoAZoneDropsTheBody) {
  SceneObject& ground = Ground("ground");
  SceneObject& crate = Crate("crate", {0.0f, 0.5f});
  Record(crate);
  Run(0.5f);
  log.clear();

  ground.GetComponent<Collider>()->SetTrigger(true);
  Run(0.5f);
  // The solid contact ends before the zone is entered. There is no leave yet: after half a second
  // the crate has fallen about 1.2 units and its top is still inside the slab.
  EXPECT_EQ(log, (PhysicsLog{"crate.end:ground", "crate.enter:ground"}));
  EXPECT_LT(Y(crate), 0.0f);
}

TEST_F(ColliderTest, ColliderJoinsARigidbodyAddedAfterIt) {
  SceneObject& crate = rt.CreateObject("crate");
  crate.SetPosition({0.0f, 5.0f});
  BoxCollider& box = crate.AddComponent<BoxCollider>();
  EXPECT_EQ(box.AttachedRigidbody(), nullptr) << "on a body of its own";
  // Added after the collider on purpose. The collider must move over from its own body to this
  // one, or the crate would not fall with it.
  Rigidbody& body = crate.AddComponent<Rigidbody>();
  Ground("ground");
  Run(2.0f);
  EXPECT_EQ(box.AttachedRigidbody(), &body);
  EXPECT_NEAR(Y(crate), 0.5f, 0.03f) << "it fell as part of the body and landed";
}

TEST_F(ColliderTest, ColliderMovedUnderAnotherObjectFollowsItsNewBody) {
  SceneObject& cart = Crate("cart", {0.0f, 5.0f});
  Body(cart).SetGravityScale(0.0f);
  SceneObject& hook = rt.CreateObject("hook");
  hook.SetPosition({0.0f, 3.0f});
  CircleCollider& shape = hook.AddComponent<CircleCollider>();
  // Gives the shape time to settle on a body of its own, so that the new parent has something to
  // change.
  Run(0.1f);
  ASSERT_EQ(shape.AttachedRigidbody(), nullptr);

  // The hook has to keep its world position here. If (0, 3) were taken as an offset from the cart
  // it would end up at y 8, above the start of the cast below.
  hook.SetParent(&cart);
  Body(cart).SetVelocity({2.0f, 0.0f});
  Run(1.0f);
  EXPECT_EQ(shape.AttachedRigidbody(), &Body(cart));
  // The cast starts at 3.8, between the cart's underside at 4.5 and the hook's top at 3.5, so the
  // cart's own box cannot be what it hits.
  const std::optional<RayHit> hit =
      rt.Physics().RayCastDown({hook.Position().x, 3.8f}, 1.0f, PhysicsWorld::kAllLayers);
  ASSERT_TRUE(hit.has_value()) << "the hook's shape travels with the cart";
  EXPECT_EQ(hit->collider, &shape);
  EXPECT_NEAR(hook.Position().x, 2.0f, 0.05f);
}

// The collider's own object never changes parent here: only the arm above it
// does, and that alone must take the collider onto the cart's body and off it.
TEST_F(ColliderTest, ColliderFollowsAnAncestorMovedUnderABodyAndOutAgain) {
  SceneObject& cart = Crate("cart", {0.0f, 5.0f});
  Body(cart).SetGravityScale(0.0f);
  SceneObject& arm = rt.CreateObject("arm");
  arm.SetPosition({0.0f, 3.0f});
  SceneObject& hook = rt.CreateObject("hook", &arm);
  CircleCollider& shape = hook.AddComponent<CircleCollider>();
  Run(0.1f);
  ASSERT_EQ(shape.AttachedRigidbody(), nullptr);

  arm.SetParent(&cart);
  Run(0.1f);
  EXPECT_EQ(shape.AttachedRigidbody(), &Body(cart));

  arm.SetParent(nullptr);
  // The cart starts moving only after the arm has left. A shape still tied to its body would be
  // carried to x 2, and the cast at x 0 would miss it.
  Body(cart).SetVelocity({2.0f, 0.0f});
  Run(1.0f);
  EXPECT_EQ(shape.AttachedRigidbody(), nullptr) << "on a body of its own again";
  // Having carried the extra shape for a while must leave no trace in the cart's mass.
  EXPECT_NEAR(Body(cart).Mass(), Rigidbody::kDefaultMass, 1e-5f);
  const std::optional<RayHit> hit = rt.Physics().RayCastDown({0.0f, 3.8f}, 1.0f, PhysicsWorld::kAllLayers);
  ASSERT_TRUE(hit.has_value()) << "the hook's shape stayed where the hook is";
  EXPECT_EQ(hit->collider, &shape);
  EXPECT_NEAR(cart.Position().x, 2.0f, 0.05f) << "the cart went on without it";
}

}  // namespace
}  // namespace zorvane::testing
