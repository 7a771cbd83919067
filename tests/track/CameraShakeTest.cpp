/*
 * Raises the event that starts a CameraShake and watches the camera frame by frame, checking how
 * far it is knocked, how many steps it takes and that it returns exactly to kStart. MakeCamera has
 * to run before Camera is read, because it fills the shake pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "track/CameraShake.h"

namespace zorvane {
namespace {

// Longer than a shake step and exact in binary: one step a frame.
constexpr float kFrame = 1.0f / 32.0f;
constexpr Vec3 kStart{2.0f, 1.0f, -10.0f};

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShake& MakeCamera(float intensity, int duration) {
    rt.BeginBuild();
    SceneObject& camera = rt.CreateObject("Main Camera");
    camera.SetPosition(kStart);
    shake = &camera.AddComponent<CameraShake>();
    shake->intensity = intensity;
    shake->duration = duration;
    rt.EndBuild();
    rt.Frame(kFrame);
    return *shake;
  }
  Vec3 Camera() const { return shake->Object().Position(); }

  Runtime rt;
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, EachStepKnocksSidewaysAndUpWithinTheIntensityAndTheShakeEndsWhereItBegan) {
  struct Case {
    float intensity;
    int duration;
    float reach;  // the intensity in force
    int steps;    // the duration in force
  };
  // The last two rows go past the limits: an intensity of 5.0 acts as 0.3, and a duration of 500
  // as 100 steps.
  const Case cases[] = {
      {0.3f, 0, 0.3f, 0},   {0.3f, 10, 0.3f, 10},   {0.05f, 100, 0.05f, 100},
      {5.0f, 10, 0.3f, 10}, {0.1f, 500, 0.1f, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "intensity " << c.intensity << ", duration " << c.duration);
    EventBroker::ResetForTests();
    MakeCamera(c.intensity, c.duration);
    const double began = rt.GetTime().GameTime();
    EventBroker::CallAskingToRevive();

    int displacedFrames = 0;
    float widest = 0.0f;
    // The position is tested before the first frame runs, so the event itself must already have
    // made the first knock. A duration of 10 is displaced on passes 0 to 9 and back at kStart
    // after the tenth frame; a duration of 0 skips the loop. The bound of 400 stops a shake that
    // does not end.
    for (int frame = 0; frame < 400 && Camera() != kStart; ++frame) {
      const Vec3 knock = Camera() - kStart;
      EXPECT_LE(std::abs(knock.x), c.reach);
      EXPECT_GE(knock.y, 0.0f) << "never down";
      EXPECT_LE(knock.y, c.reach);
      widest = std::max(widest, std::abs(knock.x));
      ++displacedFrames;
      rt.Frame(kFrame);
    }
    EXPECT_EQ(Camera(), kStart);
    EXPECT_EQ(displacedFrames, c.steps);
    if (c.steps > 0) {
      EXPECT_GE(rt.GetTime().GameTime() - began, c.steps * CameraShake::kStepSeconds);
      EXPECT_GT(widest, c.reach * 0.3f) << "it does shake";
    }
    EXPECT_EQ(shake->RunningSequences(), 0u);
    rt.Destroy(shake->Object());
    rt.Frame(kFrame);
  }
}

TEST_F(CameraShakeTest, AShakeAskedForDuringAShakeStillEndsWhereTheFirstBegan) {
  MakeCamera(0.3f, 10);
  EventBroker::CallAskingToRevive();
  for (int i = 0; i < 3; ++i) rt.Frame(kFrame);
  ASSERT_NE(Camera(), kStart);
  // The camera is off its place at this moment, so a shake that took the current position as its
  // start would end in the wrong spot.
  EventBroker::CallAskingToRevive();
  for (int i = 0; i < 20; ++i) rt.Frame(kFrame);
  EXPECT_EQ(Camera(), kStart);
  EXPECT_EQ(shake->positionBefor, kStart);
}

TEST_F(CameraShakeTest, ACameraSwitchedOffMidShakeIsLeftWhereTheShakeBegan) {
  MakeCamera(0.3f, 10);
  EventBroker::CallAskingToRevive();
  rt.Frame(kFrame);
  ASSERT_NE(Camera(), kStart);
  shake->Object().SetActive(false);
  // No frame runs after the switch-off, so SetActive itself must have put the camera back.
  EXPECT_EQ(Camera(), kStart);
  shake->Object().SetActive(true);
  EventBroker::CallAskingToRevive();
  for (int i = 0; i < 20; ++i) rt.Frame(kFrame);
  EXPECT_EQ(Camera(), kStart);
}

}  // namespace
}  // namespace zorvane
