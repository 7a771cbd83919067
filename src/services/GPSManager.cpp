#include "services/GPSManager.h"

#include <cstdint>

#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/services/GameServicesClient.h"
#include "platform/store/PreferenceStore.h"
#include "services/GameServicesIds.h"

namespace zorvane {

GPSManager::~GPSManager() {
  if (instance == this) instance = nullptr;
}

void GPSManager::OnCreated() {
  if (instance != nullptr && instance != this && !instance->Object().IsDestroyed()) {
    Rt().Destroy(instance->Object());
  }
  instance = this;
  Object().KeepAcrossSceneLoads();
}

void GPSManager::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void GPSManager::OnFirstFrame() {
  if (!loggedIn) {
    loggedIn = true;
    // A sign-in that completes later, still in this process, submits what
    // waits by then: the glue current at that moment does it.
    Rt().Services().gameServices->SignIn([](bool signedIn) {
      if (signedIn && instance != nullptr && !instance->submitted_) instance->SubmitLeaderboard();
    });
  }
  // A sign-in answered at once has submitted already: once per start.
  if (!submitted_) SubmitLeaderboard();
}

void GPSManager::SubmitLeaderboard() {
  PreferenceStore* store = Rt().Services().store;
  GameServicesClient* client = Rt().Services().gameServices;
  if (store->GetInt(SaveKeys::kSubmitHighscore) != 1 || !client->IsSignedIn()) return;
  submitted_ = true;
  const std::int32_t score = store->GetInt(SaveKeys::kHighscore);
  // The store outlives every glue; the answer may come after this one is gone.
  client->SubmitScore(kGameServicesIds.Leaderboard(LeaderboardNames::Highscore), std::int64_t{score},
                      [store, score](bool taken) {
                        // A better score stored meanwhile still waits for its own submission.
                        if (taken && store->GetInt(SaveKeys::kHighscore) == score)
                          store->SetInt(SaveKeys::kSubmitHighscore, 0);
                      });
}

void GPSManager::SubmitAchievement(int achievementNumber) {
  if (achievementNumber < 0 || achievementNumber >= AchievementId::kCount) return;
  Rt().Services().gameServices->UnlockAchievement(
      kGameServicesIds.Achievement(static_cast<AchievementNames>(achievementNumber)));
}

void GPSManager::ShowAchievementUI() { Rt().Services().gameServices->ShowAchievements(); }

void GPSManager::ShowLeaderboardUI() { Rt().Services().gameServices->ShowLeaderboards(); }

}  // namespace zorvane
