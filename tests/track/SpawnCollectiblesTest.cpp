/*
 * Runs SpawnCollectibles in a bare Runtime against a Pool whose copies do nothing but report
 * themselves. Each copy carries a SpawnNote, which appends its pool ID and position to the
 * fixture's log when it is switched on. A test builds a set with MakeSet, lets game time pass with
 * Run and compares the log. Tests of the pickup rolls seed the runtime's Random and set the global
 * PowerUpManager::canSpawnPU before the pass starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Pool.h"
#include "game/PoolIds.h"
#include "hud/PowerUpManager.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "support/PickupTestSupport.h"
#include "track/SpawnCollectibles.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 32.0f;  // exact in binary, so waits end on a known frame
constexpr int kRollEnd = SpawnCollectibles::kRollMax + 1;

struct Spawned {
  int poolId;
  Vec3 at;
  bool operator==(const Spawned&) const = default;
};

// googletest calls this to print a Spawned when a check fails.
void PrintTo(const Spawned& s, std::ostream* os) {
  *os << "ID " << s.poolId << " at (" << s.at.x << ", " << s.at.y << ")";
}

// On every pooled copy: notes its ID and where it is when switched on.
class SpawnNote : public Component {
 public:
  SpawnNote(std::vector<Spawned>& log, int poolId) : log_(log), poolId_(poolId) {}
  void OnEnabled() override {
    // A copy switched on while still at kParked is not a spawn, so it stays out of the log; the
    // position has to be set before the copy is enabled to be noted.
    if (Object().Position() != kParked) log_.push_back({poolId_, Object().Position()});
  }

 private:
  static constexpr Vec3 kParked{9999.0f, 9999.0f, 9999.0f};
  std::vector<Spawned>& log_;
  int poolId_;
};

// A seed whose first draws of the spawner's roll pass the given checks.
template <class... Checks>
std::uint64_t SeedWhoseRolls(Checks... checks) {
  for (std::uint64_t seed = 1; seed < 10'000'000; ++seed) {
    // Draws with the same bounds as the spawner's roll; other bounds would turn the same seed into
    // different numbers. A fresh generator per seed makes the first check see the first draw.
    Random probe(seed);
    // && runs the checks from left to right and stops at the first that fails, so check n judges
    // draw n.
    if ((checks(probe.Range(1, kRollEnd)) && ...)) return seed;
  }
  // The caller still gets a seed and runs on, but the test is already marked as failed.
  ADD_FAILURE() << "no seed found";
  return 0;
}

class SpawnCollectiblesTest : public ::testing::Test {
 protected:
  SpawnCollectiblesTest() {
    rt.BeginBuild();
    Pool& pool = rt.CreateObject("Pool").AddComponent<Pool>();
    // Templates are pushed in ID order, so a template's index in the pool is the ID its copies
    // report.
    for (int id = 0; id < PoolId::kCount; ++id) {
      // id is captured by value because the pool may build copies after the loop has ended.
      pool.templates.push_back([this, id](Runtime& r) -> SceneObject& {
        SceneObject& copy = r.CreateObject("copy" + std::to_string(id));
        copy.AddComponent<SpawnNote>(spawned, id);
        return copy;
      });
    }
    rt.EndBuild();
    rt.Frame(kFrame);
  }

  // A set with `points` spawn points at x = 0, 1, 2, ..., y = 1, under a
  // holder so the points are not direct children of the set's root.
  SpawnCollectibles& MakeSet(int points, Vec3 at = {}) {
    rt.BeginBuild();
    SceneObject& set = rt.CreateObject("Set");
    set.SetPosition(at);
    SceneObject& holder = rt.CreateObject("Points", &set);
    for (int j = 0; j < points; ++j) {
      // Point j ends up at the set's position plus (j, 1, 0): in a set at x = 10, point 3 is at
      // (13, 1).
      rt.CreateObject(std::string(SpawnCollectibles::kPointPrefix) + std::to_string(j), &holder)
          .SetLocalPosition(Vec3{static_cast<float>(j), 1.0f, 0.0f});
    }
    SpawnCollectibles& spawner = set.AddComponent<SpawnCollectibles>();
    // Confirms that the points are found through the holder. This is EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    EXPECT_EQ(spawner.AddPointsFrom(set), points);
    rt.EndBuild();
    return spawner;
  }

  void Run(float seconds) {
    // Rounds up to whole frames: 0.15 s becomes 5 frames or 0.15625 s, and 0.3 s becomes 10 frames
    // or 0.3125 s.
    for (float t = 0.0f; t < seconds; t += kFrame) rt.Frame(kFrame);
  }

  std::vector<int> SpawnedIds() const {
    std::vector<int> ids;
    for (const Spawned& s : spawned) ids.push_back(s.poolId);
    return ids;
  }

  Runtime rt;
  std::vector<Spawned> spawned;
};

TEST_F(SpawnCollectiblesTest, WithoutPickupsCoinsGoOnPointsZeroToFiveAndTheSecondCollectibleAfter) {
  MakeSet(8, {10.0f, 0.0f, 0.0f});
  Run(0.3f);

  std::vector<Spawned> expected;
  for (int j = 0; j < 8; ++j) {
    // With the set at x = 10, point 5 is the last coin, at x = 15, and point 6 has the second
    // collectible at x = 16.
    expected.push_back({j <= 5 ? PoolId::kCoin : PoolId::kSecondCollectible,
                        Vec3{10.0f + static_cast<float>(j), 1.0f, 0.0f}});
  }
  EXPECT_EQ(spawned, expected);
}

TEST_F(SpawnCollectiblesTest, SpawnsAfterTheDelayAtThePointsWhereTheyAreThen) {
  SpawnCollectibles& spawner = MakeSet(2);
  Run(0.15f);
  EXPECT_TRUE(spawned.empty()) << "nothing before 0.2 game seconds";

  // The track moves the set to the front of the track meanwhile.
  spawner.Object().SetPosition(Vec3{60.0f, 0.0f, 0.0f});
  // Brings the total to 9 frames or 0.28125 s, past the delay of 0.2 s.
  Run(0.1f);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawned[0].at, (Vec3{60.0f, 1.0f, 0.0f}));
}

TEST_F(SpawnCollectiblesTest, NoTimePassesWhilePaused) {
  MakeSet(3);
  rt.GetTime().SetTimeScale(0.0f);
  // A second of frames is far longer than the delay, but at time scale 0 none of it counts as game
  // time.
  Run(1.0f);
  EXPECT_TRUE(spawned.empty());
  rt.GetTime().SetTimeScale(1.0f);
  Run(0.3f);
  EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(SpawnCollectiblesTest, ASetSwitchedOffBeforeTheDelaySpawnsNothing) {
  SpawnCollectibles& spawner = MakeSet(3);
  Run(0.1f);
  spawner.Object().SetActive(false);
  Run(0.5f);
  EXPECT_TRUE(spawned.empty());
}

TEST_F(SpawnCollectiblesTest, EnablingAgainStartsOnePassAfresh) {
  SpawnCollectibles& spawner = MakeSet(3);
  Run(0.1f);
  // The component alone: its sequence would live on without the restart.
  spawner.SetEnabled(false);
  spawner.SetEnabled(true);
  // 0.28 s have passed since the set was made but 0.16 s since the second enabling, so a delay
  // still running from the first would spawn here.
  Run(0.15f);
  EXPECT_TRUE(spawned.empty()) << "the delay counts from the last enabling";
  Run(0.5f);
  EXPECT_EQ(spawned.size(), 3u) << "one pass, not two";
}

struct RollCase {
  const char* name;
  int roll;
  int expectedId;
  bool stillAllowed;
};

class SpawnCollectiblesRollTest : public SpawnCollectiblesTest,
                                  public ::testing::WithParamInterface<RollCase> {};

TEST_P(SpawnCollectiblesRollTest, TheFirstRollDecidesThePointWhilePickupsAreAllowed) {
  const RollCase c = GetParam();
  // Seeded before the set exists, so the pass's first roll is the one searched for. With a single
  // point that roll alone decides the outcome.
  rt.GetRandom().Seed(SeedWhoseRolls([&](int r) { return r == c.roll; }));
  PowerUpManager::canSpawnPU = true;
  MakeSet(1);
  Run(0.3f);
  EXPECT_EQ(SpawnedIds(), std::vector<int>{c.expectedId});
  EXPECT_EQ(PowerUpManager::canSpawnPU, c.stillAllowed);
}

// Rolls 1 to 3 are the pickups, and each clears canSpawnPU; 4 is the first value that gives a coin
// and leaves it set.
INSTANTIATE_TEST_SUITE_P(Rolls, SpawnCollectiblesRollTest,
                         ::testing::Values(RollCase{"OneIsTheMagnet", 1, PoolId::kMagnetPickup, false},
                                           RollCase{"TwoIsTheDoubler", 2, PoolId::kCoinDoublerPickup, false},
                                           RollCase{"ThreeIsTheMultiform", 3, PoolId::kMultiformPickup,
                                                    false},
                                           RollCase{"FourIsACoin", 4, PoolId::kCoin, true},
                                           RollCase{"NinetyNineIsACoin", 99, PoolId::kCoin, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnCollectiblesTest, APickupEndsTheRollingForTheRestOfThePass) {
  // Rolls: a coin, the doubler, then one that would be a pickup again.
  const std::uint64_t seed = SeedWhoseRolls([](int r) { return r >= 4; }, [](int r) { return r == 2; },
                                            [](int r) { return r <= 3; });
  rt.GetRandom().Seed(seed);
  PowerUpManager::canSpawnPU = true;
  MakeSet(8);
  Run(0.3f);

  // Point 1 gets the doubler. Had the third roll been drawn, point 2 would hold a pickup instead
  // of a coin. From there the usual layout applies: coins up to point 5, then the second
  // collectible.
  EXPECT_EQ(SpawnedIds(), (std::vector<int>{PoolId::kCoin, PoolId::kCoinDoublerPickup, PoolId::kCoin,
                                            PoolId::kCoin, PoolId::kCoin, PoolId::kCoin,
                                            PoolId::kSecondCollectible, PoolId::kSecondCollectible}));
  EXPECT_FALSE(PowerUpManager::canSpawnPU);
  // Exactly two rolls were drawn: the next draw is the reference's third.
  Random reference(seed);
  reference.Range(1, kRollEnd);
  reference.Range(1, kRollEnd);
  EXPECT_EQ(rt.GetRandom().NextBits(), reference.NextBits());
}

TEST_F(SpawnCollectiblesTest, WithoutPickupsNoRollIsDrawn) {
  rt.GetRandom().Seed(7);
  MakeSet(8);
  Run(0.3f);
  // A single draw during the pass would have moved the generator on, and its next bits would
  // differ from those of a fresh one with the same seed.
  EXPECT_EQ(rt.GetRandom().NextBits(), Random(7).NextBits());
}

}  // namespace
}  // namespace zorvane
