/*
 * Builds the services on one data folder and lends them out: Fill stores plain pointers to the
 * members, so this object must outlive every use of the filled PlatformServices.
 */
#include "platform/services/local/LocalServices.h"

#include <utility>

namespace zorvane {

LocalServices::LocalServices(const std::filesystem::path& dataFolder,
                             std::optional<std::string> openedWithNotification)
    : ads(dataFolder),
      gameServices(dataFolder),
      notifications(dataFolder, std::move(openedWithNotification)),
      rating(dataFolder) {}

void LocalServices::ShowRemindersOnDesktop() {
  // The captured this stays valid because the class can be neither copied nor moved.
  notifications.SetShower([this](const NotificationRequest& reminder) { desktop.Show(reminder); });
}

void LocalServices::Fill(PlatformServices& services) {
  // Without a stream here, the services keep the one they already have.
  if (services.diagnostics != nullptr) {
    ads.SetDiagnostics(*services.diagnostics);
    gameServices.SetDiagnostics(*services.diagnostics);
    notifications.SetDiagnostics(*services.diagnostics);
    rating.SetDiagnostics(*services.diagnostics);
    links.SetDiagnostics(*services.diagnostics);
  }
  services.vibrator = &vibrator;
  services.ads = &ads;
  services.gameServices = &gameServices;
  services.notifications = &notifications;
  services.rating = &rating;
  services.links = &links;
  services.app = &app;
}

}  // namespace zorvane
