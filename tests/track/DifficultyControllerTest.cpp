/*
 * Runs a DifficultyController in a headless runtime, a quarter second at a time, and checks when
 * it raises EventBroker::shapeCount and what it announces. A ShapeTally in the same scene records
 * the game times of changeShape and the messages shown, and the tests compare both with
 * hand-counted times. shapeCount and the broker's events are static, so they outlive each test,
 * and SetUp has to put a known value there before the controller is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "track/DifficultyController.h"
#include "track/TrackTestSupport.h"

namespace zorvane {
namespace {

using testing::ShapeTally;

// A quarter second is exact in binary, so counted time lands on 30.0
// exactly and the first frame past it is 30.25.
constexpr float kFrame = 0.25f;

class DifficultyControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Anything but 1 serves here: the first test can then tell a reset to 1 on enabling from a
    // value that was 1 already.
    EventBroker::shapeCount = 4;  // left over from an earlier track
    rt.BeginBuild();
    tally = &rt.CreateObject("Tally").AddComponent<ShapeTally>();
    controller = &rt.CreateObject("DifficultyController").AddComponent<DifficultyController>();
    rt.EndBuild();
  }

  void Seconds(float seconds) {
    // Rounded to whole frames: 30 s is 120 frames and 1.25 s is 5.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) rt.Frame(kFrame);
  }
  // Game times of the unlocks, without the first-frame changeShape.
  std::vector<double> Unlocks() const {
    // Needs at least one frame run beforehand; with no changeShape recorded, begin() + 1 would lie
    // past the end.
    return {tally->changeShapeAt.begin() + 1, tally->changeShapeAt.end()};
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  ShapeTally* tally = nullptr;
  DifficultyController* controller = nullptr;
};

TEST_F(DifficultyControllerTest, EnablingStartsFromTheFirstTwoShapesAndTheFirstFrameSaysSo) {
  EXPECT_EQ(EventBroker::shapeCount, 1);
  EXPECT_TRUE(tally->changeShapeAt.empty());
  rt.Frame(kFrame);
  EXPECT_EQ(tally->changeShapeAt.size(), 1u);
  EXPECT_TRUE(tally->messages.empty());
}

TEST_F(DifficultyControllerTest, AShapeIsUnlockedOnTheFirstFramePastEachThirtyCountedSeconds) {
  Seconds(30.0f);
  EXPECT_EQ(EventBroker::shapeCount, 1) << "not past 30 yet";
  Seconds(kFrame);
  EXPECT_EQ(EventBroker::shapeCount, 2);

  // Runs on to 330.25 s, long after the fourth unlock at 121, so a fifth would show in the times,
  // the count and the messages.
  Seconds(300.0f);
  // The timer restarts at 0 after each unlock, so each wait is 30 s and a frame.
  EXPECT_EQ(Unlocks(), (std::vector<double>{30.25, 60.5, 90.75, 121.0}));
  EXPECT_EQ(EventBroker::shapeCount, 5) << "never past the sixth shape";
  ASSERT_EQ(tally->messages.size(), 4u);
  for (const auto& message : tally->messages) {
    EXPECT_EQ(message.text, "Shape Unlocked!!!");
    EXPECT_EQ(message.wait, 2.0f);
    EXPECT_EQ(message.size, 45);
    EXPECT_EQ(message.colorNumber, 1);
    EXPECT_FALSE(message.background);
  }
}

TEST_F(DifficultyControllerTest, TimeBetweenDeathAndReviveIsNotCounted) {
  Seconds(20.0f);
  EventBroker::CallAskingToRevive();
  Seconds(15.0f);
  EXPECT_EQ(EventBroker::shapeCount, 1);
  EventBroker::CallRevive();
  Seconds(10.0f);
  EXPECT_EQ(EventBroker::shapeCount, 1) << "20 + 10 counted seconds are not past 30";
  Seconds(kFrame);
  EXPECT_EQ(EventBroker::shapeCount, 2);
  // Game time is 20 + 15 + 10 + 0.25 = 45.25, of which 30.25 is counted.
  EXPECT_EQ(Unlocks(), (std::vector<double>{45.25}));
}

TEST_F(DifficultyControllerTest, APausedGameCountsNothing) {
  Seconds(29.0f);
  rt.GetTime().SetTimeScale(0.0f);
  Seconds(60.0f);
  EXPECT_EQ(EventBroker::shapeCount, 1);
  rt.GetTime().SetTimeScale(1.0f);
  // 29 + 1.25 = 30.25 counted seconds, the first frame past 30.
  Seconds(1.25f);
  EXPECT_EQ(EventBroker::shapeCount, 2);
}

TEST_F(DifficultyControllerTest, ALeftControllerHearsNoMoreRunEvents) {
  rt.Destroy(controller->Object());
  rt.Frame(kFrame);
  // Empty() speaks for the whole event, so this holds only while nothing else in the scene
  // subscribes to it.
  EXPECT_TRUE(EventBroker::askingToRevive.Empty());
  EXPECT_TRUE(EventBroker::revive.Empty());
  EventBroker::CallAskingToRevive();
  EventBroker::CallRevive();
}

}  // namespace
}  // namespace zorvane
