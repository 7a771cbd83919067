#pragma once
// A game-services account kept on this computer: the local player is
// signed in on request, each leaderboard keeps the best kBoardSize runs
// submitted (score and moment), its best being the leaderboard's score, and
// unlocked achievements stay unlocked with the moment they were. Everything
// is kept in "game-services.txt" in the data folder and written before a
// request reports success; a request whose write fails reports failure and
// changes nothing. Callbacks are called before the request returns.
//
// Its screens are drawn by the game: ShowAchievements and ShowLeaderboards
// hand what they show to the screen presenter, and without one show
// nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/GameServicesClient.h"
#include "platform/services/local/ServiceDataFile.h"

namespace zorvane {

class LocalGameServices final : public GameServicesClient {
 public:
  static constexpr std::size_t kMaxIdLength = 256;
  static constexpr std::size_t kBoardSize = 10;

  // Seconds since 1970-01-01 UTC, now.
  using Clock = std::function<std::int64_t()>;

  struct Run {
    std::int64_t score = 0;
    std::optional<std::int64_t> unixSeconds;  // absent for runs kept by older versions
  };

  explicit LocalGameServices(std::filesystem::path dataFolder, std::string playerName = "Local player");

  void SignIn(ServiceCallback done = {}) override;
  bool IsSignedIn() const override { return signedIn_; }
  const std::string& PlayerName() const { return playerName_; }

  // Puts the run among the board's best kBoardSize (a score already on the
  // board is the same run submitted again and changes nothing). A score
  // too low for the board is accepted and not kept. Fails while signed out,
  // or for an empty or overlong id.
  void SubmitScore(std::string_view leaderboardId, std::int64_t score, ServiceCallback done = {}) override;
  void UnlockAchievement(std::string_view achievementId, ServiceCallback done = {}) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;
  void SetScreenPresenter(ScreenPresenter presenter) override { presenter_ = std::move(presenter); }

  std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const;
  // Best first; empty for a board with no run.
  std::vector<Run> Runs(std::string_view leaderboardId) const;
  bool IsUnlocked(std::string_view achievementId) const;

  // The clock the moments are read from; the system clock by default.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // Where a failed save says so; see ServiceDataFile.
  void SetDiagnostics(std::ostream& diagnostics) { file_.SetDiagnostics(diagnostics); }

 private:
  struct Unlock {
    std::string id;
    std::optional<std::int64_t> unixSeconds;
  };

  void Load();
  bool Save() const;
  bool Accepts(std::string_view id) const;
  void Present(const ServiceScreen& screen) const;

  ServiceDataFile file_;
  std::string playerName_;
  bool signedIn_ = false;
  std::map<std::string, std::vector<Run>, std::less<>> boards_;
  std::vector<Unlock> unlocked_;  // in the order unlocked
  ScreenPresenter presenter_;
  Clock clock_;
};

}  // namespace zorvane
