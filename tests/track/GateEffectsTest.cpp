/*
 * Fills a pool's template list through AddObstacleTemplates, then spawns from it to check what
 * comes out. The two effects must burst once and return to the pool by themselves, the obstacle
 * sets must carry their own IDs, and entries belonging to others must stay as they were. The last
 * tests need no spawning: they check that a short list is grown and that the set builder refuses
 * IDs outside its range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Pool.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/EffectTemplates.h"
#include "scenes/ObstacleSets.h"
#include "track/ObstacleSetID.h"

namespace zorvane {
namespace {

constexpr float kTenth = 0.1f;

class GateEffectsTest : public ::testing::Test {
 protected:
  // A track pool whose entries other than the gates' own are left as a
  // scene would have them.
  GateEffectsTest() {
    rt.BeginBuild();
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    // The placeholders go in first. AddObstacleTemplates grows a short list to kCount itself, so a
    // resize after it would add nothing and leave the other entries empty.
    pool->templates.resize(PoolId::kCount,
                           [](Runtime& runtime) -> SceneObject& { return runtime.CreateObject("Theirs"); });
    AddObstacleTemplates(pool->templates);
    rt.EndBuild();
    rt.Frame(kTenth);
  }

  // Frames of a tenth until the copy is idle again; -1 if not within limit.
  int FramesUntilBack(int poolId, int limit) {
    // An idle count of 1 means "back" only while a single copy of this ID exists, so spawn one at
    // a time.
    for (int frame = 1; frame <= limit; ++frame) {
      rt.Frame(kTenth);
      if (pool->IdleCount(poolId) == 1) return frame;
    }
    return -1;
  }

  Runtime rt;
  Pool* pool = nullptr;
};

TEST_F(GateEffectsTest, EachEffectBurstsOnceWhereItIsSpawnedAndGivesItselfBack) {
  struct Case {
    int poolId;
    float seconds;
  };
  for (const Case c : {Case{PoolId::kDeathEffect, GateEffects::kDeathEffectSeconds},
                       Case{PoolId::kGateMatchEffect, GateEffects::kMatchEffectSeconds}}) {
    SCOPED_TRACE(c.poolId);
    // The second round shows that a reused copy bursts afresh.
    for (int appearance = 1; appearance <= 2; ++appearance) {
      SceneObject* effect = pool->SpawnPooledObjectReturnGO(c.poolId, Vec3{3.0f, -1.5f});
      ParticleSystem* particles = effect->GetComponent<ParticleSystem>();
      ASSERT_NE(particles, nullptr);
      EXPECT_TRUE(particles->IsEmitting());
      EXPECT_GT(particles->burst, 0);
      EXPECT_FALSE(particles->looping);
      EXPECT_LE(particles->lifetime, c.seconds) << "its particles are gone before it goes back";

      EXPECT_EQ(effect->Position(), (Vec3{3.0f, -1.5f}));

      const float back = static_cast<float>(FramesUntilBack(c.poolId, 50)) * kTenth;
      // Allows for whole frames and float rounding: for a time of 1 s, 10 or 11 frames would pass,
      // 9 or 12 would not. A copy that never came back gives -0.1 and fails here.
      EXPECT_GT(back, c.seconds - kTenth * 0.5f);
      EXPECT_LT(back, c.seconds + kTenth * 1.5f);
      EXPECT_EQ(pool->CopiesMade(c.poolId), 1) << "the same copy each appearance";
    }
  }
}

TEST_F(GateEffectsTest, TheTrackPoolGetsTheTenSetsAndTheTwoEffectsUnderTheirIds) {
  for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
    SceneObject* set = pool->SpawnPooledObjectReturnGO(id, Vec3{});
    ASSERT_NE(set->GetComponent<ObstacleSetID>(), nullptr) << id;
    EXPECT_EQ(set->GetComponent<ObstacleSetID>()->obstacleID, id);
  }
  EXPECT_EQ(pool->SpawnPooledObjectReturnGO(PoolId::kDeathEffect, Vec3{})->Name(), "DeathEffect");
  EXPECT_EQ(pool->SpawnPooledObjectReturnGO(PoolId::kGateMatchEffect, Vec3{})->Name(), "GateMatchEffect");
  // These still build the fixture's placeholder, so their entries were not overwritten.
  for (const int theirs :
       {PoolId::kCoin, PoolId::kPlayer, PoolId::kCoinTouchEffect, PoolId::kSecondCollectible}) {
    EXPECT_EQ(pool->SpawnPooledObjectReturnGO(theirs, Vec3{})->Name(), "Theirs") << theirs;
  }
}

TEST_F(GateEffectsTest, AShortTemplateListIsGrownToEveryTrackId) {
  std::vector<Template> templates(3);
  AddObstacleTemplates(templates);
  ASSERT_EQ(templates.size(), static_cast<std::size_t>(PoolId::kCount));
  EXPECT_TRUE(templates[PoolId::kLastObstacleSet]);
  EXPECT_TRUE(templates[PoolId::kGateMatchEffect]);
  // Growing the list leaves entries the gates do not own empty, for the scene to fill in.
  EXPECT_FALSE(templates[PoolId::kSecondCollectible]);
}

TEST(ObstacleSetBuilder, BuildsNothingForAnIdOutsideTheSets) {
  Runtime rt;
  // The nearest ID on either side of the range, where an off-by-one in the bounds would show.
  EXPECT_EQ(BuildObstacleSet(rt, PoolId::kFirstObstacleSet - 1), nullptr);
  EXPECT_EQ(BuildObstacleSet(rt, PoolId::kLastObstacleSet + 1), nullptr);
}

}  // namespace
}  // namespace zorvane
