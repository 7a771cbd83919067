/*
 * Drives a CameraFollow through whole frames of a real Runtime and checks where the camera ends
 * up: its trailing distance, its height limits, and its freeze between death and revive. A test
 * builds the camera first, then calls Start, which places the figure and raises the start event,
 * and then lets Seconds move the figure and run frames. Camera and Seconds go through the follow
 * and figure pointers, which are null until those calls have filled them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "track/CameraFollow.h"
#include "track/TrackTestSupport.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRunSpeed = 6.0f;

class CameraFollowTest : public ::testing::Test {
 protected:
  CameraFollow& MakeCamera(Vec3 at, float wantedVerticalClamp = 0.0f) {
    rt.BeginBuild();
    SceneObject& camera = rt.CreateObject("Main Camera");
    camera.SetPosition(at);
    follow = &camera.AddComponent<CameraFollow>();
    follow->wantedVerticalClamp = wantedVerticalClamp;
    rt.EndBuild();
    rt.Frame(kFrame);
    return *follow;
  }
  void Start(Vec3 figureAt) {
    figure = &testing::MakeParkedFigure(rt, figureAt);
    EventBroker::CallStartGame();
  }
  Vec3 Camera() const { return follow->Object().Position(); }
  // Frames with the figure moving at `velocity`; look(camera) after each.
  template <class Look>
  void Seconds(float seconds, Vec2 velocity, Look look) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just under 180 still gives 180 frames
    // for 3 seconds. 0.5 s gives 30 frames and 0.52 s gives 31.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      figure->SetPosition(figure->Position() + Vec3{velocity.x * kFrame, velocity.y * kFrame, 0.0f});
      rt.Frame(kFrame);
      look(Camera());
    }
  }
  void Seconds(float seconds, Vec2 velocity = {}) {
    Seconds(seconds, velocity, [](Vec3) {});
  }
  void FigureAt(Vec3 at) { figure->SetPosition(at); }

  Runtime rt;
  CameraFollow* follow = nullptr;
  SceneObject* figure = nullptr;
};

TEST_F(CameraFollowTest, TheCameraTrailsTheFigureAtItsStartingOffsetAndSettlesThere) {
  MakeCamera(Vec3{0.0f, 0.0f, 0.0f});
  Start(Vec3{4.0f, 0.0f});

  Seconds(3.0f, {kRunSpeed, 0.0f}, [&](Vec3 camera) {
    EXPECT_EQ(follow->Goal(), (figure->Position() - Vec3{4.0f, 0.0f, 10.0f}));
    EXPECT_LT(camera.x, follow->Goal().x) << "trails, never leads";
  });
  // A critically damped follower lags a steady speed by speed x smooth time.
  EXPECT_NEAR(follow->Goal().x - Camera().x, kRunSpeed * CameraFollow::kSmoothTime, 0.05f);

  // With the figure at rest the lag has to close, leaving only the starting offset of 4.
  Seconds(2.0f);
  EXPECT_NEAR(Camera().x, figure->Position().x - 4.0f, 0.01f);
  EXPECT_NEAR(Camera().z, CameraFollow::kDepth, 0.01f);
}

TEST_F(CameraFollowTest, TheHeightStaysBetweenZeroAndTheCeiling) {
  struct Case {
    const char* name;
    float wantedVerticalClamp;
    float figureY;
    bool doubleJump;
    float settled;  // the camera's height once the ceiling is done moving
  };
  const Case cases[] = {
      {"high jump lifts to the ceiling", 3.0f, 5.0f, true, 3.0f},
      {"high jump within the ceiling", 3.0f, 2.5f, true, 2.5f},
      {"no ceiling without a clamp", 0.0f, 5.0f, true, 0.0f},
      {"a high figure that is not jumping", 3.0f, 5.0f, false, 0.0f},
      {"a figure below the floor", 3.0f, -5.0f, false, 0.0f},
      {"a high jump below the floor", 3.0f, -5.0f, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventBroker::ResetForTests();
    MakeCamera(Vec3{0.0f, 0.0f, -10.0f}, c.wantedVerticalClamp);
    Start(Vec3{4.0f, 0.0f});
    FigureAt(Vec3{4.0f, c.figureY});
    CameraFollow::doubleJump = c.doubleJump;
    // Both start at the camera's own starting height, so a single frame outside the range is
    // caught even if the camera settles correctly later.
    float lowest = 0.0f;
    float highest = 0.0f;
    Seconds(3.0f, {}, [&](Vec3 camera) {
      lowest = std::min(lowest, camera.y);
      highest = std::max(highest, camera.y);
    });
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, c.wantedVerticalClamp + 1e-4f);
    EXPECT_NEAR(Camera().y, c.settled, 1e-3f);
    // The runtime outlives the case, so both objects go before the next pair is built. Until then
    // follow and figure must not be used.
    rt.Destroy(follow->Object());
    rt.Destroy(*figure);
    rt.Frame(kFrame);
  }
}

TEST_F(CameraFollowTest, OnceTheFigureIsLowAgainTheCeilingSinksToZeroWithinOneGameSecond) {
  MakeCamera(Vec3{0.0f, 0.0f, -10.0f}, 3.0f);
  Start(Vec3{4.0f, 0.0f});
  Seconds(1.5f);  // running low: the ceiling has long sunk to 0
  FigureAt(Vec3{4.0f, 5.0f});
  CameraFollow::doubleJump = true;
  Seconds(2.0f);
  ASSERT_NEAR(Camera().y, 3.0f, 1e-3f);

  // The figure still stands above the floor, at 1.9, so the final height of 0 comes from the
  // sinking ceiling and not from the figure's height.
  FigureAt(Vec3{4.0f, 1.9f});
  CameraFollow::doubleJump = false;
  Seconds(0.5f, {}, [&](Vec3 camera) { EXPECT_LE(camera.y, 3.0f); });
  EXPECT_LE(Camera().y, 1.5f + 1e-3f) << "half-way down after half a second";
  EXPECT_GT(Camera().y, 0.0f);
  // 30 frames and 31 more make 61, just past one second, so the height must be exactly 0 by now.
  Seconds(0.52f);
  EXPECT_EQ(Camera().y, 0.0f);
}

TEST_F(CameraFollowTest, AtTheStartTheCeilingAlsoSinksOverTheFirstSecond) {
  MakeCamera(Vec3{0.0f, 3.0f, -10.0f}, 3.0f);
  Start(Vec3{4.0f, 3.0f});
  // Far above the clamp of 3, the figure keeps the camera pressed against the ceiling, so the
  // camera's height shows how far the ceiling has sunk.
  FigureAt(Vec3{4.0f, 6.0f});
  Seconds(0.5f);
  EXPECT_LE(Camera().y, 1.5f + 1e-3f);
  Seconds(0.52f);
  EXPECT_EQ(Camera().y, 0.0f);
}

TEST_F(CameraFollowTest, FrozenFromDeathUntilReviveThenFollowsAtTheNewOffset) {
  MakeCamera(Vec3{0.0f, 0.0f, -10.0f});
  Start(Vec3{4.0f, 0.0f});
  Seconds(1.0f, {kRunSpeed, 0.0f});

  EventBroker::CallAskingToRevive();
  // Taken before another frame runs, so the exact comparison below also catches drift in the first
  // frame after the death.
  const Vec3 stopped = Camera();
  Seconds(1.0f, {kRunSpeed, 0.0f}, [&](Vec3 camera) { EXPECT_EQ(camera, stopped); });

  figure->SetActive(false);
  // Three units left of the stopped camera and back at depth 0. The offset is then -3 with no
  // depth part, and the goal, figure x minus -3, is the x where the camera already stands.
  figure = &testing::MakeParkedFigure(rt, stopped + Vec3{-3.0f, 0.0f, 10.0f});
  EventBroker::CallRevive();
  EXPECT_EQ(follow->target, figure);
  EXPECT_EQ(follow->offset, (Vec3{-3.0f, 0.0f, 0.0f}));
  Seconds(2.0f);
  EXPECT_NEAR(Camera().x, stopped.x, 1e-3f) << "the revived figure did not move";
}

TEST_F(CameraFollowTest, WithoutAFigureTheCameraStaysPut) {
  MakeCamera(Vec3{1.0f, 0.0f, -10.0f});
  EventBroker::CallStartGame();
  // Seconds would dereference the null figure, so the frames are run directly.
  for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
  EXPECT_EQ(Camera(), (Vec3{1.0f, 0.0f, -10.0f}));
}

}  // namespace
}  // namespace zorvane
