/*
 * Loads the real track scene on headless services and checks that its HUD follows the run. The
 * fixture plays through the count-in, so each test body begins with the run under way; it then
 * raises an event, spawns a pooled object or calls the game manager, and reads the result from the
 * live components.
 */
#include <gtest/gtest.h>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "hud/PowerUpManager.h"
#include "hud/ScoreManager.h"
#include "hud/ShapeCycleInfo.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/RectPlacement.h"
#include "scenes/TrackPowerUpHud.h"
#include "scenes/TrackScene.h"
#include "support/PickupTestSupport.h"

namespace zorvane {
namespace {

constexpr int kTrack = 2;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCountIn = 3.1f;  // real seconds until startGame

// The real track scene, past its count-in.
class TrackPowerUpHudTest : public ::testing::Test {
 protected:
  TrackPowerUpHudTest() : rt(services.Services()) {
    // Stored before the load, since the tutorial would otherwise hold the track and the count-in
    // would not run out.
    services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
    rt.Scenes().Register(kTrack, "Track", [](Runtime& r) { BuildTrackScene(r, kTrack); });
    rt.Scenes().LoadNow(kTrack);
    Frames(kCountIn);
  }

  // Steps whole frames while the elapsed time is below the request, so Frames(kFrame) runs exactly
  // one.
  void Frames(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) rt.Frame(kFrame);
  }
  PowerUpManager& PowerUps() { return *rt.FindActive<PowerUpManager>(); }

  HeadlessServices services;
  Runtime rt;
};

TEST_F(TrackPowerUpHudTest, ThePowerUpTimersHideWithThePowerUpHud) {
  PowerUpManager& powerUps = PowerUps();
  SceneObject* powerUpHUD = rt.FindActive<GameManager>()->powerUpHUD;
  ASSERT_NE(powerUpHUD, nullptr);

  EventBroker::CallPowerUp02Collected(true);
  Frames(kFrame);
  SceneObject& doubler = *powerUps.powerUp02TimerGO;
  EXPECT_TRUE(doubler.ActiveInHierarchy());
  const Vec2 offset = powerUps.timer02Transform->CanvasPosition() - powerUps.positions[0]->CanvasPosition();
  EXPECT_LT(offset.Length(), 0.01f) << "alone, the doubler stands in slot 0";

  // No frame runs between this call and the check, so the timers have to be hidden by the call
  // itself.
  rt.FindActive<GameManager>()->PauseBtn();
  EXPECT_FALSE(doubler.ActiveInHierarchy()) << "the pause hides the power-up HUD, timers and all";
}

TEST_F(TrackPowerUpHudTest, ACoinInTheFiguresWayIsCountedByTheRun) {
  SceneObject* figure = rt.FindWithTag("Player");
  ASSERT_NE(figure, nullptr);
  Pool::instance->SpawnPooledObject(PoolId::kCoin, figure->Position() + Vec3{3.0f, 0.0f, 0.0f});
  Frames(2.0f);
  EXPECT_EQ(rt.FindActive<ScoreManager>()->coins, 1);
}

TEST_F(TrackPowerUpHudTest, TheShapeStripShowsTheShapesOfTheRun) {
  const ShapeCycleInfo& strip = *rt.FindActive<ShapeCycleInfo>();
  int shown = 0;
  for (const SceneObject* icon : strip.shapesGO) shown += icon->ActiveInHierarchy() ? 1 : 0;
  // One above shapeCount: a value of 2 calls for three active icons.
  EXPECT_EQ(shown, EventBroker::shapeCount + 1);
}

}  // namespace
}  // namespace zorvane
