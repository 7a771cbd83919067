/*
 * Drives the app loop headless, at 60 simulated frames a second, and checks how long it runs, what
 * it reports and how it fails. Tests that need only the report use RunForReport, which also
 * insists on exit code 0. Those that set a process start, write the report to a file or expect an
 * error build the App themselves and read its summary, streams or file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppFixture.h"

namespace zorvane {
namespace {

using namespace zorvane::testing;

class AppLoop : public AppRunTest {};

TEST_F(AppLoop, SimulatedSecondsSetTheFrameCount) {
  struct Case {
    double seconds;
    double frames;
  };
  // Frames are seconds times 60. Zero seconds runs no frame at all, and a third of a second, which
  // has no exact binary form, must still give 20 and not 19 or 21.
  for (const Case& c : std::vector<Case>{{0.0, 0}, {0.5, 30}, {1.0, 60}, {3.0, 180}, {1.0 / 3.0, 20}}) {
    out.str("");
    const JsonValue report = RunForReport(Headless(c.seconds));
    EXPECT_EQ(Number(report, "frames"), c.frames) << c.seconds;
    EXPECT_EQ(Number(report, "test_frames"), c.frames) << "the scene saw every frame";
    EXPECT_NEAR(Number(report, "game_seconds"), c.frames / 60.0, 1e-4) << c.seconds;
  }
}

TEST_F(AppLoop, TheReportHasEveryFieldOnStandardOutput) {
  const JsonValue report = RunForReport(Headless(2.0));
  for (std::string_view key :
       {"frames", "game_seconds", "wall_seconds", "frame_cpu_us_mean", "frame_cpu_us_p99",
        "frame_interval_us_median", "frame_interval_us_p99", "first_frame_ms", "cpu_cores_per_second",
        "heap_allocations_after_warmup", "peak_rss_kb", "scene", "seed"}) {
    const JsonValue* field = report.Find(key);
    // ASSERT, because the field is dereferenced next.
    ASSERT_NE(field, nullptr) << key;
    EXPECT_EQ(field->kind, JsonValue::Kind::kNumber) << key;
    EXPECT_GE(field->number, 0.0) << key;
  }
  const JsonValue* renderer = report.Find("renderer");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->text, "headless") << "no window drew the frames";
  EXPECT_GT(Number(report, "peak_rss_kb"), 0.0);
  EXPECT_GT(Number(report, "wall_seconds"), 0.0);
  // Two seconds are 120 frames, so the mean can be at most a 120th of the loop's wall time.
  EXPECT_LE(Number(report, "frame_cpu_us_mean"), Number(report, "wall_seconds") * 1e6 / 120.0)
      << "frames cannot take longer than the whole loop";
}

TEST_F(AppLoop, TheFirstFrameCountsFromTheProcessStartAndTheIntervalsFitInTheLoop) {
  // Pretends the process started 3 s before the run. The first frame must then read at least 3000
  // ms and at most 3000 ms plus the length of the run, which shows it counts from the given start.
  constexpr double kStartedSecondsAgo = 3.0;
  App app(Headless(2.0), out, err, RegisterFixtureScenes);
  const auto before = std::chrono::steady_clock::now();
  app.SetProcessStart(before - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(kStartedSecondsAgo)));
  ASSERT_EQ(app.Run(), 0) << err.str();
  const double runMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  const RunSummary& summary = app.Summary();
  EXPECT_GE(summary.firstFrameMs, kStartedSecondsAgo * 1e3);
  EXPECT_LE(summary.firstFrameMs, kStartedSecondsAgo * 1e3 + runMs);
  EXPECT_GT(summary.frameIntervalUsMedian, 0.0);
  EXPECT_GE(summary.frameIntervalUsP99, summary.frameIntervalUsMedian);
  // 120 frames have 119 intervals between them. At least half are no shorter than the median, so
  // 59.5 medians must fit into the wall time; a median of 100 us needs a loop of at least 5950 us.
  EXPECT_LE(summary.frameIntervalUsMedian * static_cast<double>(summary.frames - 1) / 2.0,
            summary.wallSeconds * 1e6)
      << "at least half the intervals are the median or longer, and all lie in the loop";
  EXPECT_GE(summary.cpuCoresPerSecond, 0.0);
  EXPECT_LE(summary.cpuCoresPerSecond, std::thread::hardware_concurrency() + 0.5);
}

TEST_F(AppLoop, TheTimeScaleDoesNotStretchTheRun) {
  const JsonValue report = RunForReport(Headless(2.0, kFrozen));
  // The length counts unscaled frame time. If it counted game time, a frozen scene would never
  // reach its 2 seconds.
  EXPECT_EQ(Number(report, "frames"), 120);
  EXPECT_NEAR(Number(report, "game_seconds"), 1.0 / 60.0, 1e-6) << "only the frame before the freeze counts";
}

TEST_F(AppLoop, TheGameAskingToQuitEndsTheLoop) {
  for (int scene : {kQuitter, kAppQuitter}) {
    out.str("");
    AppOptions options = Headless(0.0, scene);
    // With no limit set, only the scene's own request can end the loop. The frame that asks is
    // still counted, hence 30.
    options.seconds.reset();
    const JsonValue report = RunForReport(options);
    EXPECT_EQ(Number(report, "frames"), 30) << "scene " << scene;
    EXPECT_EQ(Number(report, "scene"), scene);
  }
}

TEST_F(AppLoop, AllocationsCountOnlyAfterTheWarmup) {
  struct Case {
    int scene;
    double seconds;
    bool allocates;
  };
  for (const Case& c :
       std::vector<Case>{{kQuiet, 11.0, false}, {kAllocating, 11.0, true}, {kAllocating, 9.0, false}}) {
    out.str("");
    const JsonValue report = RunForReport(Headless(c.seconds, c.scene));
    const double counted = Number(report, "heap_allocations_after_warmup");
    if (c.allocates) {
      EXPECT_GE(counted, 60.0) << "one a frame for the last simulated second";
    } else {
      EXPECT_EQ(counted, 0.0) << "scene " << c.scene << ", " << c.seconds << " s";
    }
  }
}

TEST_F(AppLoop, TheSeedReplaysTheRandomDraws) {
  AppOptions options = Headless(0.1, kDice);
  options.seed = 77;
  const JsonValue first = RunForReport(options);
  // Without this, out would hold two reports in a row and fail to parse as one.
  out.str("");
  const JsonValue again = RunForReport(options);
  out.str("");
  options.seed = 78;
  const JsonValue other = RunForReport(options);
  EXPECT_EQ(Number(first, "seed"), 77);
  EXPECT_EQ(Number(first, "first_draw"), Number(again, "first_draw"));
  // Both seeds are fixed, so this outcome does not vary between runs.
  EXPECT_NE(Number(first, "first_draw"), Number(other, "first_draw"));
}

TEST_F(AppLoop, WithoutASeedEachLaunchDrawsAFreshOne) {
  const JsonValue first = RunForReport(Headless(0.1, kDice));
  out.str("");
  const JsonValue second = RunForReport(Headless(0.1, kDice));
  // Compares the digits as written, because large integers above 2^53 can round to the same
  // double.
  EXPECT_NE(first.Find("seed")->numberText, second.Find("seed")->numberText);
}

TEST_F(AppLoop, TheStoreReachesTheComponents) {
  const JsonValue report = RunForReport(Headless(0.1, kStoreUser));
  EXPECT_EQ(Number(report, "coins_read"), 5);
}

TEST_F(AppLoop, TheReportCanGoToAFile) {
  AppOptions options = Headless(1.0);
  const std::filesystem::path file = folder.Path() / "run.json";
  options.reportPath = file.string();
  App app(options, out, err, RegisterFixtureScenes);
  ASSERT_EQ(app.Run(), 0) << err.str();
  // The report goes to one place only: with a file given, nothing reaches standard output.
  EXPECT_TRUE(out.str().empty());
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto report = ParseJson(text);
  ASSERT_TRUE(report) << text;
  EXPECT_EQ(Number(*report, "frames"), 60);
}

TEST_F(AppLoop, AReportThatCannotBeWrittenFailsBeforeTheRun) {
  AppOptions options = Headless(1.0);
  // The parent folder does not exist and is not created for the report, so the file cannot be
  // opened.
  options.reportPath = (folder.Path() / "no such folder" / "run.json").string();
  App app(options, out, err, RegisterFixtureScenes);
  EXPECT_EQ(app.Run(), 1);
  EXPECT_NE(err.str().find("--report"), std::string::npos) << err.str();
  // The report file is opened before the loop starts, so an unusable path costs no run.
  EXPECT_EQ(app.Summary().frames, 0u);
}

TEST_F(AppLoop, AMissingSceneIsAUsageError) {
  App app(Headless(1.0, 42), out, err, RegisterFixtureScenes);
  EXPECT_EQ(app.Run(), kUsageExitCode);
  EXPECT_NE(err.str().find("--scene"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line";
  // The options ask for a report on out, so an empty out shows that the launch stopped before
  // writing one.
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace zorvane
