/*
 * Checks how SpikeBall turns its gate's matchObstacle flag into the animator's match parameter.
 * The three components sit on one object; MatchAfter sets the flag, runs frames and reads the
 * parameter back, so a test is a chain of such calls, each going on from where the last one ended.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Animator.h"
#include "track/ShapeObstacle.h"
#include "track/SpikeBall.h"

namespace zorvane {
namespace {

// Frames of a twentieth of a second: five make a quarter.
constexpr float kStep = 0.05f;
constexpr float kTolerance = 1e-4f;

class SpikeBallTest : public ::testing::Test {
 protected:
  SpikeBallTest() {
    rt.BeginBuild();
    SceneObject& object = rt.CreateObject("SpikeBall");
    gate = &object.AddComponent<ShapeObstacle>();
    anim = &object.AddComponent<Animator>();
    ball = &object.AddComponent<SpikeBall>();
    ball->shapeObstacle = gate;
    ball->anim = anim;
    rt.EndBuild();
  }

  float MatchAfter(bool matching, int frames) {
    gate->matchObstacle = matching;
    for (int i = 0; i < frames; ++i) rt.Frame(kStep);
    return anim->GetFloat(SpikeBall::kMatchParameter);
  }

  Runtime rt;
  ShapeObstacle* gate = nullptr;
  Animator* anim = nullptr;
  SpikeBall* ball = nullptr;
};

TEST_F(SpikeBallTest, MatchRisesToOneInHalfASecondAndFallsBackInAnother) {
  // The ramp moves by 2 a second, 0.1 a frame, so five frames give 0.5.
  EXPECT_NEAR(MatchAfter(true, 5), 0.5f, kTolerance);
  EXPECT_NEAR(MatchAfter(true, 5), 1.0f, kTolerance);
  EXPECT_NEAR(MatchAfter(true, 20), 1.0f, kTolerance) << "held at 1";
  EXPECT_NEAR(MatchAfter(false, 5), 0.5f, kTolerance);
  EXPECT_NEAR(MatchAfter(false, 5), 0.0f, kTolerance);
  EXPECT_NEAR(MatchAfter(false, 20), 0.0f, kTolerance) << "held at 0";
}

TEST_F(SpikeBallTest, ARampCutShortStartsTheOtherOneFromItsOwnEnd) {
  ASSERT_NEAR(MatchAfter(true, 5), 0.5f, kTolerance);
  // The fall starts from 1, not from the 0.5 reached: 1 - 2 * 0.05 = 0.9.
  EXPECT_NEAR(MatchAfter(false, 1), 1.0f - 2.0f * kStep, kTolerance) << "jumps to nearly 1";
  // Nine more frames make ten in all, a full fall.
  EXPECT_NEAR(MatchAfter(false, 9), 0.0f, kTolerance) << "and falls over the rest of half a second";
  EXPECT_NEAR(MatchAfter(true, 1), 2.0f * kStep, kTolerance) << "a new rise starts at 0";
}

TEST_F(SpikeBallTest, StandsStillWhileTheGameIsPaused) {
  ASSERT_NEAR(MatchAfter(true, 3), 0.3f, kTolerance);
  rt.GetTime().SetTimeScale(0.0f);
  // Ten frames would have finished the rise had game time been running.
  EXPECT_NEAR(MatchAfter(true, 10), 0.3f, kTolerance);
}

}  // namespace
}  // namespace zorvane
