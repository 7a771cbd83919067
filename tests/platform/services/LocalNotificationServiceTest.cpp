/*
 * Checks how LocalNotificationService stores reminders, drops them and shows them when due. Cases
 * schedule against a clock held in the fixture, move that clock by hand, and open the service
 * again on the same folder to imitate a relaunch. Due times are stored as absolute moments, so
 * time that passes between two openings counts towards them. While a service is open, Tick decides
 * when the list is looked at and the clock decides what is due, so a case has to move both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalNotificationService.h"

namespace zorvane {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using TimePoint = LocalNotificationService::TimePoint;

// The values are positional: title, text, delay, small icon, large icon and custom data. Changing
// the order of the request's fields would silently swap the strings here.
NotificationRequest Reminder(seconds delay, std::string data = "OpenFromNotification") {
  return {"Zorvane", "Daily Reward Waiting", delay, "icon_1", "icon_0", std::move(data)};
}

class LocalNotificationServiceTest : public ::testing::Test {
 protected:
  // The clock reads the fixture's time on each call, so moving it also reaches a service that is
  // already open.
  LocalNotificationService Open(std::optional<std::string> openedWith = std::nullopt) {
    return LocalNotificationService(folder.Path(), std::move(openedWith), [this] { return now; });
  }

  testing::TempFolder folder;
  TimePoint now = TimePoint(seconds(1'700'000'000));
};

TEST_F(LocalNotificationServiceTest, RemindersOutliveTheProcessWithTheirContent) {
  {
    LocalNotificationService service = Open();
    // The later reminder is scheduled first, so finding the sooner one in front needs real
    // ordering. The tab in the other one's data must survive the file format.
    service.Schedule(Reminder(seconds(172800)));
    service.Schedule(Reminder(seconds(86400), "second\tdata"));
  }
  LocalNotificationService reopened = Open();
  ASSERT_EQ(reopened.Pending().size(), 2u);
  const auto& first = reopened.Pending()[0];
  EXPECT_EQ(first.due, now + seconds(86400)) << "soonest first";
  EXPECT_EQ(first.request.title, "Zorvane");
  EXPECT_EQ(first.request.text, "Daily Reward Waiting");
  EXPECT_EQ(first.request.smallIcon, "icon_1");
  EXPECT_EQ(first.request.largeIcon, "icon_0");
  EXPECT_EQ(first.request.customData, "second\tdata");
  EXPECT_EQ(first.request.delay, seconds(86400));
  EXPECT_EQ(reopened.Pending()[1].due, now + seconds(172800));
}

TEST_F(LocalNotificationServiceTest, InitializeWithCancelDropsEveryPendingReminder) {
  {
    LocalNotificationService service = Open();
    service.Schedule(Reminder(seconds(60)));
    service.Initialize(false);
    EXPECT_EQ(service.Pending().size(), 1u);
    service.Initialize(true);
    EXPECT_TRUE(service.Pending().empty());
  }
  EXPECT_TRUE(Open().Pending().empty()) << "cancelled on disk too";
}

TEST_F(LocalNotificationServiceTest, DueRemindersAreDeliveredAtStartUp) {
  {
    LocalNotificationService service = Open();
    service.Schedule(Reminder(seconds(86400)));
    service.Schedule(Reminder(seconds(3 * 86400)));
  }
  // 25 hours puts the 24-hour reminder in the past and leaves the 72-hour one with 47 hours to go.
  now += hours(25);
  {
    LocalNotificationService service = Open();
    ASSERT_EQ(service.Pending().size(), 1u);
    // Taking the 25 hours off again gives the scheduling time, so the due moment has not shifted
    // with the relaunch.
    EXPECT_EQ(service.Pending()[0].due, now - hours(25) + seconds(3 * 86400));
  }
  EXPECT_EQ(Open().Pending().size(), 1u) << "a delivered reminder does not come back";
}

TEST_F(LocalNotificationServiceTest, DelaysAreKeptInRange) {
  LocalNotificationService service = Open();
  // A negative delay counts as zero and falls due at once. The largest possible delay would
  // overflow when added to the current time, so it is cut to kMaxDelay first.
  service.Schedule(Reminder(seconds(-5)));
  service.Schedule(Reminder(seconds::max()));
  ASSERT_EQ(service.Pending().size(), 2u);
  EXPECT_EQ(service.Pending()[0].due, now);
  EXPECT_EQ(service.Pending()[1].due, now + LocalNotificationService::kMaxDelay);
}

TEST_F(LocalNotificationServiceTest, KeepsTheSoonestWhenTooManyArePending) {
  LocalNotificationService service = Open();
  // The loop runs one time more than the limit, with delays 1000, 999, 998 and so on. The first
  // reminder is therefore the latest and the one dropped, which leaves 999 at the back.
  for (std::size_t i = 0; i <= LocalNotificationService::kMaxPending; ++i) {
    service.Schedule(Reminder(seconds(1000 - static_cast<long>(i))));
  }
  EXPECT_EQ(service.Pending().size(), LocalNotificationService::kMaxPending);
  EXPECT_EQ(service.Pending().back().due, now + seconds(1000 - 1)) << "the latest one was dropped";
}

TEST_F(LocalNotificationServiceTest, RemindersComingDueWhileTheGameRunsAreShownOnceAndDropped) {
  std::vector<NotificationRequest> shown;
  {
    LocalNotificationService service = Open();
    service.SetShower([&](const NotificationRequest& r) { shown.push_back(r); });
    // Scheduled on leaving the window: due in 0, 0 and 0 s, and a later one.
    for (int i = 0; i < 3; ++i) service.Schedule(Reminder(seconds(0)));
    service.Schedule(Reminder(seconds(90), "later"));

    // Two half steps add up to one check, so elapsed time has to accumulate across ticks.
    service.Tick(LocalNotificationService::kCheckSeconds / 2);
    EXPECT_TRUE(shown.empty()) << "looked at about once a second";
    service.Tick(LocalNotificationService::kCheckSeconds / 2);
    ASSERT_EQ(shown.size(), 1u) << "come due together: one notification";
    EXPECT_EQ(shown[0].title, "Zorvane");
    EXPECT_EQ(shown[0].text, "Daily Reward Waiting");
    // All three due reminders left the list although only one was shown; the one for 90 seconds
    // remains.
    ASSERT_EQ(service.Pending().size(), 1u);

    // At 89 seconds nothing happens and at exactly 90 the reminder is shown, so the due moment
    // itself already counts as due.
    now += seconds(89);
    service.Tick(LocalNotificationService::kCheckSeconds);
    EXPECT_EQ(shown.size(), 1u) << "not yet due";
    now += seconds(1);
    service.Tick(LocalNotificationService::kCheckSeconds);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].customData, "later");
    EXPECT_TRUE(service.Pending().empty());
    // A further check after delivery must not show the reminder again.
    service.Tick(LocalNotificationService::kCheckSeconds);
    EXPECT_EQ(shown.size(), 2u);
  }
  EXPECT_TRUE(Open().Pending().empty()) << "a shown reminder is not shown again at the next start";
}

TEST_F(LocalNotificationServiceTest, OpenedFromAReminderOnlyWhenLaunchedSo) {
  EXPECT_FALSE(Open().OpenedWithData().has_value());
  EXPECT_EQ(Open("OpenFromNotification").OpenedWithData(), "OpenFromNotification");
}

}  // namespace
}  // namespace zorvane
