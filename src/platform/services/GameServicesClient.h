#pragma once
// The game-services account: sign-in, leaderboards and achievements, and the
// service's own screens for them. Leaderboards and achievements are named by
// the service's identifiers (application settings). Completion callbacks are
// optional; each is called once on the main thread, possibly before the call
// returns, with whether the service accepted the request.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/services/ServiceScreen.h"

namespace zorvane {

using ServiceCallback = std::function<void(bool succeeded)>;

class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;

  virtual void SignIn(ServiceCallback done = {}) = 0;
  virtual bool IsSignedIn() const = 0;
  // Fails while not signed in.
  virtual void SubmitScore(std::string_view leaderboardId, std::int64_t score, ServiceCallback done = {}) = 0;
  // Unlocking an unlocked achievement succeeds and changes nothing.
  virtual void UnlockAchievement(std::string_view achievementId, ServiceCallback done = {}) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
  // An account whose screens the game draws hands them to presenter (an
  // empty one: to nobody); an account with screens of its own ignores it.
  virtual void SetScreenPresenter(ScreenPresenter presenter) { (void)presenter; }
};

}  // namespace zorvane
