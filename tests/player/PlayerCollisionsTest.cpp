/*
 * Runs the real player figure into hazards, pickups and shape gates on a headless track, then
 * checks what it raises, in which order, and where everything ends up. A test spawns the figure
 * from the pool, either under its revive protection or already running, places something ahead of
 * it and steps frames until they meet. Events and pooled spawns go into one log, so a death or a
 * pickup can be compared as a single ordered list. That log is cleared after the spawn, so setup
 * entries do not count.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerScene.h"
#include "track/ShapeObstacle.h"

namespace zorvane::testing {
namespace {

using PlayerCollisionsTest = PlayerScene;

// Where a pooled object sits once it has been returned. It is compared exactly, for the figure and
// for the pickups.
constexpr Vec3 kParked{9999.0f, 9999.0f, 9999.0f};

// Stands in for the power-ups: every death switches multiform off.
class PowerUpsOff {
 public:
  // The hub is static and outlives this object, so the destructor must remove the same object and
  // method pair, or a later death would call into a dead object.
  PowerUpsOff() { EventBroker::askingToRevive.Add(this, &PowerUpsOff::Off); }
  ~PowerUpsOff() { EventBroker::askingToRevive.Remove(this, &PowerUpsOff::Off); }
  // The subscription is tied to this address; a copy would never have been added, yet its
  // destructor would still try to remove itself.
  PowerUpsOff(const PowerUpsOff&) = delete;
  PowerUpsOff& operator=(const PowerUpsOff&) = delete;

 private:
  void Off() { EventBroker::CallPowerUp03Collected(false); }
};

TEST_F(PlayerCollisionsTest, AHazardKillsAndGivesTheFigureBack) {
  PowerUpsOff powerUps;
  PlayerController& figure = SpawnRunningFigure();
  const Vec3 start = figureObject->Position();
  Zone("Obstacle", {start.x + 2.0f, kRestingY}, {0.5f, 1.0f});
  Vec3 lastSeen = start;
  // Stops in the frame that switches the figure off, so lastSeen is its position one frame before
  // the hit. That gap is why the effect's x is compared with a tolerance of 0.2.
  for (int i = 0; i < 50 && figureObject->ActiveSelf(); ++i) {
    lastSeen = figureObject->Position();
    Frames(1);
  }
  // The multiform event comes straight after askingToRevive because the PowerUpsOff handler runs
  // inside that call. The effect must spawn before the figure goes off, since a returned figure is
  // already at kParked.
  EXPECT_EQ(log.entries, (EventLog{"playSound:3", "askingToRevive", "poweUp03Collected:0", "vibrate",
                                   "spawn:15", "figure:off"}));
  EXPECT_EQ(figure.currentState, &figure.ReviveState) << "the end of multiform came just before";
  EXPECT_NEAR(spawnedAt[PoolId::kDeathEffect].x, lastSeen.x, 0.2f)
      << "the death effect is where the figure was";
  EXPECT_NEAR(spawnedAt[PoolId::kDeathEffect].y, lastSeen.y, 0.05f);
  EXPECT_FALSE(figureObject->ActiveSelf());
  EXPECT_EQ(figureObject->Position(), kParked);
  EXPECT_EQ(pool->IdleCount(PoolId::kPlayer), 1u);
}

// No PowerUpsOff here, so multiform stays on through the hit and cannot be what lets the figure
// die.
TEST_F(PlayerCollisionsTest, AHazardKillsWhileMultiformIsOn) {
  SpawnRunningFigure();
  EventBroker::CallPowerUp03Collected(true);
  Zone("Obstacle", {figureObject->Position().x + 1.5f, kRestingY}, {0.5f, 1.0f});
  RunFor(0.5f);
  EXPECT_EQ(log.Count("askingToRevive"), 1);
  EXPECT_FALSE(figureObject->ActiveSelf());
}

TEST_F(PlayerCollisionsTest, TheReviveProtectionPassesHazards) {
  PlayerController& figure = SpawnFigure();
  const float hazardX = figureObject->Position().x + 1.5f;
  Zone("Obstacle", {hazardX, kRestingY}, {0.5f, 1.0f});
  log.Clear();
  RunFor(1.0f);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_TRUE(figureObject->ActiveSelf());
  // The zone ends 0.25 past hazardX, so this shows that the figure went right through instead of
  // stopping at it. The state check below proves that the protection had not run out meanwhile.
  EXPECT_GT(figureObject->Position().x, hazardX + 1.0f);
  EXPECT_EQ(figure.currentState, &figure.ReviveState);
}

TEST(PlayerCollisionCases, PickupsAreCollectedEvenUnderProtectionAndGoBackUnderTheirIds) {
  struct Case {
    int powerUp;
    EventLog raised;
  };
  // Order matters in each row: multiform spawns its effect before the achievement counter is
  // raised, the other two after vibrate.
  const Case cases[] = {
      {1,
       {"poweUp01Collected:1", "quest:PickUpMagnet:1", "increaseAchievementCounter:Collect Power-Ups:1",
        "vibrate", "spawn:18"}},
      {2,
       {"poweUp02Collected:1", "quest:PickUpCoinDoubler:1", "increaseAchievementCounter:Collect Power-Ups:1",
        "vibrate", "spawn:19"}},
      {3,
       {"poweUp03Collected:1", "quest:PickUpMultiform:1", "spawn:20",
        "increaseAchievementCounter:Collect Power-Ups:1", "vibrate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.powerUp);
    PlayerTrack t;
    PlayerController& figure = t.SpawnFigure();
    const int pickupId = PoolId::PickupOf(c.powerUp);
    // Taken from the pool and not built by hand, so that it can go back under its ID. The spawn
    // writes its own log entry, hence the Clear below.
    SceneObject* pickup =
        t.pool->SpawnPooledObjectReturnGO(pickupId, t.figureObject->Position() + Vec3{1.5f, 0.0f});
    t.log.Clear();
    Vec3 lastSeen{};
    for (int i = 0; i < 50 && pickup->ActiveSelf(); ++i) {
      lastSeen = t.figureObject->Position();
      t.Frames(1);
    }
    EXPECT_EQ(t.log.entries, c.raised);
    EXPECT_FALSE(pickup->ActiveSelf());
    EXPECT_EQ(pickup->Position(), kParked);
    EXPECT_EQ(t.pool->IdleCount(pickupId), 1u);
    const Vec3 effectAt = t.spawnedAt[static_cast<std::size_t>(PoolId::PickupEffectOf(c.powerUp))];
    EXPECT_NEAR(effectAt.x, lastSeen.x, 0.2f) << "the effect is where the figure was";
    EXPECT_EQ(figure.currentState, &figure.ReviveState);
    EXPECT_TRUE(t.figureObject->ActiveSelf());
    EXPECT_EQ(figure.powerUp03Activated, c.powerUp == 3);
  }
}

// A gate across the track ahead of the figure, showing shape gateShape.
ShapeObstacle& GateAhead(PlayerTrack& t, int gateShape) {
  SceneObject& gate = t.rt.CreateObject("Gate");
  gate.SetTag("ShapeObstacle");
  // With a height of 12 and its centre 5 above the figure, the gate reaches from 1 below the
  // figure's centre to 11 above it.
  gate.SetPosition(t.figureObject->Position() + Vec3{1.5f, 5.0f});
  BoxCollider& zone = gate.AddComponent<BoxCollider>();
  zone.SetSize({0.6f, 12.0f});
  zone.SetTrigger(true);
  ShapeObstacle& obstacle = gate.AddComponent<ShapeObstacle>();
  static const std::string kShapes[] = {"gate_shape0", "gate_shape1", "gate_shape2",
                                        "gate_shape3", "gate_shape4", "gate_shape5"};
  obstacle.shapes = kShapes;
  obstacle.shapeNum = gateShape;
  return obstacle;
}

TEST(PlayerCollisionCases, GatesJudgeTheFiguresShapeExceptUnderTheReviveProtection) {
  struct Case {
    const char* name;
    bool reviving;
    int gateShape;  // the figure is in shape 1
    bool dies;
    bool passes;
  };
  // Under protection a gate is not judged at all: a wrong shape does not kill, and the right one
  // earns no sound or quest progress.
  const Case cases[] = {
      {"running, wrong shape", false, 0, true, false},
      {"running, its shape", false, 1, false, true},
      {"reviving, wrong shape", true, 0, false, false},
      {"reviving, its shape", true, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerTrack t;
    if (c.reviving) {
      t.SpawnFigure();
    } else {
      t.SpawnRunningFigure();
    }
    // One tap takes the figure from shape 0 to 1, which the table relies on, so the case stops if
    // that fails.
    t.Tap(PlayerTrack::kRight);
    ASSERT_EQ(PlayerController::shapeNumber, 1);
    GateAhead(t, c.gateShape);
    t.log.Clear();
    t.RunFor(0.5f);
    EXPECT_EQ(t.log.Count("askingToRevive"), c.dies ? 1 : 0);
    EXPECT_EQ(t.figureObject->ActiveSelf(), !c.dies);
    EXPECT_EQ(t.pool->IdleCount(PoolId::kPlayer), c.dies ? 1u : 0u);
    EXPECT_EQ(t.log.Count("playSound:4"), c.passes ? 1 : 0);
    EXPECT_EQ(t.log.Count("quest:CollectGems:1"), c.passes ? 1 : 0);
  }
}

}  // namespace
}  // namespace zorvane::testing
