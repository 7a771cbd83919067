/*
 * Checks that collectibles and pickups go back to their pool once they lie far enough left of the
 * camera's view, and stay out otherwise. The fixture builds a camera and a pool with the game's
 * own templates, spawns objects relative to the view's left edge and runs a frame. A longer test
 * moves the camera cell by cell while a set keeps putting down new objects, and uses the pool's
 * counts to show that copies are reused.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Pool.h"
#include "game/PoolIds.h"
#include "hud/PowerUpManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "scenes/PickupTemplates.h"
#include "support/PickupTestSupport.h"
#include "track/ReturnWhenLeftBehind.h"
#include "track/SpawnCollectibles.h"

namespace zorvane {
namespace {

// A power of two, so adding up frame times stays exact in floating point.
constexpr float kFrame = 1.0f / 32.0f;
constexpr float kCameraX = 100.0f;
constexpr float kCellLength = 20.0f;
constexpr int kPointsPerSet = 8;  // six coins and two of the second collectible

class ReturnWhenLeftBehindTest : public ::testing::Test {
 protected:
  ReturnWhenLeftBehindTest() {
    rt.BeginBuild();
    camera = &rt.CreateObject("Main Camera").AddComponent<Camera>();
    camera->Object().SetPosition(Vec3{kCameraX, 0.0f, -10.0f});
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    // The list is indexed by pool ID, so it needs an entry for each one. Those this test does not
    // use get a plain object; the five real templates then replace their own entries.
    pool->templates.resize(PoolId::kCount,
                           [](Runtime& r) -> SceneObject& { return r.CreateObject("unused"); });
    pool->templates[PoolId::kCoin] = CoinTemplate();
    pool->templates[PoolId::kSecondCollectible] = SecondCollectibleTemplate();
    for (int powerUp = 1; powerUp <= 3; ++powerUp)
      pool->templates[PoolId::PickupOf(powerUp)] = PickupTemplate(powerUp);
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  // Worked out from the camera's current place and half width, so it moves along with the camera.
  float LeftEdge() const { return camera->Object().Position().x - camera->HalfExtents().x; }

  // Copies made minus copies idle: the ones still in the scene under this ID.
  int OutOfPool(int poolId) const {
    return pool->CopiesMade(poolId) - static_cast<int>(pool->IdleCount(poolId));
  }

  Runtime rt;
  Camera* camera = nullptr;
  Pool* pool = nullptr;
};

struct BehindCase {
  const char* name;
  int poolId;
  float fromLeftEdge;  // world units; negative is off screen to the left
  bool givenBack;
};

class ReturnWhenLeftBehindCaseTest : public ReturnWhenLeftBehindTest,
                                     public ::testing::WithParamInterface<BehindCase> {};

TEST_P(ReturnWhenLeftBehindCaseTest, GivesBackOnlyWhatLiesBeyondTheMarginLeftOfTheView) {
  const BehindCase c = GetParam();
  // A single frame follows the spawn, so an object beyond the margin must be returned at its first
  // check.
  SceneObject* object =
      pool->SpawnPooledObjectReturnGO(c.poolId, Vec3{LeftEdge() + c.fromLeftEdge, 0.0f, 0.0f});
  rt.Frame(kFrame);
  EXPECT_EQ(!object->ActiveSelf(), c.givenBack);
  EXPECT_EQ(pool->IdleCount(c.poolId), c.givenBack ? 1u : 0u) << "under its own pool ID";
}

// The two margin cases lie 0.05 units to either side of the limit, so a change of margin or a
// flipped comparison shows up. Being off screen is not enough to be returned.
INSTANTIATE_TEST_SUITE_P(
    Edge, ReturnWhenLeftBehindCaseTest,
    ::testing::Values(
        BehindCase{"CoinInView", PoolId::kCoin, 0.5f, false},
        BehindCase{"CoinJustOffScreen", PoolId::kCoin, -ReturnWhenLeftBehind::kDefaultMargin + 0.05f, false},
        BehindCase{"CoinBeyondTheMargin", PoolId::kCoin, -ReturnWhenLeftBehind::kDefaultMargin - 0.05f, true},
        BehindCase{"SecondCollectible", PoolId::kSecondCollectible, -5.0f, true},
        BehindCase{"MagnetPickup", PoolId::kMagnetPickup, -5.0f, true},
        BehindCase{"MultiformPickupAhead", PoolId::kMultiformPickup, 30.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReturnWhenLeftBehindTest, ALongRunDoesNotPileUpWhatItPassed) {
  rt.BeginBuild();
  SceneObject& set = rt.CreateObject("Set");
  // The points lie at x = 0 to 7 within the set, so a set's objects pass the margin over a stretch
  // of seven units.
  for (int j = 0; j < kPointsPerSet; ++j) {
    rt.CreateObject(std::string(SpawnCollectibles::kPointPrefix) + std::to_string(j), &set)
        .SetLocalPosition(Vec3{static_cast<float>(j), 1.0f, 0.0f});
  }
  set.AddComponent<SpawnCollectibles>().AddPointsFrom(set);
  set.SetActive(false);
  rt.EndBuild();

  // Each cell: a set appears a cell ahead, and the view moves on by a cell.
  constexpr int kCells = 150;
  for (int cell = 0; cell < kCells; ++cell) {
    // Set again for each cell, so that a pickup placed earlier does not keep later sets from
    // placing one.
    PowerUpManager::canSpawnPU = true;
    // The set must be off while it moves: switching it on is what puts down its objects, and they
    // have to appear at the new place.
    set.SetActive(false);
    set.SetPosition(Vec3{camera->Object().Position().x + kCellLength, 0.0f, 0.0f});
    set.SetActive(true);
    // Half a second of game time per cell.
    for (int f = 0; f < 16; ++f) rt.Frame(kFrame);
    camera->Object().SetPosition(camera->Object().Position() + Vec3{kCellLength, 0.0f, 0.0f});
  }
  rt.Frame(kFrame);

  // Only what the last few cells put down is still out.
  EXPECT_LE(OutOfPool(PoolId::kCoin), 3 * 6);
  EXPECT_LE(OutOfPool(PoolId::kSecondCollectible), 3 * 2);
  // The bound on copies made shows reuse. 150 cells with six coins each would need 900 copies if
  // none came back, but three cells' worth, 18, must do.
  EXPECT_LE(pool->CopiesMade(PoolId::kCoin), 3 * 6);
  EXPECT_LE(pool->CopiesMade(PoolId::kSecondCollectible), 3 * 2);
  int pickups = 0;
  for (int powerUp = 1; powerUp <= 3; ++powerUp) pickups += pool->CopiesMade(PoolId::PickupOf(powerUp));
  // Without this the limit on pickups below would also hold for a run that placed none.
  EXPECT_GT(pickups, 0) << "the run placed pickups too";
  for (int powerUp = 1; powerUp <= 3; ++powerUp) EXPECT_LE(OutOfPool(PoolId::PickupOf(powerUp)), 3);
}

TEST_F(ReturnWhenLeftBehindTest, WithoutACameraNothingIsGivenBack) {
  // With the camera off there is no left edge to measure from, so even a coin 1000 units away has
  // to stay.
  camera->SetEnabled(false);
  SceneObject* coin = pool->SpawnPooledObjectReturnGO(PoolId::kCoin, Vec3{-1000.0f, 0.0f, 0.0f});
  rt.Frame(kFrame);
  EXPECT_TRUE(coin->ActiveSelf());
}

}  // namespace
}  // namespace zorvane
