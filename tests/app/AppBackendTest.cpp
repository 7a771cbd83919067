/*
 * Runs the app and checks what its loop asks of a backend, when it stops and how it reports
 * failure. A RecordingBackend and the renderer inside it append to one shared log, so the order of
 * calls across both can be compared as a single list. A test configures its double, hands it over
 * with UseBackend before Run, then looks at the log, the exit code, the error text and the
 * summary. The log belongs to the test and is declared before the app, because the doubles keep a
 * reference to it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Backend.h"
#include "platform/render/RenderBackend.h"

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

TEST_F(AppBackend, WithoutADisplayAndWithoutHeadlessItSaysHowToRunHeadlessAndFails) {
  AppOptions options = Headless(1.0);
  options.headless = false;
  App app(options, out, err, RegisterFixtureScenes);
  EXPECT_EQ(app.Run(), 1);
  const std::string said = err.str();
  EXPECT_NE(said.find("no display could be opened"), std::string::npos) << said;
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
  // The first newline is also the last character, so there is one line. An empty text would pass
  // as well, both sides being npos, but the checks above rule that out.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  EXPECT_EQ(app.Summary().frames, 0u) << "no frame ran unseen";
}

// A renderer double: notes each call with the frame it belongs to, and
// writes screenshots only while told to.
class RecordingRenderer final : public RenderBackend {
 public:
  explicit RecordingRenderer(std::vector<std::string>& log) : log_(log) {}

  void BeginFrame() override { log_.push_back("begin"); }
  void Draw(Runtime& runtime) override {
    // The frame number lets Shots tell which frame a screenshot followed; the first frame drawn is
    // 1.
    log_.push_back("draw " + std::to_string(runtime.GetTime().FrameCount()));
  }
  void EndFrame() override { log_.push_back("end"); }
  bool Screenshot(const std::string& path) override {
    // Logged before the outcome is known, so failed attempts appear too. No file is written in
    // either case.
    log_.push_back("shot " + path);
    return screenshotsWork;
  }

  bool screenshotsWork = true;

 private:
  std::vector<std::string>& log_;
};

// A backend double that records what the loop asked of it.
class RecordingBackend final : public Backend {
 public:
  RecordingBackend(std::vector<std::string>& log, int framesBeforeClosing, float frameSeconds)
      : renderer(log), log_(log), framesLeft_(framesBeforeClosing), frameSeconds_(frameSeconds) {}

  void ProvideServices(PlatformServices& services, LocalServices&) override {
    // Records whether the store was already there when the backend was asked for its services.
    log_.push_back(services.store != nullptr ? "services with store" : "services");
  }
  void Start(Runtime& runtime) override {
    log_.push_back("start in scene " + std::to_string(runtime.Scenes().ActiveScene()));
    if (failsAtStart) failure = "no GL";
  }
  // Returns true once for each frame left, then false. With 2 frames the pumps say true, true,
  // false, so the log ends in a pump with no frame after it. A failure stops the loop by the same
  // false; only Failure() tells the two apart.
  bool PumpEvents(Runtime&) override {
    log_.push_back("pump");
    if (framesLeft_ == failsWithFramesLeft) failure = "the art failed";
    return failure.empty() && framesLeft_-- > 0;
  }
  float FrameSeconds() override { return frameSeconds_; }
  RenderBackend& Renderer() override { return renderer; }
  std::string Failure() const override { return failure; }
  std::optional<std::chrono::steady_clock::time_point> FirstPictureShown() const override {
    return firstPicture;
  }

  // Public so that a test can switch screenshotsWork off before handing the backend over.
  RecordingRenderer renderer;
  bool failsAtStart = false;
  // The value of framesLeft_ at which a pump fails. The countdown reaches -1 only after a pump has
  // returned false, so the default does not fail a loop that stops there.
  int failsWithFramesLeft = -1;
  // Empty means no failure; any text makes PumpEvents return false.
  std::string failure;
  std::optional<std::chrono::steady_clock::time_point> firstPicture;

 private:
  std::vector<std::string>& log_;
  int framesLeft_;
  float frameSeconds_;
};

TEST_F(AppBackend, TheBackendFramesTheLoopUntilItCloses) {
  std::vector<std::string> log;
  AppOptions options = Headless(0.0);
  // With no time limit, only the backend's closing can end this run.
  options.seconds.reset();
  App app(options, out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 2, 0.05f));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(log, (std::vector<std::string>{"services with store", "start in scene 0", "pump", "begin",
                                           "draw 1", "end", "pump", "begin", "draw 2", "end", "pump"}));
  // Two frames of 0.05 s each.
  EXPECT_NEAR(app.Summary().gameSeconds, 0.1, 1e-6);
}

TEST_F(AppBackend, ABackendThatCannotDrawEndsTheLaunchWithOneLineSayingWhy) {
  struct Case {
    bool atStart;
    int failsWithFramesLeft;
    const char* said;
    std::uint64_t frames;
  };
  // In the second case the backend has 5 frames: the pumps at 5 and 4 let a frame through and the
  // one at 3 fails, which leaves 2 frames run. A failure in Start leaves none.
  for (const Case& c : std::vector<Case>{{true, -1, "(no GL)", 0}, {false, 3, "(the art failed)", 2}}) {
    std::vector<std::string> log;
    // The stream is shared by both cases, and the whole text is compared below.
    err.str("");
    App app(Headless(10.0), out, err, RegisterFixtureScenes);
    auto backend = std::make_unique<RecordingBackend>(log, 5, 0.05f);
    backend->failsAtStart = c.atStart;
    backend->failsWithFramesLeft = c.failsWithFramesLeft;
    app.UseBackend(std::move(backend));
    EXPECT_EQ(app.Run(), 1) << c.said;
    EXPECT_EQ(err.str(), std::string("zorvane: the window cannot draw ") + c.said + "\n");
    EXPECT_EQ(app.Summary().frames, c.frames) << c.said;
  }
}

TEST_F(AppBackend, TheFirstFrameIsTimedToTheFirstPictureTheBackendShowedBeforeIt) {
  std::vector<std::string> log;
  AppOptions options = Headless(0.1);
  App app(options, out, err, RegisterFixtureScenes);
  // The process start is put a second into the past and the first picture 40 ms after it. Timing
  // the loop's own first frame would give 1000 ms or more, so 40 can only come from the backend's
  // picture.
  const auto start = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  app.SetProcessStart(start);
  auto backend = std::make_unique<RecordingBackend>(log, 1000, 0.05f);
  backend->firstPicture = start + std::chrono::milliseconds(40);
  app.UseBackend(std::move(backend));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_NEAR(app.Summary().firstFrameMs, 40.0, 1e-6);
}

TEST_F(AppBackend, SecondsCountTheBackendsFrameLengths) {
  std::vector<std::string> log;
  App app(Headless(3.0), out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 1000, 0.05f));
  ASSERT_EQ(app.Run(), 0) << err.str();
  // 3 s in steps of 0.05 s make 60 frames, far short of the 1000 the backend would allow.
  EXPECT_EQ(app.Summary().frames, 60u);
}

// The frame each screenshot was taken after, in the order taken.
std::vector<std::string> Shots(const std::vector<std::string>& log) {
  std::vector<std::string> shots;
  std::string lastDraw;
  for (const std::string& entry : log) {
    // rfind with position 0 tests for a prefix. Both prefixes are five characters long, hence
    // substr(5) in each branch.
    if (entry.rfind("draw ", 0) == 0) lastDraw = entry.substr(5);
    if (entry.rfind("shot ", 0) == 0) shots.push_back(entry.substr(5) + " after " + lastDraw);
  }
  return shots;
}

TEST_F(AppBackend, ScreenshotsAreTakenOnceTheirTimeHasCome) {
  std::vector<std::string> log;
  AppOptions options = Headless(1.0);
  // Listed out of order, with two due at the same time. At 60 frames a second 0.5 s is frame 30
  // and 0.75 s is frame 45; time 0 still waits for the first drawn frame. Equal times keep the
  // order given.
  options.screenshots = {{"late.png", 0.75}, {"first.png", 0.0}, {"half.png", 0.5}, {"half-too.png", 0.5}};
  App app(options, out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 1000, 1.0f / 60));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(Shots(log), (std::vector<std::string>{"first.png after 1", "half.png after 30",
                                                  "half-too.png after 30", "late.png after 45"}));
}

TEST_F(AppBackend, AScreenshotNotWrittenFailsTheLaunch) {
  struct Case {
    double at;
    bool rendererWrites;
    const char* why;
  };
  // The first picture falls due but the renderer refuses it; the second is due at 5 s in a run of
  // 1 s. Both fail the launch only at the end, after all 60 frames.
  for (const Case& c : std::vector<Case>{{0.5, false, "no picture"}, {5.0, true, "before it was due"}}) {
    std::vector<std::string> log;
    err.str("");
    AppOptions options = Headless(1.0);
    options.screenshots = {{"shot.png", c.at}};
    auto backend = std::make_unique<RecordingBackend>(log, 1000, 1.0f / 60);
    backend->renderer.screenshotsWork = c.rendererWrites;
    App app(options, out, err, RegisterFixtureScenes);
    app.UseBackend(std::move(backend));
    EXPECT_EQ(app.Run(), 1) << c.why;
    EXPECT_NE(err.str().find("shot.png"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
    EXPECT_EQ(app.Summary().frames, 60u) << "the run itself goes on";
  }
}

TEST_F(AppBackend, AHeadlessRunWithoutSecondsStopsAfterItsLastScreenshot) {
  std::vector<std::string> log;
  AppOptions options = Headless(0.0);
  options.seconds.reset();
  // The later time decides the end, not the last entry: 0.25 s is frame 15, 0.5 s is frame 30, and
  // the run stops there with most of the backend's frames unused.
  options.screenshots = {{"a.png", 0.5}, {"b.png", 0.25}};
  App app(options, out, err, RegisterFixtureScenes);
  app.UseBackend(std::make_unique<RecordingBackend>(log, 100000, 1.0f / 60));
  ASSERT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(Shots(log), (std::vector<std::string>{"b.png after 15", "a.png after 30"}));
  EXPECT_EQ(app.Summary().frames, 30u);
}

TEST_F(AppBackend, AHeadlessRunDrawsItsScreenshotsOffscreen) {
  AppOptions options = Headless(1.0);
  options.screenshots = {{(folder.Path() / "shot.png").string(), 0.5}};
  App app(options, out, err, RegisterFixtureScenes);
  EXPECT_EQ(app.Run(), 0) << err.str();
  // file_size throws when the file is missing, so this fails for an absent picture as well as an
  // empty one.
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "shot.png"), 0u);
}

}  // namespace
}  // namespace zorvane
