/*
 * Starts the whole app headless on a temporary data folder and checks how the daily rewards'
 * countdown survives between launches. A test first writes a remaining time and a quit time into
 * the store, then launches, then reads the store again to see what the quit saved. A probe
 * component added to the menu scene carries the panel's visibility out through the run report. All
 * launches of one test share the folder, so the second one starts from what the first one saved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/MiniJson.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/TempFolder.h"
#include "platform/store/OpenPreferenceStore.h"
#include "progression/DailyRewards.h"
#include "progression/DateCode.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"

namespace zorvane {
namespace {

using std::chrono::seconds;
using testing::JsonValue;
using testing::ParseJson;

// Seconds of menu each launch plays, headless.
constexpr double kLaunchSeconds = 1.0;
// A launch starts and quits in well under this many wall seconds.
constexpr float kWallTolerance = 1.5f;

// Notes in the report whether the daily rewards' panel shows.
class DailyPanelProbe final : public Component {
 public:
  // Written again on each frame, so the report ends up with the state at the last frame the probe
  // ran. A panel that is missing or inactive in the hierarchy gives 0.
  void OnFrame() override {
    const SceneObject* panel = Rt().FindByName("DailyRewardsPanel");
    Rt().GetMetrics().Get("daily_panel_shown").Set(panel != nullptr && panel->ActiveInHierarchy());
  }
};

// The menu is registered a second time, after the game's own scenes, so that this builder is the
// one used for it. The probe is created once the real menu has been built.
void RegisterScenesWithProbe(SceneManager& scenes) {
  RegisterGameScenes(scenes);
  scenes.Register(SceneId::kMenu, "Menu", [](Runtime& rt) {
    BuildMenuScene(rt);
    rt.CreateObject("Probe").AddComponent<DailyPanelProbe>();
  });
}

// Launches of the real game on one data folder, the menu first.
class DailyRewardsLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override { DailyRewards::notifStartCounter = 0; }

  // Plays one launch to its end and returns its parsed report. The streams are emptied first, so
  // afterwards out and err hold this launch's text alone.
  JsonValue Launch(bool fromNotification = false) {
    DailyRewards::notifStartCounter = 0;  // each launch is a process of its own
    AppOptions options;
    options.headless = true;
    options.seconds = kLaunchSeconds;
    options.scene = SceneId::kMenu;
    options.dataDir = folder.Path().string();
    options.reportPath = "-";
    options.fromNotification = fromNotification;
    out.str("");
    err.str("");
    App app(options, out, err, RegisterScenesWithProbe);
    EXPECT_EQ(app.Run(), 0) << err.str();
    const std::optional<JsonValue> report = ParseJson(out.str());
    EXPECT_TRUE(report) << out.str();
    // An unreadable report has already failed the test above; an empty value lets the caller go
    // on, and its Find then returns null.
    return report.value_or(JsonValue{});
  }

  // The save as a quit left it: remaining seconds, quit `ago` before now.
  void Prepare(float remaining, seconds ago) {
    std::ostringstream quiet;
    auto store = OpenPreferenceStore(folder.Path(), quiet);
    store->SetFloat(SaveKeys::kUnlockTimer, remaining);
    store->SetText(SaveKeys::kQuitTime, DateCode::Text(std::chrono::system_clock::now() - ago));
  }
  // Takes the quit time as raw text, so a test can store one that is not a date.
  void PrepareQuitText(float remaining, const std::string& text) {
    std::ostringstream quiet;
    auto store = OpenPreferenceStore(folder.Path(), quiet);
    store->SetFloat(SaveKeys::kUnlockTimer, remaining);
    store->SetText(SaveKeys::kQuitTime, text);
  }
  // Opens the store anew, so the value comes from what was saved in the folder and not from the
  // app's memory.
  float SavedRemaining() {
    std::ostringstream quiet;
    return OpenPreferenceStore(folder.Path(), quiet)->GetFloat(SaveKeys::kUnlockTimer);
  }

  testing::TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(DailyRewardsLaunchTest, TheSavedCountdownLosesTheTimeAwayAndTheTimePlayed) {
  struct Case {
    const char* name;
    seconds away;
    float left;  // at the quit that ends the launch
  };
  // The last term is the second of menu played. 100 s less 40 away and 1 played leaves 59; 200
  // away gives -101, so the countdown may go below zero; a quit time one minute in the future adds
  // its 60 and gives 159.
  const Case cases[] = {
      {"100 s left, 40 s away: about 60 at the start", seconds(40), 100.0f - 40.0f - 1.0f},
      {"200 s away: claimable from the first frame", seconds(200), 100.0f - 200.0f - 1.0f},
      {"a clock set back a minute: a longer wait", seconds(-60), 100.0f + 60.0f - 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(100.0f, c.away);
    Launch();
    EXPECT_NEAR(SavedRemaining(), c.left, kWallTolerance);
    EXPECT_EQ(err.str(), "");
  }
}

TEST_F(DailyRewardsLaunchTest, AGarbledQuitTimeStartsFromTheSavedRemainderWithOneLineOnStderr) {
  PrepareQuitText(100.0f, "garbage");
  Launch();
  // With no usable quit time nothing is taken off for the time away: 100 less the second played is
  // 99.
  EXPECT_NEAR(SavedRemaining(), 99.0f, kWallTolerance);
  const std::string said = err.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("QuitTime \"garbage\""), std::string::npos) << said;

  // This launch reads the quit time that the first one left behind, so the complaint must not come
  // again.
  Launch();
  EXPECT_EQ(err.str(), "") << "mended at the first start";
}

// The same folder is launched twice, with and without the notification flag, so the flag is what
// decides whether the panel shows.
TEST_F(DailyRewardsLaunchTest, FromANotificationTheMenuOpensOnTheDailyRewards) {
  const JsonValue fromReminder = Launch(true);
  const JsonValue* shown = fromReminder.Find("daily_panel_shown");
  ASSERT_NE(shown, nullptr) << out.str();
  EXPECT_EQ(shown->number, 1.0);

  // Kept apart from the first report, because shown points into whichever report it was looked up
  // in.
  const JsonValue fromLauncher = Launch(false);
  shown = fromLauncher.Find("daily_panel_shown");
  ASSERT_NE(shown, nullptr) << out.str();
  EXPECT_EQ(shown->number, 0.0);
}

}  // namespace
}  // namespace zorvane
