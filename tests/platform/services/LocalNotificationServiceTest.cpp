#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalNotificationService.h"

namespace zorvane {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using TimePoint = LocalNotificationService::TimePoint;

NotificationRequest Reminder(seconds delay, std::string data = "OpenFromNotification") {
  return {"Zorvane", "Daily Reward Waiting", delay, "icon_1", "icon_0", std::move(data)};
}

class LocalNotificationServiceTest : public ::testing::Test {
 protected:
  LocalNotificationService Open(std::optional<std::string> openedWith = std::nullopt) {
    return LocalNotificationService(folder.Path(), std::move(openedWith), [this] { return now; });
  }

  testing::TempFolder folder;
  TimePoint now = TimePoint(seconds(1'700'000'000));
};

TEST_F(LocalNotificationServiceTest, RemindersOutliveTheProcessWithTheirContent) {
  {
    LocalNotificationService service = Open();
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
  now += hours(25);
  {
    LocalNotificationService service = Open();
    ASSERT_EQ(service.Pending().size(), 1u);
    EXPECT_EQ(service.Pending()[0].due, now - hours(25) + seconds(3 * 86400));
  }
  EXPECT_EQ(Open().Pending().size(), 1u) << "a delivered reminder does not come back";
}

TEST_F(LocalNotificationServiceTest, DelaysAreKeptInRange) {
  LocalNotificationService service = Open();
  service.Schedule(Reminder(seconds(-5)));
  service.Schedule(Reminder(seconds::max()));
  ASSERT_EQ(service.Pending().size(), 2u);
  EXPECT_EQ(service.Pending()[0].due, now);
  EXPECT_EQ(service.Pending()[1].due, now + LocalNotificationService::kMaxDelay);
}

TEST_F(LocalNotificationServiceTest, KeepsTheSoonestWhenTooManyArePending) {
  LocalNotificationService service = Open();
  for (std::size_t i = 0; i <= LocalNotificationService::kMaxPending; ++i) {
    service.Schedule(Reminder(seconds(1000 - static_cast<long>(i))));
  }
  EXPECT_EQ(service.Pending().size(), LocalNotificationService::kMaxPending);
  EXPECT_EQ(service.Pending().back().due, now + seconds(1000 - 1)) << "the latest one was dropped";
}

TEST_F(LocalNotificationServiceTest, OpenedFromAReminderOnlyWhenLaunchedSo) {
  EXPECT_FALSE(Open().OpenedWithData().has_value());
  EXPECT_EQ(Open("OpenFromNotification").OpenedWithData(), "OpenFromNotification");
}

}  // namespace
}  // namespace zorvane
