/*
 * Checks the command line DesktopNotifier builds for a reminder, and that it gives up after a
 * failed start. A callback takes the place of starting a process: it records the arguments and
 * returns a result chosen by the test.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/services/local/DesktopNotifier.h"

namespace zorvane {
namespace {

using Argv = std::vector<std::string>;

class DesktopNotifierTest : public ::testing::Test {
 protected:
  // The callback uses members declared after the notifier, so it may run only once the fixture is
  // fully built.
  DesktopNotifier notifier{[this](const Argv& argv) {
    spawned.push_back(argv);
    return spawnResult;
  }};
  std::vector<Argv> spawned;
  int spawnResult = 0;
};

NotificationRequest Reminder(std::string title, std::string text) {
  return {std::move(title), std::move(text), std::chrono::seconds(0),
          "icon_1",         "icon_0",        "OpenFromNotification"};
}

TEST_F(DesktopNotifierTest, ShowsEachReminderWithNotifySendTheTextsAsArgumentsOfTheirOwn) {
  const NotificationRequest reminders[] = {
      Reminder("Zorvane", "Daily Reward Waiting"),
      // From an edited reminder file: still two plain arguments after "--".
      Reminder("--help", "$(reboot); rm -rf ~ `id` | &"),
      Reminder("", ""),
  };
  for (const NotificationRequest& r : reminders) {
    // Cleared each round, so the size of 1 below counts this reminder's command alone.
    spawned.clear();
    notifier.Show(r);
    ASSERT_EQ(spawned.size(), 1u) << r.title;
    EXPECT_EQ(spawned[0], (Argv{"notify-send", "--app-name=Zorvane", "--icon=com.zorvane.Zorvane", "--",
                                r.title, r.text}));
  }
}

TEST_F(DesktopNotifierTest, WithoutNotifySendNothingIsShownAndItIsNotLookedForAgain) {
  for (const int failure : {ENOENT, EACCES}) {
    SCOPED_TRACE(failure);
    // A new notifier for each error code, so that giving up in one round cannot hide a start in
    // the next.
    DesktopNotifier failing([&](const Argv& argv) {
      spawned.push_back(argv);
      return failure;
    });
    spawned.clear();
    failing.Show(Reminder("Zorvane", "Daily Reward Waiting"));
    failing.Show(Reminder("Zorvane", "Daily Reward Waiting"));
    EXPECT_EQ(spawned.size(), 1u);
  }
}

}  // namespace
}  // namespace zorvane
