#pragma once
// Local notifications: reminders the device shows later, even when the game
// is closed, and the custom data of the reminder whose tap opened the game.
#include <chrono>
#include <optional>
#include <string>

namespace zorvane {

struct NotificationRequest {
  std::string title;
  std::string text;
  std::chrono::seconds delay{0};  // from now; negative counts as 0
  std::string smallIcon;          // icon names of the application's content
  std::string largeIcon;
  std::string customData;  // handed back if this reminder opens the game
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Prepares the service; with cancelPending, every reminder scheduled and
  // not yet shown is dropped. May be called any number of times.
  virtual void Initialize(bool cancelPending) = 0;
  virtual void Schedule(const NotificationRequest& request) = 0;
  // The custom data of the reminder that opened this launch of the game;
  // nothing when it was opened otherwise. The same for the whole process.
  virtual std::optional<std::string> OpenedWithData() const = 0;
};

}  // namespace zorvane
