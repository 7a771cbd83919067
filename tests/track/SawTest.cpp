/*
 * Checks the saw that carries a blade back and forth between two markers. The fixture places
 * markers and blade under one set, and the tests run frames and read the blade's world x together
 * with the index of the marker it is heading for. That index flips on arrival, which is how a turn
 * is recognised.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "track/Saw.h"

namespace zorvane {
namespace {

// 0.4 units a frame at 4 units per second.
constexpr float kTenth = 0.1f;
constexpr float kTolerance = 1e-4f;

class SawTest : public ::testing::Test {
 protected:
  // Markers 8 units apart, the blade starting on marker 0.
  SawTest() {
    rt.BeginBuild();
    set = &rt.CreateObject("Set");
    SceneObject& start = rt.CreateObject("End0", set);
    start.SetLocalPosition({-4.0f, 2.0f});
    SceneObject& end = rt.CreateObject("End1", set);
    end.SetLocalPosition({4.0f, 2.0f});
    blade = &rt.CreateObject("Blade", set);
    blade->SetLocalPosition({-4.0f, 2.0f});
    saw = &set->AddComponent<Saw>();
    saw->saw = blade;
    // The order matters: desiredPosition is an index into this list, so 0 is the left marker and 1
    // the right.
    saw->positions = {&start, &end};
    rt.EndBuild();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kTenth);
  }
  float BladeX() const { return blade->Position().x; }

  Runtime rt;
  SceneObject* set = nullptr;
  SceneObject* blade = nullptr;
  Saw* saw = nullptr;
};

TEST_F(SawTest, EachLegOfEightUnitsTakesTwoGameSeconds) {
  // Starting on marker 0 it turns at once and heads for marker 1.
  Frames(1);
  // The first frame is spent on the turn alone. The next 19 cover 7.6 units, from -4 to 3.6, and
  // one more arrives at 4.
  EXPECT_EQ(saw->desiredPosition, 1);
  EXPECT_NEAR(BladeX(), -4.0f, kTolerance);
  Frames(19);
  EXPECT_NEAR(BladeX(), 3.6f, kTolerance);
  EXPECT_EQ(saw->desiredPosition, 1);
  Frames(1);
  EXPECT_NEAR(BladeX(), 4.0f, kTolerance) << "2 s after it left marker 0";
  EXPECT_EQ(saw->desiredPosition, 0);
  Frames(20);
  EXPECT_NEAR(BladeX(), -4.0f, kTolerance);
  EXPECT_EQ(saw->desiredPosition, 1);
  EXPECT_NEAR(blade->Position().y, 2.0f, kTolerance) << "straight along the path";
}

TEST_F(SawTest, NeverOvershootsAMarkerWhateverTheFrameLength) {
  blade->SetLocalPosition({3.9f, 2.0f});
  saw->desiredPosition = 1;
  rt.Frame(0.3f);  // 1.2 units of travel, 0.1 of them left
  EXPECT_NEAR(BladeX(), 4.0f, kTolerance);
  EXPECT_EQ(saw->desiredPosition, 0);
}

// From 0.025 units away the first short frame leaves 0.021, still outside 0.02, and the second
// leaves 0.017, which turns the saw.
TEST_F(SawTest, TurnsBackOnlyWithinTwoHundredthsOfTheMarker) {
  blade->SetLocalPosition({4.0f - 0.025f, 2.0f});
  saw->desiredPosition = 1;
  rt.Frame(0.001f);  // 0.004 units: 0.021 left
  EXPECT_EQ(saw->desiredPosition, 1);
  rt.Frame(0.001f);  // 0.017 left
  EXPECT_EQ(saw->desiredPosition, 0);
}

TEST_F(SawTest, GoesOnWhereItsLastAppearanceLeftIt) {
  // One frame for the turn and ten of 0.4 units bring the blade from -4 to 0.
  Frames(11);  // on its way to marker 1, at x = 0
  ASSERT_EQ(saw->desiredPosition, 1);
  set->SetActive(false);
  set->SetActive(true);
  EXPECT_EQ(saw->desiredPosition, 1);
  Frames(1);
  EXPECT_NEAR(BladeX(), 0.4f, kTolerance);
}

TEST_F(SawTest, FollowsMarkersThatMoveWithTheirSet) {
  // The blade is a child too and moves along to 96. One turning frame and 20 of travel then end at
  // 104, which requires the marker's current world position.
  set->SetPosition(Vec3{100.0f, 0.0f});
  Frames(21);
  EXPECT_NEAR(BladeX(), 104.0f, kTolerance);
}

}  // namespace
}  // namespace zorvane
