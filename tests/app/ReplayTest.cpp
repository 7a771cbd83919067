/*
 * Records runs, replays them and compares the reports, and plays hand-written files whose outcome
 * is known. Most tests go through RunApp, which resets the game's globals, runs an App headless
 * and parses the JSON report it prints; two go through Launch to check exit codes and messages,
 * and one drives a Runtime and ReplayPlayer directly. Recording and replaying use separate data
 * folders, so that a replay cannot match by reading what the recorded run saved. Small backends
 * wrap the headless one to add uneven frames or a key press to the recorded side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/App.h"
#include "app/HeadlessBackend.h"
#include "app/Launcher.h"
#include "app/MiniJson.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayer.h"
#include "app/RunReport.h"
#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "core/RunStatsRecorder.h"
#include "game/SaveKeys.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalAdService.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/ui/UiSystem.h"
#include "scenes/TrackScene.h"
#include "scenes/menu/ShopPanel.h"
#include "support/GameGlobals.h"

namespace zorvane {
namespace {

using testing::JsonValue;

constexpr int kTrack = 2;

// Headless, but with a window's uneven frames: 1/45, 1/60 and 1/90 s in turn.
class UnevenBackend final : public Backend {
 public:
  void ProvideServices(PlatformServices& services, LocalServices& local) override {
    headless_.ProvideServices(services, local);
  }
  bool PumpEvents(Runtime& runtime) override { return headless_.PumpEvents(runtime); }
  // The replay side runs without this backend, so its frame lengths have to come from the
  // recording. Three frames last 4/180 + 3/180 + 2/180 = 0.05 s, the same as three at 1/60 s; a
  // replay that ignored the recorded lengths would keep the total time but step the game
  // differently.
  float FrameSeconds() override {
    static constexpr float kLengths[] = {1.0f / 45, 1.0f / 60, 1.0f / 90};
    return kLengths[turn_++ % 3];
  }
  RenderBackend& Renderer() override { return headless_.Renderer(); }

 private:
  HeadlessBackend headless_;
  unsigned turn_ = 0;
};

// The fields that measure the machine, not the game.
// The app's own measurements of the machine: every field it reserves but
// the frame count, the game time, the scene and the seed.
bool MachineField(std::string_view key) {
  // The list comes from the report's own code, so a machine measurement added there is left out of
  // the comparison without a change here. A key that is not reserved belongs to the game and must
  // match.
  const auto reserved = ReservedReportFields();
  const bool game = key == "frames" || key == "game_seconds" || key == "scene" || key == "seed";
  return !game && std::find(reserved.begin(), reserved.end(), key) != reserved.end();
}

// Headless, with a player who presses Enter once on the panel their first
// death brings up, as the window's keyboard does.
class EnterOnFirstDeathBackend final : public Backend {
 public:
  void ProvideServices(PlatformServices& services, LocalServices& local) override {
    headless_.ProvideServices(services, local);
  }
  // Forwards to the headless backend first and returns its answer, so the press never changes when
  // the run closes. The key waits until one death is counted and the UI is navigating, which need
  // not happen in the same frame.
  bool PumpEvents(Runtime& runtime) override {
    const bool open = headless_.PumpEvents(runtime);
    if (!pressed_ && runtime.GetMetrics().Get(RunStatsRecorder::kDeaths).Value() == 1 &&
        runtime.Ui().Navigating()) {
      // Latched, because the condition can hold for many frames while the panel is up, and a
      // second Enter would act on whatever has the focus by then.
      pressed_ = true;
      // The device is set before the key is queued, as if the key came from the keyboard; the
      // recording is later searched for both lines.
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

// One temporary folder serves a test, with a subfolder for each data name. The out and err members
// collect what Launch prints, while RunApp has local streams of the same names, so its reports
// never mix with them.
class ReplayTest : public ::testing::Test {
 protected:
  // Runs given different names start from separate saves; a test that prepares a store must use
  // the same name here to have the app read it. The report path "-" sends the report to the out
  // stream, where RunApp parses it.
  AppOptions Options(const char* data) {
    AppOptions o;
    o.headless = true;
    o.dataDir = (folder.Path() / data).string();
    o.reportPath = "-";
    return o;
  }
  // Each run starts as a fresh process does.
  JsonValue RunApp(AppOptions options, std::unique_ptr<Backend> backend = nullptr) {
    // Both runs of a comparison share this process, so state left in globals by the recorded run
    // would otherwise reach the replay.
    testing::ResetGameGlobals();
    std::ostringstream out, err;
    App app(std::move(options), out, err);
    // Has to come before Run. Without a backend given, App is left with its own choice.
    if (backend) app.UseBackend(std::move(backend));
    // EXPECT rather than ASSERT here and below: ASSERT returns without a value, which does not
    // compile in a function that returns a JsonValue.
    EXPECT_EQ(app.Run(), 0) << err.str();
    auto doc = testing::ParseJson(out.str());
    EXPECT_TRUE(doc) << out.str();
    return doc ? *doc : JsonValue{};
  }
  int Launch(std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> list(args);
    // The qualification is needed: a plain Launch would find this member, which hides the
    // namespace's function.
    return zorvane::Launch(list, out, err);
  }
  std::string Write(const char* name, std::string_view text) {
    const std::string path = (folder.Path() / name).string();
    // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
    // the file closed before the path is handed on. An existing file of that name is replaced.
    std::ofstream(path) << text;
    return path;
  }

  // The same fields in the same order, every one of the game's equal.
  static void ExpectSameGameFields(const JsonValue& recorded, const JsonValue& replayed) {
    // The sizes are asserted first because the loop indexes the replayed members by the recorded
    // count.
    ASSERT_EQ(replayed.members.size(), recorded.members.size());
    for (std::size_t i = 0; i < recorded.members.size(); ++i) {
      const auto& [key, value] = recorded.members[i];
      SCOPED_TRACE(key);
      EXPECT_EQ(replayed.members[i].first, key);
      if (!MachineField(key)) {
        EXPECT_EQ(replayed.members[i].second.number, value.number);
      }
    }
  }

  testing::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

// The replay is given nothing but the file and its folder: no scene, seed, duration or autoplay.
// Those have to come from the recording, as do the taps that autoplay made.
TEST_F(ReplayTest, AReplayedRunReportsWhatTheRecordedRunReportedInEveryGameField) {
  const std::string recording = (folder.Path() / "run.txt").string();
  AppOptions record = Options("recorded");
  record.scene = kTrack;
  record.seed = 2;
  record.seconds = 25.0;
  record.autoplay = true;
  record.recordPath = recording;
  const JsonValue recorded = RunApp(record, std::make_unique<UnevenBackend>());

  AppOptions replay = Options("replayed");
  replay.replayPath = recording;
  const JsonValue replayed = RunApp(replay);

  // Guards the comparison itself, since two empty reports would agree on everything.
  ASSERT_GT(recorded.members.size(), 10u);
  ExpectSameGameFields(recorded, replayed);
  const JsonValue* taps = recorded.Find("gates_passed");
  ASSERT_NE(taps, nullptr);
  EXPECT_GT(taps->number, 0) << "the recorded run played";
}

// A different version is a notice, not an error: the launch still returns 0, and the report shows
// the 30 frames and scene 1 that the file asks for.
TEST_F(ReplayTest, AReplayFromAnotherVersionRunsAndSaysSoOnce) {
  const std::string path = Write("old.txt", "zorvane-replay 1\nversion 0.0.1\nscene 1\nframes 30\n");
  ASSERT_EQ(Launch({"--headless", "--replay", path, "--data-dir", folder.Path().string(), "--report", "-"}),
            0)
      << err.str();
  const std::string said = err.str();
  // Searching again from one character past the first hit proves the notice is not repeated.
  const std::size_t first = said.find("recorded by zorvane 0.0.1");
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("recorded by", first + 1), std::string::npos) << said;
  const auto report = testing::ParseJson(out.str());
  ASSERT_TRUE(report);
  EXPECT_EQ(report->Find("frames")->number, 30);
  EXPECT_EQ(report->Find("scene")->number, 1);
}

// The fault is on the third line, where "here" stands in place of coordinates. Nothing may reach
// the out stream, as the launch stops before there is a run to show.
TEST_F(ReplayTest, AMalformedLineIsOneLineNamingItAndExitCodeTwo) {
  const std::string path = Write("bad.txt", "zorvane-replay 1\nscene 2\n40 press here\n");
  EXPECT_EQ(Launch({"--headless", "--replay", path, "--data-dir", folder.Path().string()}), kUsageExitCode);
  const std::string said = err.str();
  EXPECT_NE(said.find("line 3"), std::string::npos) << said;
  // The first newline is also the last character, so the complaint is exactly one line.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_TRUE(out.str().empty());
}

// The menu's Play control, at 1280 x 720 (the tutorial switched off): a
// press that slides off before its release starts nothing; one released
// over it starts the run.
TEST_F(ReplayTest, APressOnPlayActsOnlyWhenItIsReleasedOverPlay) {
  struct Case {
    const char* data;
    const char* release;
    int scene;  // where the replay ends
  };
  // The press is always at 640 506. A release at 700 520 has moved but is still over Play and ends
  // in scene 2; one at 640 620 is below it and leaves the menu, scene 1, in place. Each case has
  // its own data folder, so a started run's saves do not reach the next case.
  for (const Case& c : {Case{"on", "640 506", 2}, Case{"moved", "700 520", 2}, Case{"below", "640 620", 1},
                        Case{"far", "100 100", 1}}) {
    SCOPED_TRACE(c.release);
    {
      std::ostringstream quiet;
      // The store is a temporary that is gone at the end of this statement, before RunApp opens
      // the same folder.
      OpenPreferenceStore(folder.Path() / c.data, quiet)->SetInt(SaveKeys::kCantShowTutorial2, 1);
    }
    const std::string path =
        Write("play.txt", std::string("zorvane-replay 2\nscene 1\n60 press 640 506\n75 release ") +
                              c.release + "\nframes 300\n");
    AppOptions o = Options(c.data);
    o.replayPath = path;
    EXPECT_EQ(RunApp(o).Find("scene")->number, c.scene);
  }
}

TEST_F(ReplayTest, ARecordingFromTheMenuWritesItsReleasesAndReplaysTheSameRun) {
  const std::string recording = (folder.Path() / "menu.txt").string();
  AppOptions record = Options("recorded");
  record.scene = 1;
  record.seed = 5;
  record.seconds = 20.0;
  record.autoplay = true;
  record.recordPath = recording;
  const JsonValue recorded = RunApp(record);
  // Checked before the replay, because a recording that never left the menu would match trivially
  // and prove nothing.
  ASSERT_EQ(recorded.Find("runs_started")->number, 1) << "autoplay clicked through the menu and tutorial";

  std::ifstream file(recording);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: the
  // recorder writes format 3.
  EXPECT_EQ(text.rfind("zorvane-replay 3\n", 0), 0u) << text;
  EXPECT_NE(text.find(" release "), std::string::npos) << text;

  AppOptions replay = Options("replayed");
  replay.replayPath = recording;
  const JsonValue replayed = RunApp(replay);
  for (const char* key : {"scene", "runs_started", "best_distance_m", "gates_passed", "frames"}) {
    SCOPED_TRACE(key);
    ASSERT_NE(recorded.Find(key), nullptr);
    EXPECT_EQ(replayed.Find(key)->number, recorded.Find(key)->number);
  }
}

// Plays a file into the real track scene, frame by frame, as the app does.
TEST_F(ReplayTest, AHandWrittenReplayOpensAndClosesThePausePanelThreeTimesAndEndsInPlay) {
  // Each pair of backs opens the panel and closes it 60 frames later. At 60 frames a second the 3
  // s countdown after frame 300 ends near 480, before the next back at 520; the last one, from
  // 860, ends near 1040, which leaves time to be in play by 1100.
  const auto parsed = ReplayFile::Parse(R"(zorvane-replay 1
scene 2
# In play from frame 181, after the count-in.
240 back
300 back   # the resume countdown: 3 s
520 back
580 back
800 back
860 back
frames 1100
)");
  ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed));
  // The broker's state outlives a Runtime, so it is cleared before the scene is built and again at
  // the end for the tests that follow.
  EventBroker::ResetForTests();
  // Declared before the Runtime that uses it, so it is destroyed after it.
  HeadlessServices services;
  services.Store().SetInt(SaveKeys::kCantShowTutorial2, 1);
  Runtime rt(services.Services());
  rt.Scenes().Register(kTrack, "Track", [](Runtime& r) { BuildTrackScene(r, kTrack); });
  rt.Scenes().LoadNow(kTrack);
  LocalAdService ads(folder.Path());
  ReplayPlayer player(std::get<ReplayFile>(parsed));
  int pauses = 0;
  bool wasPaused = false;
  // Done is asked about frames already finished and BeforeFrame about the one to come, hence the +
  // 1. BeforeFrame feeds that frame's events in and returns the length to run it with. After frame
  // 1100 the count is 1100 and the loop stops.
  while (!player.Done(rt.GetTime().FrameCount())) {
    rt.Frame(player.BeforeFrame(rt.GetTime().FrameCount() + 1, rt, ads));
    const bool paused = rt.FindByName("RunPanel")->ActiveSelf();
    // Counts the changes from hidden to shown, so a panel that stays up for 60 frames adds one,
    // not 60.
    pauses += paused && !wasPaused ? 1 : 0;
    wasPaused = paused;
  }

  EXPECT_EQ(rt.GetTime().FrameCount(), 1100u);
  EXPECT_EQ(pauses, 3);
  EXPECT_FALSE(rt.FindByName("RunPanel")->ActiveSelf());
  EXPECT_EQ(rt.GetTime().TimeScale(), 1.0f);
  EXPECT_FALSE(rt.FindActive<GameManager>()->death);
  EXPECT_NE(rt.FindWithTag("Player"), nullptr);
  EventBroker::ResetForTests();
}

// The shop's purchases reach the run: the replay in tests/replays buys
// character 3 and the magnet's first level from 2000 coins, then plays.
TEST_F(ReplayTest, ACharacterAndAMagnetLevelBoughtInTheShopAreWhatTheNextRunUses) {
  {
    std::ostringstream quiet;
    OpenPreferenceStore(folder.Path() / "shop", quiet)->SetInt(SaveKeys::kCoins, 2000);
  }
  // The same name as the folder prepared above, so the shop opens with the 2000 coins.
  AppOptions replay = Options("shop");
  replay.replayPath = ZORVANE_TEST_REPLAYS "/shop-purchase.replay";
  const JsonValue report = RunApp(replay);
  EXPECT_EQ(report.Find("runs_started")->number, 1);
  EXPECT_EQ(report.Find("character")->number, 3);
  const JsonValue* durations = report.Find("powerup_durations");
  ASSERT_NE(durations, nullptr);
  ASSERT_EQ(durations->items.size(), 3u);
  // The upgrade shows in the run itself: 15 for the magnet against 10 for the two that were not
  // bought.
  EXPECT_EQ(durations->items[0].number, 15) << "the magnet, one level up";
  EXPECT_EQ(durations->items[1].number, 10);
  EXPECT_EQ(durations->items[2].number, 10);

  std::ostringstream quiet;
  // Opened after the app has finished, so these checks read what was written to disk and not the
  // app's memory.
  const auto store = OpenPreferenceStore(folder.Path() / "shop", quiet);
  EXPECT_EQ(store->GetInt(SaveKeys::kChoosenPlayer), 3);
  EXPECT_EQ(store->GetInt("OwnPlayer03"), 1);
  EXPECT_EQ(store->GetInt("PowerUp01Duration"), 1);
  // The two prices went; the run's coins came, saved when the run ended.
  const int spent = ShopPrices::kCharacters[3] + ShopPrices::kUpgrades[0];
  // Had the run collected 12 coins, the balance would be 2012 less the two prices. A price charged
  // twice or a run saved twice would break the sum.
  EXPECT_EQ(store->GetInt(SaveKeys::kCoins), 2000 - spent + report.Find("coins_collected")->number);
}

TEST_F(ReplayTest, EnterOnTheDeathPanelsReviveIsRecordedAndTheReplayRevivesToo) {
  const std::string recording = (folder.Path() / "enter.txt").string();
  AppOptions record = Options("recorded");
  record.scene = kTrack;
  record.seed = 11;
  record.seconds = 60.0;
  record.recordPath = recording;
  const JsonValue recorded = RunApp(record, std::make_unique<EnterOnFirstDeathBackend>());
  // One revive and two deaths show that Enter was pressed once: the backend waits for a death
  // count of exactly 1, so the second death is left to end the run.
  ASSERT_EQ(recorded.Find(RunStatsRecorder::kRevives)->number, 1) << "Enter pressed the focused Revive";
  ASSERT_EQ(recorded.Find(RunStatsRecorder::kDeaths)->number, 2);

  std::ifstream file(recording);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(" device keyboard\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" ui confirm\n"), std::string::npos) << text;

  AppOptions replay = Options("replayed");
  replay.replayPath = recording;
  // Run without the special backend, so the Enter that revives the player can come only from the
  // recording.
  const JsonValue replayed = RunApp(replay);
  ExpectSameGameFields(recorded, replayed);
}

}  // namespace
}  // namespace zorvane
