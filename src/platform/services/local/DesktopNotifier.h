#pragma once
// Shows a reminder as a desktop notification with notify-send (libnotify),
// started without a shell: the title and the text are argv elements of
// their own after "--", so no text can become an option or a command. The
// icon is the game's installed desktop icon. Where notify-send is missing
// the desktop offers no notifications and nothing is shown or said; any
// other failure to start it is said once on stderr.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/NotificationService.h"
#include "platform/services/local/ChildProcesses.h"

namespace zorvane {

class DesktopNotifier {
 public:
  static constexpr char kProgram[] = "notify-send";
  static constexpr char kAppName[] = "Zorvane";
  static constexpr char kIcon[] = "com.zorvane.Zorvane";

  // Starts argv (argv[0] on PATH); 0 on success, else an errno value.
  using Spawn = std::function<int(const std::vector<std::string>& argv)>;

  // Spawns through its own ChildProcesses.
  DesktopNotifier();
  explicit DesktopNotifier(Spawn spawn);
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  void Show(const NotificationRequest& reminder);

  // The command line that shows a reminder.
  static std::vector<std::string> Argv(const NotificationRequest& reminder);

 private:
  ChildProcesses children_;
  Spawn spawn_;
  // Not to be tried again: missing, or failed and said so.
  bool givenUp_ = false;
};

}  // namespace zorvane
