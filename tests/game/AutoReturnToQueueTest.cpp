#include <gtest/gtest.h>

#include "game/AutoReturnToQueue.h"
#include "game/Pool.h"
#include "platform/Runtime.h"

namespace zorvane {
namespace {

// Frames of a quarter second add up to whole game seconds exactly.
constexpr float kQuarter = 0.25f;
constexpr int kEffectId = 1;

Template EffectTemplate(float returnTime) {
  return [returnTime](Runtime& rt) -> SceneObject& {
    SceneObject& o = rt.CreateObject("effect");
    auto& back = o.AddComponent<AutoReturnToQueue>();
    back.poolID = kEffectId;
    back.returnTime = returnTime;
    return o;
  };
}

class AutoReturnToQueueTest : public ::testing::Test {
 protected:
  Pool& MakePool(float returnTime) {
    rt.BeginBuild();
    Pool& pool = rt.CreateObject("pool").AddComponent<Pool>();
    pool.templates = {EffectTemplate(returnTime), EffectTemplate(returnTime)};
    rt.EndBuild();
    rt.Frame(kQuarter);
    return pool;
  }

  // Frames run until the effect is back in its queue; -1 if it never is.
  int FramesUntilReturned(Pool& pool, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      rt.Frame(kQuarter);
      if (pool.IdleCount(kEffectId) == 1) return frame;
    }
    return -1;
  }

  Runtime rt;
};

TEST_F(AutoReturnToQueueTest, GivesItselfBackOnTheFirstFramePastItsReturnTime) {
  struct Case {
    float returnTime;
    int expectedFrame;  // of a quarter second each
  };
  // 0 stands for 2 s: at exactly 2 s (frame 8) the effect is still out.
  for (const Case c : {Case{0.0f, 9}, Case{0.5f, 3}, Case{1.1f, 5}}) {
    SCOPED_TRACE(c.returnTime);
    Pool& pool = MakePool(c.returnTime);
    SceneObject* effect = pool.SpawnPooledObjectReturnGO(kEffectId, Vec3{3.0f, 4.0f});

    EXPECT_EQ(FramesUntilReturned(pool, 40), c.expectedFrame);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->Position(), pool.stackPosition);

    // Each appearance counts from its own switch-on.
    EXPECT_EQ(pool.SpawnPooledObjectReturnGO(kEffectId, Vec3{}), effect);
    EXPECT_EQ(effect->GetComponent<AutoReturnToQueue>()->returnTimer, 0.0f);
    EXPECT_EQ(FramesUntilReturned(pool, 40), c.expectedFrame);
    EXPECT_EQ(pool.CopiesMade(kEffectId), 1);

    rt.Destroy(pool.Object());
    rt.Frame(kQuarter);
  }
}

TEST_F(AutoReturnToQueueTest, NeverGivesItselfBackWhileTheTimeScaleIsZero) {
  Pool& pool = MakePool(0.0f);
  SceneObject* effect = pool.SpawnPooledObjectReturnGO(kEffectId, Vec3{});
  rt.GetTime().SetTimeScale(0.0f);

  EXPECT_EQ(FramesUntilReturned(pool, 200), -1);
  EXPECT_TRUE(effect->ActiveSelf());

  rt.GetTime().SetTimeScale(1.0f);
  EXPECT_EQ(FramesUntilReturned(pool, 40), 9) << "counting resumes where it stood";
}

}  // namespace
}  // namespace zorvane
