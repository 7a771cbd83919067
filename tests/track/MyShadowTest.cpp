/*
 * Checks a MyShadow, which lays a carrier's shadow child on the surface below it and scales it by
 * its distance from the carrier. The shadow follows the carrier across on each frame, but the
 * height of the surface is measured again only when a contact begins or ends or a trigger zone is
 * left. Several tests therefore move the ground out of contact and look at which event makes
 * verticalPosition catch up. Only surfaces on the target layers count.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "track/MyShadow.h"

namespace zorvane {
namespace {

constexpr int kGroundLayer = 8;
constexpr int kOtherLayer = 3;
constexpr float kFrame = Time::kFixedStep;
constexpr float kRadius = 0.5f;
constexpr float kTolerance = 1e-4f;  // world units; ray hits are a little off the exact surface

// A ground whose top is at y = 0 on the shadow's layer, and a carrier with
// its shadow child; a carrier with a body also meets the ground.
class MyShadowTest : public ::testing::Test {
 protected:
  MyShadowTest() : rt(services.Services()) {
    // Centred at -0.5 and 1 high, so the top is at 0; it reaches from x = -30 to 30.
    ground = &Block("Ground", kGroundLayer, {0.0f, -0.5f}, {60.0f, 1.0f});
  }

  SceneObject& Block(const char* name, int layer, Vec2 centre, Vec2 size) {
    SceneObject& block = rt.CreateObject(name);
    block.SetLayer(layer);
    block.SetPosition(centre);
    block.AddComponent<BoxCollider>().SetSize(size);
    return block;
  }

  // withBody: a round dynamic body of radius kRadius, falling at gravity
  // times gravityScale.
  MyShadow& Carrier(Vec3 position, float shadowZ = 0.0f, bool withBody = false, float gravityScale = 0.0f) {
    // The shadow and its target layers are assigned after AddComponent, so all of it happens
    // inside one build, before the component is enabled.
    rt.BeginBuild();
    carrier = &rt.CreateObject("Carrier");
    carrier->SetPosition(position);
    if (withBody) {
      body = &carrier->AddComponent<Rigidbody>();
      // With the default scale of 0 the body hovers until a test gives it a velocity.
      body->SetGravityScale(gravityScale);
      // The shadow is a child, so a rolling body would turn it as well.
      body->SetFixedRotation(true);
      carrier->AddComponent<CircleCollider>().SetRadius(kRadius);
    }
    shadow = &rt.CreateObject("Shadow", carrier);
    shadow->AddComponent<SpriteRenderer>().sprite = "shadow";
    shadow->SetPosition(Vec3{position.x, position.y, shadowZ});
    MyShadow& myShadow = carrier->AddComponent<MyShadow>();
    myShadow.shadow = shadow;
    // A mask of layers, not a layer number.
    myShadow.shadowTarget = PhysicsWorld::LayerBit(kGroundLayer);
    rt.EndBuild();
    return myShadow;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  // Frames until the carrier's body has come to rest, at most 3 game seconds.
  void UntilResting() {
    // At least two frames run whatever the velocity, as a body that has not yet begun to fall is
    // also at speed 0. The limit of 150 frames of 0.02 s keeps a body that never rests from
    // hanging the test.
    for (int i = 0; i < 150 && (i < 2 || body->Velocity().Length() > 0.0f); ++i) rt.Frame(kFrame);
  }

  // Declared ahead of rt, which is built from it and must be destroyed first.
  HeadlessServices services;
  Runtime rt;
  SceneObject* ground = nullptr;
  SceneObject* carrier = nullptr;
  SceneObject* shadow = nullptr;
  Rigidbody* body = nullptr;
};

struct ScaleCase {
  float height;   // of the carrier above the ground's top
  float shadowZ;  // the carrier stands at z = 0
  float distance;
  float scale;
};

class MyShadowScaleTest : public MyShadowTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(MyShadowScaleTest, TheShadowLiesOnTheGroundScaledByItsDistance) {
  const ScaleCase& c = GetParam();
  MyShadow& myShadow = Carrier(Vec3{3.0f, c.height, 0.0f}, c.shadowZ);
  Frames(1);
  EXPECT_NEAR(myShadow.verticalPosition, 0.0f, kTolerance);
  EXPECT_FLOAT_EQ(shadow->Position().x, 3.0f);
  EXPECT_NEAR(shadow->Position().y, 0.0f, kTolerance);
  EXPECT_FLOAT_EQ(shadow->Position().z, c.shadowZ) << "its own z is kept";
  EXPECT_NEAR(myShadow.distance, c.distance, kTolerance);
  EXPECT_NEAR(shadow->LocalScale().x, c.scale, kTolerance);
  EXPECT_NEAR(shadow->LocalScale().y, c.scale, kTolerance);
}

// The scale is 2 / distance, held to at most 2: a distance of 4 gives 0.5, while 0.5 would give 4
// and is cut to 2. At 1 the quotient meets the cap.
INSTANTIATE_TEST_SUITE_P(Heights, MyShadowScaleTest,
                         ::testing::Values(ScaleCase{0.5f, 0.0f, 0.5f, 2.0f},
                                           ScaleCase{1.0f, 0.0f, 1.0f, 2.0f},
                                           ScaleCase{2.0f, 0.0f, 2.0f, 1.0f},
                                           ScaleCase{4.0f, 0.0f, 4.0f, 0.5f},
                                           ScaleCase{8.0f, 0.0f, 8.0f, 0.25f},
                                           // Distance in three dimensions: 1.5 and 2 make 2.5.
                                           ScaleCase{2.0f, 1.5f, 2.5f, 0.8f}));

TEST(MyShadowScale, TouchingItsObjectTheShadowIsAtItsLargest) {
  // 2 / distance has no finite value at 0, so the cap has to supply the answer.
  EXPECT_EQ(MyShadow::ScaleAt(0.0f), MyShadow::kMaxScale);
}

TEST_F(MyShadowTest, TheShadowFallsOnTheTargetLayersOnlyAndFollowsAcross) {
  // Lies between the carrier at 4 and the ground, with its top at 2.5; that would be the measured
  // height if the layer were ignored.
  Block("Cloud", kOtherLayer, {0.0f, 2.0f}, {6.0f, 1.0f});
  MyShadow& myShadow = Carrier(Vec3{0.0f, 4.0f, 0.0f});
  Frames(1);
  EXPECT_NEAR(myShadow.verticalPosition, 0.0f, kTolerance);
  carrier->SetPosition({7.5f, 4.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(shadow->Position().x, 7.5f);
  EXPECT_NEAR(shadow->Position().y, 0.0f, kTolerance);
}

TEST_F(MyShadowTest, NothingBelowKeepsTheHeightMeasuredBefore) {
  // x = 100 is far beyond the ground's edge at 30, so there is nothing to hit.
  MyShadow& myShadow = Carrier(Vec3{100.0f, 4.0f, 0.0f});
  // Stands for an earlier measurement; a value other than 0 shows that a miss does not reset it.
  myShadow.verticalPosition = -1.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(myShadow.verticalPosition, -1.0f);
  EXPECT_FLOAT_EQ(shadow->Position().y, -1.0f);
}

TEST_F(MyShadowTest, AMovedSurfaceIsSeenOnlyWhenAContactBegins) {
  MyShadow& myShadow = Carrier(Vec3{0.0f, 3.0f, 0.0f}, 0.0f, true);
  Frames(1);
  // The carrier's lowest point is at 2.5, so the raised ground does not touch it and no contact
  // begins.
  ground->SetPosition({0.0f, 0.5f});  // its top now at 1
  Frames(10);
  EXPECT_NEAR(shadow->Position().y, 0.0f, kTolerance) << "not measured every frame";

  // There is no gravity on this body, so this velocity alone carries it down the 1.5 units to the
  // new top, in about 0.3 s.
  body->SetVelocity({0.0f, -5.0f});
  UntilResting();
  EXPECT_NEAR(carrier->Position().y, 1.0f + kRadius, 0.02f) << "landed";
  EXPECT_NEAR(myShadow.verticalPosition, 1.0f, kTolerance);
}

TEST_F(MyShadowTest, AContactEndingMeasuresAgain) {
  SceneObject& shelf = Block("Shelf", kGroundLayer, {0.0f, 1.5f}, {4.0f, 1.0f});  // top at 2
  MyShadow& myShadow = Carrier(Vec3{0.0f, 2.0f + kRadius, 0.0f}, 0.0f, true, 1.0f);
  UntilResting();
  ASSERT_NEAR(myShadow.verticalPosition, 2.0f, kTolerance);

  // Switching the shelf off ends the contact without the carrier having moved away.
  shelf.SetActive(false);
  Frames(2);
  // Resting on the ground would put the carrier at 0.5, so at this height no new contact can have
  // caused the measurement.
  EXPECT_GT(carrier->Position().y, 1.0f + kRadius) << "still falling";
  EXPECT_NEAR(myShadow.verticalPosition, 0.0f, kTolerance);
}

TEST_F(MyShadowTest, LeavingAZoneMeasuresAgainButEnteringDoesNot) {
  SceneObject& zone = rt.CreateObject("Zone");
  // The zone spans x from 1.5 to 2.5. With its radius of 0.5 the carrier enters at about x = 1 and
  // is clear at about 3, so the checks at 2 and 3.5 fall well inside and well outside.
  zone.SetPosition({2.0f, 3.0f});
  BoxCollider& box = zone.AddComponent<BoxCollider>();
  box.SetSize({1.0f, 4.0f});
  box.SetTrigger(true);
  MyShadow& myShadow = Carrier(Vec3{0.0f, 3.0f, 0.0f}, 0.0f, true);
  Frames(1);
  // Raised to a top of 1 before the carrier sets off, still 1.5 below it, so only the zone can
  // prompt a new measurement.
  ground->SetPosition({0.0f, 0.5f});
  body->SetVelocity({5.0f, 0.0f});

  while (carrier->Position().x < 2.0f) Frames(1);
  EXPECT_NEAR(myShadow.verticalPosition, 0.0f, kTolerance) << "inside the zone";
  while (carrier->Position().x < 3.5f) Frames(1);
  EXPECT_NEAR(myShadow.verticalPosition, 1.0f, kTolerance) << "left it";
}

}  // namespace
}  // namespace zorvane
