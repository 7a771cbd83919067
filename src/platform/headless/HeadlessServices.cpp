/*
 * Fills a PlatformServices with pointers into this bundle, so each copy of the result refers to
 * the same recorders.
 */
#include "platform/headless/HeadlessServices.h"

namespace zorvane {

PlatformServices HeadlessServices::Services() {
  PlatformServices services;
  services.store = store_;
  services.audio = &audio;
  services.vibrator = &vibrator;
  services.ads = &ads;
  services.gameServices = &gameServices;
  services.notifications = &notifications;
  services.rating = &rating;
  services.links = &links;
  services.app = &app;
  // Adds the diagnostics stream to the struct filled above.
  return diagnostics.Services(services);
}

}  // namespace zorvane
