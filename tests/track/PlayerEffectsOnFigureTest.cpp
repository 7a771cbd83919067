/*
 * Loads a scene with the game's real figure on a strip of ground and checks its colours, dust,
 * trail and shadow as it rests, rises and hops. The scene's builder stores the figure pointer, so
 * the helpers that reach its components work only after SetUp has loaded the scene. From there the
 * tests move the figure by position and run fixed steps to let the effects respond.
 */
#include <gtest/gtest.h>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "player/PlayerController.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackLayout.h"
#include "scenes/TrackThemes.h"
#include "support/GameGlobals.h"
#include "track/CameraFollow.h"
#include "track/MyShadow.h"
#include "track/PlayerEffects.h"

namespace zorvane {
namespace {

constexpr int kFirstTrack = 2;
constexpr float kFrame = Time::kFixedStep;
constexpr float kRestingY = PlayerFigure::kFigureRadius;

// The real figure resting on a long strip of track ground (top at y = 0) in
// the first track's scene.
class PlayerEffectsOnFigureTest : public ::testing::Test {
 protected:
  PlayerEffectsOnFigureTest() : rt(services.Services()) {
    rt.Scenes().Register(kFirstTrack, "Track", [this](Runtime& r) {
      SceneObject& ground = r.CreateObject("Ground");
      ground.SetLayer(TrackGeometry::kGroundLayer);
      // The box is 240 wide and 1 high around this centre, so the ground runs from x = -20 to 220
      // with its top at 0.
      ground.SetPosition({100.0f, -0.5f});
      ground.AddComponent<BoxCollider>().SetSize({240.0f, 1.0f});
      figure = &r.Instantiate(BuildPlayerFigure, Vec3{0.0f, kRestingY});
    });
  }
  void SetUp() override {
    EventBroker::shapeCount = 1;  // a track's opening state
    // Loading runs the builder registered in the constructor, which fills in figure; a failure
    // here stops the test before the pointer is used.
    ASSERT_TRUE(rt.Scenes().LoadNow(kFirstTrack));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  PlayerEffects& Effects() { return *figure->GetComponent<PlayerEffects>(); }
  MyShadow& Shadow() { return *figure->GetComponent<MyShadow>(); }

  // Declared before rt because the runtime is constructed from it; members are built in this order
  // and destroyed in reverse.
  HeadlessServices services;
  Runtime rt;
  SceneObject* figure = nullptr;
};

TEST_F(PlayerEffectsOnFigureTest, TheFigureWearsTheFirstThemesColours) {
  // The scene with index 2 is level 0, so the first theme applies.
  const TrackPalette& palette = TrackThemes::ForLevel(0).palette;
  PlayerEffects& effects = Effects();
  ASSERT_EQ(effects.trail, figure->GetComponent<Trail>());
  EXPECT_EQ(effects.trail->colorGradient, palette.trail);
  ASSERT_EQ(effects.shapeVFX, figure->GetComponent<PlayerController>()->shapeVFX);
  EXPECT_EQ(effects.shapeVFX->startColor, palette.shapeVFX);
  ASSERT_NE(effects.dustTrail, nullptr);
  EXPECT_EQ(effects.dustTrail->Parent(), figure);
  // The particles must sit on the dust trail object itself, since switching that object off is
  // what stops the dust in the air.
  ASSERT_EQ(effects.dust, effects.dustTrail->GetComponent<ParticleSystem>());
  EXPECT_EQ(effects.dust->startColor, palette.dust);
  EXPECT_EQ(effects.trailColors.size(), static_cast<std::size_t>(kTrackThemeCount));
}

TEST_F(PlayerEffectsOnFigureTest, OnTheTrackTheFigureKicksUpDustAndCastsItsShadowBelow) {
  Frames(5);
  EXPECT_TRUE(PlayerEffects::grounded);
  EXPECT_FALSE(Effects().trail->emitting);
  EXPECT_TRUE(Effects().dust->IsEmitting());

  MyShadow& shadow = Shadow();
  ASSERT_NE(shadow.shadow, nullptr);
  EXPECT_EQ(shadow.shadow->Parent(), figure);
  const SpriteRenderer* sprite = shadow.shadow->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sprite, "shadow");
  // A lower sorting order draws the shadow behind the figure.
  EXPECT_LT(sprite->sortingOrder, PlayerFigure::kSortingOrder);
  EXPECT_NEAR(shadow.shadow->Position().y, 0.0f, 1e-3f) << "on the ground's top";
  EXPECT_NEAR(shadow.shadow->Position().x, figure->Position().x, 1e-5f);
  EXPECT_FLOAT_EQ(shadow.shadow->LocalScale().x, MyShadow::kMaxScale);

  // Two units above the resting height, out of reach of the ground check. One frame has to be
  // enough to swap dust for trail.
  figure->SetPosition({figure->Position().x, 2.0f + kRestingY});
  Frames(1);
  EXPECT_FALSE(PlayerEffects::grounded) << "high in the air";
  EXPECT_TRUE(Effects().trail->emitting);
  EXPECT_FALSE(Effects().dustTrail->ActiveSelf());
}

TEST_F(PlayerEffectsOnFigureTest, HoppingFramesStayOffTheHeap) {
  // Up and down by code: dust on and off, contacts beginning and ending.
  const auto hop = [&] {
    // Ten frames down and ten up make a cycle of 20, so one hop call goes through six cycles.
    for (int i = 0; i < 120; ++i) {
      const float y = i % 20 < 10 ? kRestingY : kRestingY + 1.5f;
      figure->SetPosition({figure->Position().x, y});
      rt.Frame(kFrame);
    }
  };
  // The first round lets buffers grow to their working size; only the second, identical round is
  // measured.
  hop();
  const auto before = AllocationCount();
  hop();
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace zorvane
