#pragma once
// A game-services account kept on this computer: the local player is
// signed in on request, each leaderboard keeps the best score submitted,
// and unlocked achievements stay unlocked. Everything is kept in
// "game-services.txt" in the data folder and written before a request
// reports success; a request whose write fails reports failure and changes
// nothing. Callbacks are called before the request returns.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/GameServicesClient.h"
#include "platform/services/local/ServiceDataFile.h"

namespace zorvane {

class LocalGameServices final : public GameServicesClient {
 public:
  static constexpr std::size_t kMaxIdLength = 256;

  // Shows one of the service's screens: a title and its lines. The window
  // backend may set one; the default prints them on stdout.
  using Presenter = std::function<void(std::string_view title, const std::vector<std::string>& lines)>;

  explicit LocalGameServices(std::filesystem::path dataFolder, std::string playerName = "Local player");

  void SignIn(ServiceCallback done = {}) override;
  bool IsSignedIn() const override { return signedIn_; }
  const std::string& PlayerName() const { return playerName_; }

  // Keeps the higher of the stored and the submitted score. Fails while
  // signed out, or for an empty or overlong id.
  void SubmitScore(std::string_view leaderboardId, std::int64_t score, ServiceCallback done = {}) override;
  void UnlockAchievement(std::string_view achievementId, ServiceCallback done = {}) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const;
  bool IsUnlocked(std::string_view achievementId) const;

  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

 private:
  void Load();
  bool Save() const;
  bool Accepts(std::string_view id) const;
  void Present(std::string_view title, const std::vector<std::string>& lines) const;

  ServiceDataFile file_;
  std::string playerName_;
  bool signedIn_ = false;
  std::map<std::string, std::int64_t, std::less<>> best_;
  std::set<std::string, std::less<>> unlocked_;
  Presenter presenter_;
};

}  // namespace zorvane
