/*
 * Checks where an effect appears when EventBroker's spawnEffect is raised: at the given world
 * point, or, for a point at or very near zero, where the screen was last pressed. A press is
 * queued as input, taken up by the next frame, and turned by the camera into the spawner's
 * mousePos; the event then takes a copy from the Pool, which the tests look up by name.
 * Pool::instance and the broker's events are static, so a test that changes them has to put them
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "support/UiTestSupport.h"
#include "track/EffectSpawner.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vec2 kScreen{1920.0f, 1080.0f};
// Off the origin, so a conversion that forgot the camera's position would be wrong by 10 across
// and 1 up.
constexpr Vec3 kCameraAt{10.0f, 1.0f, -10.0f};

// The template keeps only the pointer, so the name has to outlive it, as a string literal does.
Template Effect(const char* name) {
  return [name](Runtime& rt) -> SceneObject& { return rt.CreateObject(name); };
}

// Inactive objects of the same name are passed over, so a copy lying idle does not count as
// spawned. Null when there is none; the runtime keeps ownership.
SceneObject* Spawned(const Runtime& rt, const char* name) {
  for (const auto& o : rt.Objects()) {
    if (o->Name() == name && o->ActiveInHierarchy()) return o.get();
  }
  return nullptr;
}

class EffectSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.GetInput().SetScreenSize(kScreen);
    rt.BeginBuild();
    // The spawner is built before the camera, as nothing in a scene promises otherwise.
    spawner = &rt.CreateObject("EffectSpawner").AddComponent<EffectSpawner>();
    SceneObject& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.SetPosition(kCameraAt);
    camera = &cameraObject.AddComponent<Camera>();
    Pool& pool = rt.CreateObject("Pool").AddComponent<Pool>();
    // The place in the list is the pool ID, so the order has to agree with MenuPoolId.
    pool.templates = {Effect("CoinEffect"), Effect("GemEffect")};
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  // The press is only queued; the frame is what delivers it to the spawner.
  void TapScreen(Vec2 pixels) {
    rt.GetInput().QueuePointerDown(pixels, true);
    rt.Frame(kFrame);
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  EffectSpawner* spawner = nullptr;
  Camera* camera = nullptr;
};

struct SpawnCase {
  const char* name;
  int poolNumber;
  Vec2 position;
  bool atTheTap;  // else at position
};

class EffectSpawnerCaseTest : public EffectSpawnerTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(EffectSpawnerCaseTest, SpawnsAtTheGivenPointOrForZeroWhereTheScreenWasLastPressed) {
  const SpawnCase& c = GetParam();
  // With a half height of 5 and a half width of 8.89, this is world (14.44, 3.5), well away from
  // every point in the cases.
  const Vec2 tap{1440.0f, 270.0f};
  TapScreen(tap);
  // A frame without a new press: the remembered spot must last beyond the frame of the tap.
  rt.Frame(kFrame);

  EventBroker::CallSpawnEffect(c.poolNumber, c.position);

  const char* name = c.poolNumber == MenuPoolId::kCoinEffect ? "CoinEffect" : "GemEffect";
  const SceneObject* effect = Spawned(rt, name);
  ASSERT_NE(effect, nullptr);
  const Vec2 expected = c.atTheTap ? camera->ScreenToWorld(tap) : c.position;
  // The effect lies at z = 0, not at the camera's -10.
  EXPECT_EQ(effect->Position(), (Vec3{expected.x, expected.y, 0.0f}));
}

// Each case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. The last two cases bracket the tolerance: 0.000001 still counts as zero,
// 0.0001 is already a point of its own.
INSTANTIATE_TEST_SUITE_P(
    Positions, EffectSpawnerCaseTest,
    ::testing::Values(SpawnCase{"CoinAtTheTap", MenuPoolId::kCoinEffect, {0.0f, 0.0f}, true},
                      SpawnCase{"GemAtAPoint", MenuPoolId::kGemEffect, {3.0f, 2.0f}, false},
                      SpawnCase{"WithinTheToleranceOfZero", MenuPoolId::kCoinEffect, {0.000001f, 0.0f}, true},
                      SpawnCase{"JustOutsideTheTolerance", MenuPoolId::kGemEffect, {0.0f, -0.0001f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectSpawnerTest, TheTapIsTakenInWorldUnitsThroughTheCamera) {
  // Screen y counts down from the top, so a quarter of the height is three quarters up.
  TapScreen({kScreen.x * 0.75f, kScreen.y * 0.25f});
  // Three quarters across and up a view 10 high, 16:9 wide, centred on the camera.
  const float halfWidth = camera->orthographicSize * kScreen.x / kScreen.y;
  EXPECT_NEAR(spawner->mousePos.x, kCameraAt.x + 0.5f * halfWidth, 1e-4f);
  EXPECT_NEAR(spawner->mousePos.y, kCameraAt.y + 0.5f * camera->orthographicSize, 1e-4f);
}

TEST_F(EffectSpawnerTest, AButtonAskingForASparkleAtTheTapGetsItWhereThatButtonWasTapped) {
  rt.BeginBuild();
  SceneObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& buy = rt.CreateObject("BuyBtn", &canvas);
  RectPlacement& place = buy.AddComponent<RectPlacement>();
  place.anchorMin = place.anchorMax = {0.25f, 0.25f};
  buy.AddComponent<Image>();
  Button& button = buy.AddComponent<Button>();
  // The empty point asks for the last press. The spawner must therefore hold this button's own
  // press by the time onClick runs, or the effect would appear at the earlier tap.
  button.onClick = [] { EventBroker::CallSpawnEffect(MenuPoolId::kCoinEffect, {}); };
  rt.EndBuild();
  rt.Frame(kFrame);

  TapScreen({100.0f, 100.0f});  // an earlier tap elsewhere
  ASSERT_TRUE(testing::Tap(rt, button));

  const SceneObject* effect = Spawned(rt, "CoinEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Position().XY(), camera->ScreenToWorld(testing::ScreenCentre(buy)));
}

TEST_F(EffectSpawnerTest, NoPoolMeansNoEffectAndALeftSpawnerHearsNoMore) {
  Pool* pool = Pool::instance;
  Pool::instance = nullptr;
  EventBroker::CallSpawnEffect(MenuPoolId::kGemEffect, {3.0f, 2.0f});
  // Put back before the spawner is destroyed, so the rest of the test and the teardown see the
  // scene's own pool.
  Pool::instance = pool;
  EXPECT_EQ(Spawned(rt, "GemEffect"), nullptr);

  rt.Destroy(spawner->Object());
  rt.Frame(kFrame);
  EXPECT_TRUE(EventBroker::spawnEffect.Empty());
}

}  // namespace
}  // namespace zorvane
