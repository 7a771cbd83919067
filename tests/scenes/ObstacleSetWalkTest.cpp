// Walks the real figure, on real physics and ground, through each of the ten
// obstacle sets at running speed, with a scripted driver that taps like a
// player: right-half taps until the figure has the shape of the next gate
// ahead, left-half taps at the set's jump points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "game/AutoReturnToQueue.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/Tags.h"
#include "hud/PowerUpManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "scenes/ObstacleParts.h"
#include "scenes/ObstacleSets.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackLayout.h"
#include "support/GameGlobals.h"
#include "support/RunOutcome.h"
#include "track/CameraFollow.h"
#include "track/ObstacleSetID.h"
#include "track/PlayerEffects.h"
#include "track/ShapeObstacle.h"
#include "track/SpawnCollectibles.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSetX = 30.0f;
// Far enough back that the revive protection is over before the set.
constexpr float kFigureStartX = -5.0f;
constexpr float kGroundTop = TrackGeometry::kGroundTop;
constexpr float kGroundCell = TrackGeometry::kCellLength;
constexpr float kMaxSeconds = 12.0f;
constexpr Vec2 kLeftHalf{0.25f, 0.5f};
constexpr Vec2 kRightHalf{0.75f, 0.5f};

struct Walk {
  int setId;
  // Set-local x of the figure's centre at which the driver taps to jump.
  std::vector<float> jumps;
  // Gates, spiked balls and spring pads on the way; each pays a gem.
  int gates;
};

const std::vector<Walk> kWalks{
    {5, {}, 1},              // plain gate
    {6, {}, 2},              // two gates
    {7, {-6.0f}, 1},         // onto the raised ground
    {8, {-7.6f}, 1},         // spikes, then the spiked ball
    {9, {}, 1},              // the spring carries it over the wall
    {10, {-6.6f}, 0},        // one jump under the rising saw
    {11, {-1.6f, 2.4f}, 0},  // two low hops under the ceiling
    {12, {-1.6f}, 2},        // gate, spikes, gate
    {13, {}, 2},             // spring, then a gate switched for in the air
    {14, {-3.6f, 2.9f}, 1},  // low hop, gate, low hop
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << "set " << walk.setId; }

using GemCount = testing::RunOutcome;

void CollectGates(SceneObject& object, std::vector<ShapeObstacle*>& gates) {
  if (auto* gate = object.GetComponent<ShapeObstacle>()) gates.push_back(gate);
  for (SceneObject* child : object.Children()) CollectGates(*child, gates);
}

enum class Driver : std::uint8_t { kPlayer, kCareless };

class WalkScene : public ::testing::Test {
 protected:
  WalkScene() {
    BuildGround();
    BuildPool();
  }

  void BuildGround() {
    // Cells like the track's: end to end, on the ground layer.
    for (float left = -20.0f; left < 120.0f; left += kGroundCell) {
      SceneObject& cell = rt.CreateObject("GroundCell");
      cell.SetTag(std::string(Tag::kGround));
      cell.SetLayer(TrackGeometry::kGroundLayer);
      cell.SetPosition(Vec3{left + kGroundCell * 0.5f, kGroundTop - 0.5f});
      cell.AddComponent<BoxCollider>().SetSize({kGroundCell, 1.0f});
    }
  }

