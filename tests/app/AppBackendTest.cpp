#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Backend.h"

namespace zorvane {
namespace {

using namespace zorvane::testing;

class AppBackend : public AppRunTest {};

TEST_F(AppBackend, AHeadlessRunMakesNoSoundAndOpensNoBrowser) {
  const JsonValue report = RunForReport(Headless(0.1, kDevices));
  for (std::string_view key :
       {"silent_audio", "links_kept_inside", "has_ads", "has_notifications", "has_game_services"}) {
    EXPECT_EQ(Number(report, key), 1) << key;
  }
}

TEST_F(AppBackend, WithoutTheWindowItSaysSoAndRunsHeadless) {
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

TEST_F(AppBackend, TheBackendFramesTheLoopUntilItCloses) {
  std::vector<std::string> log;
  AppOptions options = Headless(0.0);
  options.seconds.reset();
  App app(options, out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 2, 0.05f));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(log, (std::vector<std::string>{"services with store", "start in scene 0", "pump", "present 1",
                                           "pump", "present 2", "pump"}));
  EXPECT_NEAR(app.Summary().gameSeconds, 0.1, 1e-6);
}

TEST_F(AppBackend, SecondsCountTheBackendsFrameLengths) {
  std::vector<std::string> log;
  App app(Headless(3.0), out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 1000, 0.05f));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(app.Summary().frames, 60u);
}

}  // namespace
}  // namespace zorvane
