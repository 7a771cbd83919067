/*
 * Runs coins from a real Pool against a motionless figure and checks the path of a coin: touched,
 * flown to the collection point, counted and returned to the pool. The fixture builds the pool and
 * the point; each test then adds a figure, spawns coins and runs frames. Results are read from the
 * event tally, the noted effect positions and the pool's own counts. The magnet tests cover the
 * pull that moves a coin before it is touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Pool.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "scenes/PickupTemplates.h"
#include "support/PickupTestSupport.h"
#include "track/Coin.h"

namespace zorvane {
namespace {

constexpr float kFrame = Time::kFixedStep;  // one physics step per frame
constexpr float kStep = Coin::kSpeed * kFrame;
constexpr Vec3 kCollectAt{-6.0f, 8.0f, 0.0f};
constexpr int kCoinsMadeInAdvance = 4;

// Notes where each touch effect appears.
class EffectNote : public Component {
 public:
  explicit EffectNote(std::vector<Vec3>& at) : at_(at) {}
  void OnEnabled() override {
    // Effects switched on at x 9000 or beyond are left out, so the list can be compared with the
    // places of real touches.
    if (Object().Position().x < 9000.0f) at_.push_back(Object().Position());
  }

 private:
  std::vector<Vec3>& at_;
};

float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

class CoinTest : public ::testing::Test {
 protected:
  CoinTest() {
    rt.BeginBuild();
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    // A filler under each id gives the table its full length, which keeps the two indexed
    // assignments below in range.
    pool->templates.resize(PoolId::kCount,
                           [](Runtime& r) -> SceneObject& { return r.CreateObject("unused"); });
    pool->templates[PoolId::kCoin] = CoinTemplate();
    pool->templates[PoolId::kCoinTouchEffect] = [this](Runtime& r) -> SceneObject& {
      SceneObject& effect = r.CreateObject("CoinTouchEffect");
      effect.AddComponent<EffectNote>(effectsAt);
      return effect;
    };
    pool->initialize = true;
    // Only coins are made in advance, so IdleCount and CopiesMade can be compared with
    // kCoinsMadeInAdvance.
    pool->initializationCounts.assign(PoolId::kCount, 0);
    pool->initializationCounts[PoolId::kCoin] = kCoinsMadeInAdvance;
    collectPos = &rt.CreateObject("CoinCollectPos");
    collectPos->SetTag("CoinCollectPos");
    collectPos->SetPosition(kCollectAt);
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  Coin& SpawnCoin(Vec3 at) {
    SceneObject* object = pool->SpawnPooledObjectReturnGO(PoolId::kCoin, at);
    return *object->GetComponent<Coin>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }

  // Declared before rt and therefore destroyed after it, so the tally outlives the runtime's
  // objects.
  testing::EventTally events;
  Runtime rt;
  Pool* pool = nullptr;
  SceneObject* collectPos = nullptr;
  std::vector<Vec3> effectsAt;
};

TEST_F(CoinTest, ATouchedCoinFliesToTheCollectionPointAndIsCountedThere) {
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  // The figure's radius is 0.5, so at 0.6 the coin's centre lies outside it and the touch comes
  // from the two colliders overlapping.
  const Vec3 start{0.6f, 0.0f, 0.0f};
  Coin& coin = SpawnCoin(start);

  rt.Frame(kFrame);
  EXPECT_TRUE(coin.canCollect);
  EXPECT_EQ(events.entries, std::vector<std::string>{"playSound:5"}) << "sound at once, not counted yet";
  EXPECT_EQ(effectsAt, std::vector<Vec3>{start}) << "the touch effect where the coin was touched";

  const Vec3 before = coin.Object().Position();
  rt.Frame(kFrame);
  EXPECT_NEAR(Distance(before, coin.Object().Position()), kStep, 1e-4f) << "18 units per second";
  EXPECT_NEAR(Distance(coin.Object().Position(), kCollectAt), Distance(before, kCollectAt) - kStep, 1e-4f)
      << "straight at the collection point";

  // The flight is about 10.37 units long, the length of (-6.6, 8), or roughly 0.58 s at 18 units
  // per second. The 3 extra frames cover the fraction lost in the cast and the frames around the
  // arrival.
  const int framesToArrive = static_cast<int>(Distance(start, kCollectAt) / kStep) + 3;
  Frames(framesToArrive);
  EXPECT_EQ(events.entries, (std::vector<std::string>{"playSound:5", "playSound:5", "collectCoin"}));
  EXPECT_FALSE(coin.Object().ActiveSelf());
  EXPECT_EQ(pool->IdleCount(PoolId::kCoin), static_cast<std::size_t>(kCoinsMadeInAdvance))
      << "a counted coin is back in the pool";
}

// Moves its object along x after all frame work, as the camera carries the
// collection point.
class Carried : public Component {
 public:
  explicit Carried(float speed) : speed_(speed) {}
  void OnLateFrame() override {
    Object().SetPosition(Object().Position() + Vec3{speed_ * Rt().GetTime().DeltaTime(), 0.0f, 0.0f});
  }

 private:
  float speed_;
};

TEST_F(CoinTest, ACoinIsCountedWhenItCatchesUpWithACollectionPointThatRidesWithTheRun) {
  // More than the arrival distance per frame, less than the coin's speed.
  constexpr float kCameraSpeed = 9.0f;
  // The point moves on after the coin's own move, so a coin that has just reached it can find it
  // ahead again in the next frame. At half the coin's speed of 18 it can still be caught.
  collectPos->AddComponent<Carried>(kCameraSpeed);
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  Coin& coin = SpawnCoin({0.6f, 0.0f, 0.0f});

  Frames(120);

  EXPECT_EQ(events.Count("collectCoin"), 1);
  EXPECT_FALSE(coin.Object().ActiveSelf());
}

TEST_F(CoinTest, OnlyThePlayerTakesACoin) {
  SceneObject& other = testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  // Apart from the tag, the setup is that of the touch test, so the tag alone must keep the coin
  // from being taken.
  other.SetTag("Obstacle");
  Coin& coin = SpawnCoin({0.6f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_FALSE(coin.canCollect);
  EXPECT_TRUE(events.entries.empty());
}

struct MagnetCase {
  const char* name;
  bool magnet;
  Vec3 coinAt;  // the figure stands at the origin
  bool pulled;
};

class CoinMagnetTest : public CoinTest, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(CoinMagnetTest, TheMagnetPullsOnlyCoinsNearerThanSix) {
  const MagnetCase c = GetParam();
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  // The flag is static and shared by the coins, so each row sets it, including the row that needs
  // it off.
  Coin::magnetCollecting = c.magnet;
  Coin& coin = SpawnCoin(c.coinAt);
  rt.Frame(kFrame);

  // The figure is at the origin, so a coin's length is its distance from it. That length shrinks
  // by a full kStep only if the coin moves straight at the figure.
  const float expected = c.pulled ? c.coinAt.Length() - kStep : c.coinAt.Length();
  EXPECT_NEAR(coin.Object().Position().Length(), expected, 1e-4f);
  EXPECT_FALSE(coin.canCollect);
}

// The reach is strict and measured in three dimensions: exactly 6 is not pulled, (4, -4, 0) at
// about 5.66 is, and (5, 0, 3.5) at about 6.10 is not, although it is only 5 away in the plane.
INSTANTIATE_TEST_SUITE_P(Reach, CoinMagnetTest,
                         ::testing::Values(MagnetCase{"Near", true, {5.9f, 0.0f, 0.0f}, true},
                                           MagnetCase{"AtTheReach", true, {6.0f, 0.0f, 0.0f}, false},
                                           MagnetCase{"DiagonalNear", true, {4.0f, -4.0f, 0.0f}, true},
                                           MagnetCase{"FarInDepth", true, {5.0f, 0.0f, 3.5f}, false},
                                           MagnetCase{"MagnetOff", false, {3.0f, 0.0f, 0.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinTest, AMagnetPulledCoinIsTakenAndCounted) {
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  Coin::magnetCollecting = true;
  // Within the magnet's reach but clear of the figure, so the coin has to be pulled in before it
  // can be touched and counted.
  SpawnCoin({5.0f, 0.0f, 0.0f});
  Frames(120);
  EXPECT_EQ(events.Count("collectCoin"), 1);
}

TEST_F(CoinTest, TheMagnetDoesNotPullTowardsAFigureOutOfPlay) {
  SceneObject& figure = testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  Coin::magnetCollecting = true;
  Coin& coin = SpawnCoin({3.0f, 0.0f, 0.0f});
  // Given back to the pool at a death, the figure is switched off in place.
  figure.SetActive(false);
  Frames(5);
  EXPECT_EQ(coin.Object().Position(), (Vec3{3.0f, 0.0f, 0.0f}));
}

TEST_F(CoinTest, ACoinSpawnedAgainWaitsAfresh) {
  SceneObject& figure = testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  Coin& coin = SpawnCoin({0.6f, 0.0f, 0.0f});
  rt.Frame(kFrame);
  ASSERT_TRUE(coin.canCollect);

  figure.SetActive(false);
  // Returned by hand in mid-flight, with canCollect still set, which is the state a new spawn has
  // to clear.
  pool->ReturnPooledObjectToQueue(PoolId::kCoin, &coin.Object());
  // The pool hands out its oldest idle copy first; take them all.
  Coin* again = nullptr;
  // Three idle copies are ahead of the returned one, so it comes out on the fourth spawn at the
  // latest.
  for (int i = 0; i < kCoinsMadeInAdvance && again != &coin; ++i) again = &SpawnCoin({20.0f, 0.0f, 0.0f});
  ASSERT_EQ(again, &coin);
  EXPECT_FALSE(coin.canCollect);
  Frames(10);
  EXPECT_EQ(coin.Object().Position(), (Vec3{20.0f, 0.0f, 0.0f}));
}

TEST_F(CoinTest, ALongRunOfCountedCoinsReusesTheSameCopies) {
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  // The point is now about 2.1 units from the coin, near enough for each coin to be counted and
  // returned within its 10 frames. The 40 spawns can then share the 4 copies.
  collectPos->SetPosition(Vec3{0.0f, 2.0f, 0.0f});
  for (int i = 0; i < 40; ++i) {
    SpawnCoin({0.6f, 0.0f, 0.0f});
    Frames(10);
  }
  EXPECT_EQ(events.Count("collectCoin"), 40);
  EXPECT_EQ(pool->CopiesMade(PoolId::kCoin), kCoinsMadeInAdvance);
}

TEST_F(CoinTest, WithoutACollectionPointATakenCoinIsCountedAtOnce) {
  // The object stays where it is but loses its tag, so a search by tag no longer finds it. Two
  // frames leave no time for a flight of over 10 units.
  collectPos->SetTag("Untagged");
  testing::MakeStillFigure(rt, {0.0f, 0.0f, 0.0f});
  SpawnCoin({0.6f, 0.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(events.Count("collectCoin"), 1);
}

}  // namespace
}  // namespace zorvane
