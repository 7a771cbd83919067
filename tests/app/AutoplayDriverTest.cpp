// The autoplay driver on the game's real scenes: it follows the scene flow
// by pressing the controls a person would press, and a launch with
// --autoplay plays and reports a run.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string_view>

#include "app/App.h"
#include "app/AutoplayDriver.h"
#include "app/MiniJson.h"
#include "core/EventBroker.h"
#include "core/RunStatsRecorder.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/services/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSplash = 0;
constexpr int kTrack = 2;

class AutoplayDriverTest : public ::testing::Test {
 protected:
  std::int64_t Metric(std::string_view name) const {
    const zorvane::Metric* metric = rt.GetMetrics().Find(name);
    return metric != nullptr ? metric->Value() : -1;
  }

  // Drives frames until `done` or `seconds` have passed; true if done.
  bool DriveUntil(AutoplayDriver& driver, float seconds, const std::function<bool()>& done) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      if (done()) return true;
      driver.BeforeFrame(kFrame);
      rt.Frame(kFrame);
    }
    return done();
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
};

// A death as a hazard makes one: the run controller hears askingToRevive
// and the figure goes back to the pool.
void KillTheFigure(Runtime& rt) {
  EventBroker::CallAskingToRevive();
  Pool::instance->ReturnPooledObjectToQueue(PoolId::kPlayer, rt.FindWithTag("Player"));
}

TEST_F(AutoplayDriverTest, PressesRestartAtTheEndPanelAndTheTutorialsControlsSoANewRunStarts) {
  RegisterGameScenes(rt.Scenes());
  AutoplayDriver driver(rt);
  rt.Scenes().LoadNow(kTrack);
  ASSERT_TRUE(DriveUntil(driver, 5.0f, [&] { return Metric(RunStatsRecorder::kRunsStarted) == 1; }));
  EXPECT_EQ(driver.ControlPresses(), 0u) << "the count-in needs no press";

  KillTheFigure(rt);
  // The end panel after 2 s, restart, the curtain, the tutorial's four
  // pages, the new track and its count-in.
  ASSERT_TRUE(DriveUntil(driver, 15.0f, [&] { return Metric(RunStatsRecorder::kRunsStarted) == 2; }))
      << driver.ControlPresses() << " controls pressed";
  EXPECT_EQ(Metric(RunStatsRecorder::kDeaths), 1);
  EXPECT_EQ(driver.ControlPresses(), 5u) << "restart, next, next, next, play";
  EXPECT_FALSE(services.Store().HasKey(SaveKeys::kCantShowTutorial2)) << "never the never-show-again control";
  EXPECT_EQ(rt.Scenes().ActiveScene(), kTrack);
}

TEST_F(AutoplayDriverTest, GoesFromTheSplashThroughTheMenuAndTheTutorialToARun) {
  RegisterGameScenes(rt.Scenes());
  AutoplayDriver driver(rt);
  rt.Scenes().LoadNow(kSplash);
  ASSERT_TRUE(DriveUntil(driver, 20.0f, [&] { return Metric(RunStatsRecorder::kRunsStarted) == 1; }));
  EXPECT_EQ(rt.Scenes().ActiveScene(), kTrack);
  EXPECT_EQ(driver.ControlPresses(), 5u) << "play, next, next, next, play";
}

TEST_F(AutoplayDriverTest, PressesNothingThatIsCovered) {
  RegisterGameScenes(rt.Scenes());
  AutoplayDriver driver(rt);
  rt.Scenes().LoadNow(kTrack);
  ASSERT_TRUE(DriveUntil(driver, 5.0f, [&] { return Metric(RunStatsRecorder::kRunsStarted) == 1; }));
  KillTheFigure(rt);
  // Whatever lies on top of the end panel (here a full-screen cover of the
  // highest order) takes the press a person would make, so none is made.
  SceneObject& cover = rt.CreateObject("Cover");
  cover.AddComponent<Canvas>().sortingOrder = 5000;
  cover.AddComponent<Image>().blocksInput = true;
  EXPECT_FALSE(DriveUntil(driver, 4.0f, [&] { return driver.ControlPresses() > 0; }));
  cover.SetActive(false);
  EXPECT_TRUE(DriveUntil(driver, 1.0f, [&] { return driver.ControlPresses() > 0; }));
}

class AutoplayLaunchTest : public ::testing::Test {
 protected:
  testing::JsonValue Launch(bool autoplay, double seconds) {
    AppOptions options;
    options.headless = true;
    options.autoplay = autoplay;
    options.scene = kTrack;
    options.seconds = seconds;
    options.seed = 3;
    options.dataDir = folder.Path().string();
    options.reportPath = "-";
    std::ostringstream out;
    std::ostringstream err;
    App app(options, out, err);
    EXPECT_EQ(app.Run(), 0) << err.str();
    auto report = testing::ParseJson(out.str());
    EXPECT_TRUE(report) << out.str();
    return report ? *report : testing::JsonValue{};
  }

  static double Number(const testing::JsonValue& report, std::string_view key) {
    const testing::JsonValue* field = report.Find(key);
    EXPECT_NE(field, nullptr) << key;
    return field != nullptr ? field->number : -1.0;
  }

  testing::TempFolder folder;
};

TEST_F(AutoplayLaunchTest, AHeadlessAutoplayRunGoesTheDistanceOffTheHeap) {
  const testing::JsonValue report = Launch(true, 40.0);
  EXPECT_EQ(Number(report, "runs_started"), 1);
  EXPECT_EQ(Number(report, "deaths"), 0);
  // 3 s of count-in, then a metre a second.
  EXPECT_GE(Number(report, "best_distance_m"), 30);
  EXPECT_GE(Number(report, "gates_passed"), 3);
  EXPECT_EQ(Number(report, "pool_copies_4"), 1) << "one figure";
  EXPECT_GE(Number(report, "pool_copies_5"), 1);
  EXPECT_EQ(Number(report, "heap_allocations_after_warmup"), 0) << "neither the game nor the driver";
}

TEST_F(AutoplayLaunchTest, EveryLaunchReportsTheGameFieldsFromTheFirstFrame) {
  // Still in the count-in: nothing has happened yet, but the fields are
  // there for a script to read.
  const testing::JsonValue report = Launch(false, 2.0);
  for (std::string_view zero : {"runs_started", "deaths", "best_distance_m", "gates_passed"})
    EXPECT_EQ(Number(report, zero), 0) << zero;
  EXPECT_EQ(Number(report, "pool_copies_4"), 1) << "the pool made its copies on its first frame";
  EXPECT_EQ(Number(report, "pool_copies_21"), 8);
}

}  // namespace
}  // namespace zorvane
