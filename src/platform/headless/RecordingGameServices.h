#pragma once
// Headless game-services client for tests: records every call with its
// arguments and answers callbacks at once with the scripted outcome.
// Requests succeed while signed in, unless the test makes them fail.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/GameServicesClient.h"

namespace zorvane {

class RecordingGameServices final : public GameServicesClient {
 public:
  struct ScoreCall {
    std::string leaderboardId;
    std::int64_t score;
  };

  void SignIn(ServiceCallback done = {}) override;
  bool IsSignedIn() const override { return signedIn_; }
  void SubmitScore(std::string_view leaderboardId, std::int64_t score, ServiceCallback done = {}) override;
  void UnlockAchievement(std::string_view achievementId, ServiceCallback done = {}) override;
  void ShowAchievements() override { ++achievementScreens_; }
  void ShowLeaderboards() override { ++leaderboardScreens_; }

  // Scripting.
  void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
  void SetRequestsSucceed(bool succeed) { requestsSucceed_ = succeed; }

  // Records.
  int SignInCalls() const { return signInCalls_; }
  const std::vector<ScoreCall>& Scores() const { return scores_; }
  const std::vector<std::string>& Achievements() const { return achievements_; }
  int AchievementScreens() const { return achievementScreens_; }
  int LeaderboardScreens() const { return leaderboardScreens_; }

 private:
  bool RequestSucceeds() const { return signedIn_ && requestsSucceed_; }

  bool signInSucceeds_ = true;
  bool requestsSucceed_ = true;
  bool signedIn_ = false;
  int signInCalls_ = 0;
  std::vector<ScoreCall> scores_;
  std::vector<std::string> achievements_;
  int achievementScreens_ = 0;
  int leaderboardScreens_ = 0;
};

}  // namespace zorvane
