#pragma once
// The daily-reward reminder, the one notification the game schedules: the
// run controller on leaving a track and the daily rewards on leaving the
// menu schedule it with their own delays. A launch opened from one reports
// kOpenData as its opening data (the desktop's `zorvane --from-notification`).
#include <chrono>
#include <string_view>

#include "platform/services/NotificationService.h"

namespace zorvane {

namespace Reminder {
constexpr std::string_view kTitle = "Zorvane";
constexpr std::string_view kText = "Daily Reward Waiting";
constexpr std::string_view kSmallIcon = "icon_1";
constexpr std::string_view kLargeIcon = "icon_0";
constexpr std::string_view kOpenData = "OpenFromNotification";

// The reminder, due delay from now.
inline NotificationRequest Request(std::chrono::seconds delay) {
  NotificationRequest request;
  request.title = kTitle;
  request.text = kText;
  request.delay = delay;
  request.smallIcon = kSmallIcon;
  request.largeIcon = kLargeIcon;
  request.customData = kOpenData;
  return request;
}
}  // namespace Reminder

}  // namespace zorvane
