#pragma once
// The device services of a desktop run, all kept in one data folder. The
// app owns one for the life of the process, fills the runtime's services
// from it (the store and the audio output come from elsewhere) and calls
// Tick once per frame. Each member stands behind its interface, so a real
// service can replace it one at a time.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/PlatformServices.h"
#include "platform/services/local/DesktopNotifier.h"
#include "platform/services/local/LocalAdService.h"
#include "platform/services/local/LocalAppControl.h"
#include "platform/services/local/LocalGameServices.h"
#include "platform/services/local/LocalLinkOpener.h"
#include "platform/services/local/LocalNotificationService.h"
#include "platform/services/local/LocalRatingPrompt.h"
#include "platform/services/local/LocalVibrator.h"

namespace zorvane {

class LocalServices {
 public:
  // openedWithNotification: the custom data to report as the reminder that
  // opened the game (from a command-line option), if any.
  explicit LocalServices(const std::filesystem::path& dataFolder,
                         std::optional<std::string> openedWithNotification = std::nullopt);
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  // Sets every device service except store and audio; a failure they
  // report goes to services.diagnostics when it is set (stderr otherwise).
  void Fill(PlatformServices& services);
  // Reminders that come due while the game runs are shown on the desktop
  // (a window backend asks for it; headless runs write them to stderr).
  void ShowRemindersOnDesktop();
  // Once per frame, with the frame's real seconds.
  void Tick(float realSeconds) {
    ads.Tick(realSeconds);
    notifications.Tick(realSeconds);
  }

  LocalVibrator vibrator;
  LocalAdService ads;
  LocalGameServices gameServices;
  LocalNotificationService notifications;
  LocalRatingPrompt rating;
  LocalLinkOpener links;
  LocalAppControl app;
  DesktopNotifier desktop;
};

}  // namespace zorvane
