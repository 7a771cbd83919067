/*
 * Turns a reminder into one notify-send command line and hands it to the spawn function, until a
 * first failed start ends all further attempts.
 */
#include "platform/services/local/DesktopNotifier.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace zorvane {

// The lambda holds this, which stays right because the notifier cannot be copied.
DesktopNotifier::DesktopNotifier()
    : spawn_([this](const std::vector<std::string>& argv) { return children_.Spawn(argv); }) {}

DesktopNotifier::DesktopNotifier(Spawn spawn) : spawn_(std::move(spawn)) {}

std::vector<std::string> DesktopNotifier::Argv(const NotificationRequest& reminder) {
  return {kProgram,
          std::string("--app-name=") + kAppName,
          std::string("--icon=") + kIcon,
          "--",
          reminder.title,
          reminder.text};
}

void DesktopNotifier::Show(const NotificationRequest& reminder) {
  if (givenUp_) return;
  const int failure = spawn_(Argv(reminder));
  if (failure == 0) return;
  // Set before the ENOENT test, so a missing program ends the attempts too, though without a
  // message.
  givenUp_ = true;
  if (failure != ENOENT)
    std::fprintf(stderr, "zorvane: could not start %s to show a reminder: %s\n", kProgram,
                 std::strerror(failure));
}

}  // namespace zorvane
