#include "platform/services/local/LocalServices.h"

#include <utility>

namespace zorvane {

LocalServices::LocalServices(const std::filesystem::path& dataFolder,
                             std::optional<std::string> openedWithNotification)
    : ads(dataFolder),
      gameServices(dataFolder),
      notifications(dataFolder, std::move(openedWithNotification)),
      rating(dataFolder) {}

void LocalServices::Fill(PlatformServices& services) {
  services.vibrator = &vibrator;
  services.ads = &ads;
  services.gameServices = &gameServices;
  services.notifications = &notifications;
  services.rating = &rating;
  services.links = &links;
  services.app = &app;
}

}  // namespace zorvane
