/*
 * Checks how LocalServices is wired together, along with the small app control and vibrator. Fill
 * must place pointers to its own members in PlatformServices, and Tick must pass time on to the
 * adverts. The other cases call the app control and the vibrator first without a handler, which
 * must do nothing, and then with one that counts its calls.
 */
#include <gtest/gtest.h>

#include "platform/services/TempFolder.h"
#include "platform/services/local/LocalServices.h"

namespace zorvane {
namespace {

TEST(LocalServicesTest, FillsEveryDeviceServiceButStoreAndAudio) {
  testing::TempFolder folder;
  LocalServices local(folder.Path());
  PlatformServices services;
  local.Fill(services);
  // The pointers lead into the LocalServices object itself, so it has to outlive the
  // PlatformServices it filled.
  EXPECT_EQ(services.vibrator, &local.vibrator);
  EXPECT_EQ(services.ads, &local.ads);
  EXPECT_EQ(services.gameServices, &local.gameServices);
  EXPECT_EQ(services.notifications, &local.notifications);
  EXPECT_EQ(services.rating, &local.rating);
  EXPECT_EQ(services.links, &local.links);
  EXPECT_EQ(services.app, &local.app);
  EXPECT_EQ(services.store, nullptr);
  EXPECT_EQ(services.audio, nullptr);
}

TEST(LocalServicesTest, TickRunsTheAdvertClock) {
  testing::TempFolder folder;
  LocalServices local(folder.Path());
  local.ads.Initialize();
  bool watched = false;
  local.ads.ShowRewarded([&](AdResult r, std::string_view) { watched = r == AdResult::kWatched; });
  // A single tick as long as the advert finishes it and delivers the result, with no need for
  // frame-sized steps.
  local.Tick(LocalAdService::kAdvertSeconds);
  EXPECT_TRUE(watched);
}

TEST(LocalAppControlTest, QuitEndsTheLoopOnceAndBackgroundNeedsAWindow) {
  LocalAppControl app;
  app.SendToBackground();  // no window: nothing to minimize, nothing breaks
  EXPECT_FALSE(app.QuitRequested());

  int minimized = 0;
  int quits = 0;
  app.SetBackgroundHandler([&] { ++minimized; });
  app.SetQuitHandler([&] { ++quits; });
  app.SendToBackground();
  app.Quit();
  // Quitting twice must run the handler only once.
  app.Quit();
  EXPECT_EQ(minimized, 1);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(app.QuitRequested());
}

TEST(LocalVibratorTest, HandsVibrationsToTheBackendWhenItHasOne) {
  LocalVibrator vibrator;
  vibrator.Vibrate();
  int rumbles = 0;
  vibrator.SetHandler([&] { ++rumbles; });
  vibrator.Vibrate();
  // The call made before the handler was set is not made up for later, so the count is one and not
  // two.
  EXPECT_EQ(rumbles, 1);
}

}  // namespace
}  // namespace zorvane