  void BuildPool() {
    rt.BeginBuild();
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    pool->templates.resize(PoolId::kCount,
                           [](Runtime& runtime) -> SceneObject& { return runtime.CreateObject("Unused"); });
    // The collectibles the sets put out go back by themselves, so that a
    // walk reuses the copies of the one before.
    for (const int id : {PoolId::kCoin, PoolId::kSecondCollectible}) {
      pool->templates[static_cast<std::size_t>(id)] = [id](Runtime& runtime) -> SceneObject& {
        SceneObject& collectible = runtime.CreateObject("Collectible");
        collectible.AddComponent<AutoReturnToQueue>().poolID = id;
        return collectible;
      };
    }
    pool->templates[PoolId::kPlayer] = BuildPlayerFigure;
    AddObstacleTemplates(pool->templates);
    // Copies made up front draw their first shapes here, so that a seed
    // gives a walk the same gates whether or not its set was out before.
    pool->initialize = true;
    pool->initializationCounts.assign(PoolId::kCount, 1);
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  // The next gate whose zone the figure has not yet left behind.
  const ShapeObstacle* NextGate(const std::vector<ShapeObstacle*>& gates, float figureLeft) const {
    const ShapeObstacle* next = nullptr;
    for (const ShapeObstacle* gate : gates) {
      const float right = gate->Object().GetComponent<Collider>()->Bounds().max.x;
      if (right < figureLeft) continue;
      if (next == nullptr || right < next->Object().GetComponent<Collider>()->Bounds().max.x) next = gate;
    }
    return next;
  }

  // Walks the figure through set `walk.setId`, drawn under `seed` with
  // shapes 0..unlocked. True if it reached the far end alive.
  bool WalkThrough(const Walk& walk, std::uint64_t seed, int unlocked, Driver driver) {
    EventBroker::shapeCount = unlocked;
    rt.GetRandom().Seed(seed);
    SceneObject* set = pool->SpawnPooledObjectReturnGO(walk.setId, Vec3{kSetX, kGroundTop});
    SceneObject* figure = pool->SpawnPooledObjectReturnGO(
        PoolId::kPlayer, Vec3{kFigureStartX, kGroundTop + PlayerFigure::kFigureRadius});
    std::vector<ShapeObstacle*> gates;
    CollectGates(*set, gates);
    EXPECT_EQ(static_cast<int>(gates.size()), walk.gates);
    if (driver == Driver::kCareless) {
      // Every gate shows a shape the figure (shape 0) does not have.
      for (ShapeObstacle* gate : gates) {
        gate->shapeNum = 1;
        gate->CompareShape();
      }
    }

    std::size_t nextJump = 0;
    const float farEnd = kSetX + ObstacleSet::kLength * 0.5f + PlayerFigure::kFigureRadius;
    for (float t = 0.0f; t < kMaxSeconds && figure->ActiveSelf(); t += kFrame) {
      const float x = figure->Position().x;
      if (x > farEnd) break;
      if (driver == Driver::kPlayer) {
        if (nextJump < walk.jumps.size() && x - kSetX >= walk.jumps[nextJump]) {
          rt.GetInput().QueueTapViewport(kLeftHalf);
          ++nextJump;
        } else if (const ShapeObstacle* gate = NextGate(gates, x - PlayerFigure::kFigureRadius)) {
          if (gate->shapeNum != PlayerController::shapeNumber) rt.GetInput().QueueTapViewport(kRightHalf);
        }
      }
      const std::uint64_t before = AllocationCount();
      rt.Frame(kFrame);
      frameAllocations += AllocationCount() - before;
    }
    const bool alive = figure->ActiveSelf() && figure->Position().x > farEnd;
    if (figure->ActiveSelf()) pool->ReturnPooledObjectToQueue(PoolId::kPlayer, figure);
    pool->ReturnPooledObjectToQueue(walk.setId, set);
    return alive;
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  Pool* pool = nullptr;
  // Heap allocations made inside the frames of the walks so far.
  std::uint64_t frameAllocations = 0;
};

class ObstacleSetWalkTest : public WalkScene, public ::testing::WithParamInterface<Walk> {};

TEST_P(ObstacleSetWalkTest, TheRightShapesAndJumpsCarryTheFigureThroughAlive) {
  const Walk& walk = GetParam();
  struct Round {
    std::uint64_t seed;
    int unlocked;
  };
  for (const Round round : {Round{11, 1}, Round{12, 5}, Round{13, 5}, Round{14, 3}}) {
    SCOPED_TRACE("seed " + std::to_string(round.seed) + ", shapes 0.." + std::to_string(round.unlocked));
    GemCount count;
    EXPECT_TRUE(WalkThrough(walk, round.seed, round.unlocked, Driver::kPlayer));
    EXPECT_EQ(count.deaths, 0);
    EXPECT_EQ(count.gems, walk.gates);
  }
}

TEST_P(ObstacleSetWalkTest, AFigureThatNeitherJumpsNorSwitchesDiesInTheSet) {
  GemCount count;
  EXPECT_FALSE(WalkThrough(GetParam(), 21, 5, Driver::kCareless));
  EXPECT_EQ(count.deaths, 1);
}

// Each set: its own pool ID, within its cell, every zone tagged for what it
// does, and the collectible spawn points numbered from 0 without a gap.
TEST_P(ObstacleSetWalkTest, TheSetIsOneCellWithItsIdTaggedZonesAndSpawnPoints) {
  const Walk& walk = GetParam();
  SceneObject* set = pool->SpawnPooledObjectReturnGO(walk.setId, Vec3{kSetX, kGroundTop});
  ASSERT_NE(set->GetComponent<ObstacleSetID>(), nullptr);
  EXPECT_EQ(set->GetComponent<ObstacleSetID>()->obstacleID, walk.setId);

  const float half = ObstacleSet::kLength * 0.5f;
  std::vector<SceneObject*> stack{set};
  while (!stack.empty()) {
    SceneObject* object = stack.back();
    stack.pop_back();
    for (SceneObject* child : object->Children()) stack.push_back(child);
    const Collider* collider = object->GetComponent<Collider>();
    if (collider == nullptr) continue;
    SCOPED_TRACE(object->Name());
    EXPECT_GE(collider->Bounds().min.x, kSetX - half);
    EXPECT_LE(collider->Bounds().max.x, kSetX + half);
    if (object->CompareTag("Ground")) {
      EXPECT_FALSE(collider->IsTrigger());
      EXPECT_EQ(object->Layer(), TrackGeometry::kGroundLayer);
    } else {
      EXPECT_TRUE(collider->IsTrigger());
      EXPECT_TRUE(object->CompareTag("ShapeObstacle") || object->CompareTag("Obstacle") ||
                  object->CompareTag("Floor"));
    }
    EXPECT_EQ(object->CompareTag("ShapeObstacle"), object->GetComponent<ShapeObstacle>() != nullptr);
  }

  int points = 0;
  while (const SceneObject* point = set->FindChild(CoinPointName(points))) {
    EXPECT_LE(std::abs(point->Position().x - kSetX), half);
    EXPECT_GT(point->Position().y, kGroundTop);
    ++points;
  }
  EXPECT_GE(points, ObstacleParts::kFirstCoinPoints);
  const SpawnCollectibles* spawner = set->GetComponent<SpawnCollectibles>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_EQ(spawner->collectiblePositions.size(), static_cast<std::size_t>(points));
  for (int i = 0; i < points; ++i) {
    EXPECT_EQ(spawner->collectiblePositions[static_cast<std::size_t>(i)]->Name(), CoinPointName(i));
  }
  int named = 0;
  for (const SceneObject* child : set->Children()) named += child->Name().starts_with("CoinPoint") ? 1 : 0;
  EXPECT_EQ(named, points) << "numbered without a gap";
}

using ObstacleSetSteadyTest = WalkScene;

// The first walk makes the pool's copies and grows the buffers to the
// sizes the play needs; the same walk again must find them all in place.
TEST_F(ObstacleSetSteadyTest, WalkingTheSetsAgainStaysOffTheHeap) {
  for (const Walk& walk : kWalks) ASSERT_TRUE(WalkThrough(walk, 31, 5, Driver::kPlayer)) << walk.setId;
  frameAllocations = 0;
  for (const Walk& walk : kWalks) ASSERT_TRUE(WalkThrough(walk, 31, 5, Driver::kPlayer)) << walk.setId;
  EXPECT_EQ(frameAllocations, 0u);
}

INSTANTIATE_TEST_SUITE_P(EverySet, ObstacleSetWalkTest, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           return "Set" + std::to_string(info.param.setId);
                         });

}  // namespace
}  // namespace zorvane
