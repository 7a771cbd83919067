/*
 * Each call is recorded before its callback runs, so the callback already sees it in the records.
 */
#include "platform/headless/RecordingGameServices.h"

namespace zorvane {

void RecordingGameServices::SignIn(ServiceCallback done) {
  ++signInCalls_;
  // A failed attempt leaves an earlier sign-in standing, so later requests can still succeed.
  if (signInSucceeds_) signedIn_ = true;
  if (done) done(signInSucceeds_);
}

void RecordingGameServices::SubmitScore(std::string_view leaderboardId, std::int64_t score,
                                        ServiceCallback done) {
  scores_.push_back({std::string(leaderboardId), score});
  if (done) done(RequestSucceeds());
}

void RecordingGameServices::UnlockAchievement(std::string_view achievementId, ServiceCallback done) {
  achievements_.emplace_back(achievementId);
  if (done) done(RequestSucceeds());
}

}  // namespace zorvane
