#include "app/App.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MiniJson.h"
#include "platform/services/TempFolder.h"
#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/NullAudioOutput.h"
#include "platform/headless/RecordingLinkOpener.h"
#include "platform/services/AppControl.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane {
namespace {

using testing::JsonValue;
using testing::ParseJson;
using testing::TempFolder;

enum FixtureScene { kQuiet, kAllocating, kQuitter, kFrozen, kDice, kStoreUser, kAppQuitter, kDevices };

// Counts its frames into the "test_frames" metric.
class FrameCounting final : public Component {
 public:
  void OnCreated() override { frames_ = &Rt().GetMetrics().Get("test_frames"); }
  void OnFrame() override { frames_->Add(); }

 private:
  Metric* frames_ = nullptr;
};

class AllocatingEveryFrame final : public Component {
 public:
  void OnFrame() override { block_ = std::make_unique<std::array<char, 64>>(); }

 private:
  std::unique_ptr<std::array<char, 64>> block_;
};

// Leaves after 30 frames, once through the runtime and once through the
// device's app control, as the menu's quit button does.
template <bool kThroughAppControl>
class QuittingAfter30Frames final : public Component {
 public:
  void OnFrame() override {
    if (++frames_ != 30) return;
    if (kThroughAppControl) {
      Rt().Services().app->Quit();
    } else {
      Rt().RequestQuit();
    }
  }

 private:
  int frames_ = 0;
};

// Notes which audio output and link opener the run was given.
class CheckingDevices final : public Component {
 public:
  void OnCreated() override {
    const PlatformServices& s = Rt().Services();
    Rt().GetMetrics().Get("silent_audio").Set(dynamic_cast<NullAudioOutput*>(s.audio) != nullptr);
    Rt().GetMetrics().Get("links_kept_inside").Set(dynamic_cast<RecordingLinkOpener*>(s.links) != nullptr);
    Rt().GetMetrics().Get("has_ads").Set(s.ads != nullptr);
    Rt().GetMetrics().Get("has_notifications").Set(s.notifications != nullptr);
    Rt().GetMetrics().Get("has_game_services").Set(s.gameServices != nullptr);
  }
};

class Freezing final : public Component {
 public:
  void OnFirstFrame() override { Rt().GetTime().SetTimeScale(0.0f); }
};

class RollingDice final : public Component {
 public:
  void OnCreated() override { Rt().GetMetrics().Get("first_draw").Set(Rt().GetRandom().Range(0, 1000000)); }
};

class UsingStore final : public Component {
 public:
  void OnCreated() override {
    if (Rt().Services().store == nullptr) return;
    Rt().Services().store->SetInt("Coins", 5);
    Rt().GetMetrics().Get("coins_read").Set(Rt().Services().store->GetInt("Coins"));
  }
};

template <class Extra>
SceneBuilder Scene() {
  return [](Runtime& rt) {
    SceneObject& o = rt.CreateObject("Fixture");
    o.AddComponent<FrameCounting>();
    o.AddComponent<Extra>();
  };
}

class Nothing final : public Component {};

void RegisterFixtureScenes(SceneManager& scenes) {
  scenes.Register(kQuiet, "Quiet", Scene<Nothing>());
  scenes.Register(kAllocating, "Allocating", Scene<AllocatingEveryFrame>());
  scenes.Register(kQuitter, "Quitter", Scene<QuittingAfter30Frames<false>>());
  scenes.Register(kAppQuitter, "AppQuitter", Scene<QuittingAfter30Frames<true>>());
  scenes.Register(kDevices, "Devices", Scene<CheckingDevices>());
  scenes.Register(kFrozen, "Frozen", Scene<Freezing>());
  scenes.Register(kDice, "Dice", Scene<RollingDice>());
  scenes.Register(kStoreUser, "StoreUser", Scene<UsingStore>());
}

class AppLoop : public ::testing::Test {
 protected:
  AppOptions Headless(double seconds, int scene = kQuiet) {
    AppOptions o;
    o.headless = true;
    o.seconds = seconds;
    o.scene = scene;
    o.dataDir = folder.Path().string();
    o.reportPath = "-";
    return o;
  }

  // Runs and returns the report read back from out.
  JsonValue RunForReport(AppOptions options) {
    App app(std::move(options), out, err, RegisterFixtureScenes);
    exitCode = app.Run();
    EXPECT_EQ(exitCode, 0) << err.str();
    auto doc = ParseJson(out.str());
    EXPECT_TRUE(doc) << out.str();
    return doc ? *doc : JsonValue{};
  }

  static double Number(const JsonValue& doc, std::string_view key) {
    const JsonValue* field = doc.Find(key);
    EXPECT_NE(field, nullptr) << key;
    return field != nullptr ? field->number : std::nan("");
  }

  TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  int exitCode = -1;
};

TEST_F(AppLoop, SimulatedSecondsSetTheFrameCount) {
  struct Case {
    double seconds;
    double frames;
  };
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
  for (std::string_view key : {"frames", "game_seconds", "wall_seconds", "frame_cpu_us_mean", "frame_cpu_us_p99",
                               "heap_allocations_after_warmup", "peak_rss_kb", "scene", "seed"}) {
    const JsonValue* field = report.Find(key);
    ASSERT_NE(field, nullptr) << key;
    EXPECT_EQ(field->kind, JsonValue::Kind::kNumber) << key;
    EXPECT_GE(field->number, 0.0) << key;
  }
  EXPECT_GT(Number(report, "peak_rss_kb"), 0.0);
  EXPECT_GT(Number(report, "wall_seconds"), 0.0);
  EXPECT_LE(Number(report, "frame_cpu_us_mean"), Number(report, "wall_seconds") * 1e6 / 120.0)
      << "frames cannot take longer than the whole loop";
}

TEST_F(AppLoop, TheTimeScaleDoesNotStretchTheRun) {
  const JsonValue report = RunForReport(Headless(2.0, kFrozen));
  EXPECT_EQ(Number(report, "frames"), 120);
  EXPECT_NEAR(Number(report, "game_seconds"), 1.0 / 60.0, 1e-6) << "only the frame before the freeze counts";
}

TEST_F(AppLoop, TheGameAskingToQuitEndsTheLoop) {
  for (int scene : {kQuitter, kAppQuitter}) {
    out.str("");
    AppOptions options = Headless(0.0, scene);
    options.seconds.reset();
    const JsonValue report = RunForReport(options);
    EXPECT_EQ(Number(report, "frames"), 30) << "scene " << scene;
    EXPECT_EQ(Number(report, "scene"), scene);
  }
}

TEST_F(AppLoop, AHeadlessRunMakesNoSoundAndOpensNoBrowser) {
  const JsonValue report = RunForReport(Headless(0.1, kDevices));
  for (std::string_view key : {"silent_audio", "links_kept_inside", "has_ads", "has_notifications",
                               "has_game_services"}) {
    EXPECT_EQ(Number(report, key), 1) << key;
  }
}

TEST_F(AppLoop, AllocationsCountOnlyAfterTheWarmup) {
  struct Case {
    int scene;
    double seconds;
    bool allocates;
  };
  for (const Case& c : std::vector<Case>{{kQuiet, 11.0, false}, {kAllocating, 11.0, true}, {kAllocating, 9.0, false}}) {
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
  out.str("");
  const JsonValue again = RunForReport(options);
  out.str("");
  options.seed = 78;
  const JsonValue other = RunForReport(options);
  EXPECT_EQ(Number(first, "seed"), 77);
  EXPECT_EQ(Number(first, "first_draw"), Number(again, "first_draw"));
  EXPECT_NE(Number(first, "first_draw"), Number(other, "first_draw"));
}

TEST_F(AppLoop, WithoutASeedEachLaunchDrawsAFreshOne) {
  const JsonValue first = RunForReport(Headless(0.1, kDice));
  out.str("");
  const JsonValue second = RunForReport(Headless(0.1, kDice));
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
  EXPECT_TRUE(out.str().empty());
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto report = ParseJson(text);
  ASSERT_TRUE(report) << text;
  EXPECT_EQ(Number(*report, "frames"), 60);
}

TEST_F(AppLoop, AReportThatCannotBeWrittenFailsBeforeTheRun) {
  AppOptions options = Headless(1.0);
  options.reportPath = (folder.Path() / "no such folder" / "run.json").string();
  App app(options, out, err, RegisterFixtureScenes);
  EXPECT_EQ(app.Run(), 1);
  EXPECT_NE(err.str().find("--report"), std::string::npos) << err.str();
  EXPECT_EQ(app.Summary().frames, 0u);
}

TEST_F(AppLoop, AMissingSceneIsAUsageError) {
  App app(Headless(1.0, 42), out, err, RegisterFixtureScenes);
  EXPECT_EQ(app.Run(), kUsageExitCode);
  EXPECT_NE(err.str().find("--scene"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line";
  EXPECT_TRUE(out.str().empty());
}

TEST_F(AppLoop, WithoutTheWindowItSaysSoAndRunsHeadless) {
  AppOptions options = Headless(1.0);
  options.headless = false;
  const JsonValue report = RunForReport(options);
  EXPECT_EQ(Number(report, "frames"), 60);
  EXPECT_NE(err.str().find("window"), std::string::npos) << err.str();
}

// A backend double that records what the loop asked of it.
class RecordingBackend final : public Backend {
 public:
  RecordingBackend(std::vector<std::string>& log, int framesBeforeClosing, float frameSeconds)
      : log_(log), framesLeft_(framesBeforeClosing), frameSeconds_(frameSeconds) {}

  void ProvideServices(PlatformServices& services, LocalServices&) override {
    log_.push_back(services.store != nullptr ? "services with store" : "services");
  }
  void Start(Runtime& runtime) override {
    log_.push_back("start in scene " + std::to_string(runtime.Scenes().ActiveScene()));
  }
  bool PumpEvents(Runtime&) override {
    log_.push_back("pump");
    return framesLeft_-- > 0;
  }
  float FrameSeconds() override { return frameSeconds_; }
  void Present(Runtime& runtime) override {
    log_.push_back("present " + std::to_string(runtime.GetTime().FrameCount()));
  }

 private:
  std::vector<std::string>& log_;
  int framesLeft_;
  float frameSeconds_;
};

TEST_F(AppLoop, TheBackendFramesTheLoopUntilItCloses) {
  std::vector<std::string> log;
  AppOptions options = Headless(0.0);
  options.seconds.reset();
  App app(options, out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 2, 0.05f));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(log, (std::vector<std::string>{"services with store", "start in scene 0", "pump", "present 1", "pump",
                                           "present 2", "pump"}));
  EXPECT_NEAR(app.Summary().gameSeconds, 0.1, 1e-6);
}

TEST_F(AppLoop, SecondsCountTheBackendsFrameLengths) {
  std::vector<std::string> log;
  App app(Headless(3.0), out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 1000, 0.05f));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(app.Summary().frames, 60u);
}

}  // namespace
}  // namespace zorvane
