/*
 * Records a headless run in which a scripted player presses Enter on the death panel, then replays
 * the recording and compares the two run reports. The backend for the first run wraps the headless
 * one and adds that single key press; the replay runs without it, so the revive can only come from
 * the recorded input. Both runs happen in one process and therefore reset the game's globals
 * around themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/App.h"
#include "app/HeadlessBackend.h"
#include "app/MiniJson.h"
#include "app/RunReport.h"
#include "core/RunStatsRecorder.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/services/TempFolder.h"
#include "platform/ui/UiSystem.h"
#include "support/GameGlobals.h"

namespace zorvane {
namespace {

constexpr int kTrack = 2;

// Headless, with a player who presses Enter once on the panel their first
// death brings up, as the window's keyboard does.
class EnterOnFirstDeathBackend final : public Backend {
 public:
  // Services, frame time and renderer are handed straight to the headless backend, so the key
  // press is the one thing this class changes.
  void ProvideServices(PlatformServices& services, LocalServices& local) override {
    headless_.ProvideServices(services, local);
  }
  bool PumpEvents(Runtime& runtime) override {
    const bool open = headless_.PumpEvents(runtime);
    // Waits for both the first death and a UI that is taking navigation, since the panel need not
    // be up on the frame of the death. Once pressed_ is set the second death gets no key, which
    // leaves one revive and two deaths.
    if (!pressed_ && runtime.GetMetrics().Get(RunStatsRecorder::kDeaths).Value() == 1 &&
        runtime.Ui().Navigating()) {
      pressed_ = true;
      // The device is set before the key is queued, so the key arrives as keyboard input. The
      // recording is checked for both entries.
      runtime.GetInput().SetLastDevice(InputDevice::kKeyboard);
      runtime.GetInput().QueueUiKey(UiKey::kConfirm);
    }
    return open;
  }
  float FrameSeconds() override { return headless_.FrameSeconds(); }
  RenderBackend& Renderer() override { return headless_.Renderer(); }

 private:
  HeadlessBackend headless_;
  bool pressed_ = false;
};

class KeyboardReplayTest : public ::testing::Test {
 protected:
  // Each run gets a subfolder of its own, so the replay does not start from the save the recorded
  // run left.
  AppOptions Options(const char* data) {
    AppOptions o;
    o.headless = true;
    o.dataDir = (folder.Path() / data).string();
    o.reportPath = "-";
    return o;
  }
  // Without a backend the app keeps its own choice. The globals are reset before the run and again
  // after it, so neither an earlier test nor a later one shares them.
  testing::JsonValue RunApp(AppOptions options, std::unique_ptr<Backend> backend = nullptr) {
    testing::ResetGameGlobals();
    std::ostringstream out, err;
    App app(std::move(options), out, err);
    if (backend) app.UseBackend(std::move(backend));
    EXPECT_EQ(app.Run(), 0) << err.str();
    testing::ResetGameGlobals();
    auto doc = testing::ParseJson(out.str());
    EXPECT_TRUE(doc) << out.str();
    return doc ? *doc : testing::JsonValue{};
  }

  testing::TempFolder folder;
};

TEST_F(KeyboardReplayTest, EnterOnTheDeathPanelsReviveIsRecordedAndTheReplayRevivesToo) {
  const std::string recording = (folder.Path() / "enter.txt").string();
  AppOptions record = Options("recorded");
  record.scene = kTrack;
  record.seed = 11;
  record.seconds = 60.0;
  record.recordPath = recording;
  const testing::JsonValue recorded = RunApp(record, std::make_unique<EnterOnFirstDeathBackend>());
  // These are asserted first because equal reports would prove little if no revive had taken
  // place.
  ASSERT_EQ(recorded.Find(RunStatsRecorder::kRevives)->number, 1) << "Enter pressed the focused Revive";
  ASSERT_EQ(recorded.Find(RunStatsRecorder::kDeaths)->number, 2);

  std::ifstream file(recording);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(" device keyboard\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" ui confirm\n"), std::string::npos) << text;

  // No scene, seed or length is given here; apart from the shared options, the replay has only the
  // recording to go by.
  AppOptions replay = Options("replayed");
  replay.replayPath = recording;
  const testing::JsonValue replayed = RunApp(replay);
  const auto reserved = ReservedReportFields();
  // The reports are walked by position, so a differing number of fields has to stop the test here.
  ASSERT_EQ(replayed.members.size(), recorded.members.size());
  for (std::size_t i = 0; i < recorded.members.size(); ++i) {
    const auto& [key, value] = recorded.members[i];
    SCOPED_TRACE(key);
    EXPECT_EQ(replayed.members[i].first, key);
    // Reserved fields other than frames and game_seconds need only have the same key in the same
    // place. The game's own fields must match in value too.
    const bool game = key == "frames" || key == "game_seconds" ||
                      std::find(reserved.begin(), reserved.end(), key) == reserved.end();
    if (game) {
      EXPECT_EQ(replayed.members[i].second.number, value.number);
    }
  }
}

}  // namespace
}  // namespace zorvane
