/*
 * Checks what the run controller sends beyond the run itself: the raises that lead up to a level
 * load, vibration, and the reminders tied to losing and gaining focus. A GameManagerTestScene is
 * driven by direct calls, broker raises or frames, and the results are read from its RaiseLog or
 * from the records of the headless services. The table tests reset the broker and build a new
 * scene for each case, so no case starts from the state of the one before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "core/GameManagerTestScene.h"
#include "game/SaveKeys.h"
#include "platform/store/MemoryStore.h"

namespace zorvane {
namespace {

using testing::GameManagerTestScene;
using Strings = std::vector<std::string>;

class GameManagerDeviceTest : public ::testing::Test {
 protected:
};

// The expected log of a restart or a leave: save, three power-ups off, then the load. For level 3
// the last entry is "loadLevel:3".
Strings RestartRaises(int level) {
  return {"saveStats", "poweUp01Collected:0", "poweUp02Collected:0", "poweUp03Collected:0",
          "loadLevel:" + std::to_string(level)};
}

TEST_F(GameManagerDeviceTest, RestartAndLeaveSaveSwitchPowerUpsOffThenLoadInThatOrder) {
  struct Case {
    const char* name;
    std::function<void(GameManagerTestScene&)> reach;
    std::function<void(GameManager&)> press;
    int level;
  };
  const auto running = [](GameManagerTestScene& s) { s.CountIn(); };
  const auto paused = [](GameManagerTestScene& s) {
    s.CountIn();
    s.Back();
  };
  const auto endPanel = [](GameManagerTestScene& s) {
    s.CountIn();
    s.DieToEndPanel();
  };
  const std::vector<Case> cases = {
      {"restart while running", running, [](GameManager& run) { run.RestartLvl(3); }, 3},
      {"restart while paused", paused, [](GameManager& run) { run.RestartLvl(2); }, 2},
      {"leave while paused", paused, [](GameManager& run) { run.LoadLevel(1); }, 1},
      {"leave at the end panel", endPanel, [](GameManager& run) { run.LoadLevel(1); }, 1},
      {"restart at the end panel", endPanel, [](GameManager& run) { run.RestartLvl(2); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventBroker::ResetForTests();
    GameManagerTestScene s;
    c.reach(s);
    // Drops what was raised on the way to the state, so the log holds what the press alone caused.
    s.log->Clear();

    c.press(*s.run);

    // The whole log is compared, so an extra raise, such as one that ends the pause, would fail
    // the case as surely as a wrong order.
    EXPECT_EQ(s.log->entries, RestartRaises(c.level));
  }
}

TEST_F(GameManagerDeviceTest, CallsToRestartLevelNeedsNoRunController) {
  GameManagerTestScene s;
  // With the object switched off, the static call below has to make the full sequence without help
  // from the instance.
  s.run->Object().SetActive(false);

  GameManager::CallsToRestartLevel(4);

  EXPECT_EQ(s.log->entries, RestartRaises(4));
}

TEST_F(GameManagerDeviceTest, VibratesOnlyWhileVibrationIsSwitchedOn) {
  struct Case {
    std::optional<int> stored;  // "Vibrations"; nothing: the key is missing
    std::size_t vibrations;
  };
  // The stored number works as an off switch: a missing key and 0 vibrate, while 1, 7 and -1 do
  // not.
  const std::vector<Case> cases = {{std::nullopt, 1}, {0, 1}, {1, 0}, {7, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    EventBroker::ResetForTests();
    MemoryStore store;
    // The value is stored before the scene is built, so it is in place however early the
    // controller reads it.
    if (c.stored) store.SetInt(SaveKeys::kVibrations, *c.stored);
    GameManagerTestScene s(&store);

    EventBroker::CallVibration();

    EXPECT_EQ(s.services.vibrator.Count(), c.vibrations);
  }
}

TEST_F(GameManagerDeviceTest, NoVibrationOnceTheRunControllerIsGone) {
  GameManagerTestScene s;
  s.run->Object().SetActive(false);

  // The scene has no stored setting, which on its own would vibrate, so the count of 0 comes from
  // the controller being switched off.
  EventBroker::CallVibration();

  EXPECT_EQ(s.services.vibrator.Count(), 0u);
}

TEST_F(GameManagerDeviceTest, LosingFocusSchedulesThreeDailyRemindersGainingItCancelsThem) {
  GameManagerTestScene s;
  s.CountIn();

  s.rt.SetFocus(false);
  s.rt.Frame(testing::kFrameSeconds);

  const auto& scheduled = s.services.notifications.Scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  // One, two and three days of 86400 seconds, all counted from the moment focus is lost.
  const std::vector<std::chrono::seconds> delays = {std::chrono::seconds{86400}, std::chrono::seconds{172800},
                                                    std::chrono::seconds{259200}};
  for (std::size_t i = 0; i < scheduled.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(scheduled[i].delay, delays[i]);
    EXPECT_EQ(scheduled[i].title, "Zorvane");
    EXPECT_EQ(scheduled[i].text, "Daily Reward Waiting");
    EXPECT_EQ(scheduled[i].smallIcon, "icon_1");
    EXPECT_EQ(scheduled[i].largeIcon, "icon_0");
    EXPECT_EQ(scheduled[i].customData, "OpenFromNotification");
  }
  // Losing focus must not initialize notifications; the single call expected further down comes
  // with gaining it.
  EXPECT_TRUE(s.services.notifications.InitializeCalls().empty());

  s.rt.SetFocus(true);
  s.rt.Frame(testing::kFrameSeconds);

  EXPECT_EQ(s.services.notifications.InitializeCalls(), (std::vector<bool>{true}));
  // Pending empties while Scheduled still has three entries: the second is a record of what was
  // asked for, and cancelling does not shorten it.
  EXPECT_TRUE(s.services.notifications.Pending().empty());
  EXPECT_EQ(scheduled.size(), 3u) << "gaining focus schedules nothing";
}

}  // namespace
}  // namespace zorvane
