#include "services/AdsManager.h"

#include <ostream>

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/AdService.h"
#include "progression/AchievementManager.h"
#include "progression/DailyRewards.h"

namespace zorvane {
AdsManager::~AdsManager() {
  if (instance == this) instance = nullptr;
}

void AdsManager::OnCreated() {
  if (instance != nullptr && instance != this && !instance->Object().IsDestroyed()) {
    Rt().Destroy(instance->Object());
  }
  instance = this;
  Object().KeepAcrossSceneLoads();
  referencesScene_ = Rt().Scenes().Serial();
  watched_ = &Rt().GetMetrics().Get(kAdvertsWatched);
  closed_ = &Rt().GetMetrics().Get(kAdvertsClosed);
}

void AdsManager::OnFirstFrame() {
  if (Rt().Scenes().ActiveScene() != SceneId::kMenu && !initializeOutsideMenu) return;
  AdService& ads = *Rt().Services().ads;
  if (!ads.UserConsentRecorded()) ads.SetUserConsent(true);
  ads.Initialize();
}

void AdsManager::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void AdsManager::ShowRewarded(int rewNum) {
  rewardNumber = rewNum;
  last_ = {rewNum, Rt().Scenes().Serial()};
  AdService& ads = *Rt().Services().ads;
  if (!ads.IsRewardedAvailable()) return;
  // The result comes frames later, possibly after a newer glue has replaced
  // this one; it goes to whichever glue is current then, never to a
  // destroyed one, and carries its own request.
  ads.ShowRewarded([request = last_](AdResult result, std::string_view) {
    if (instance == nullptr) return;
    instance->Count(result);
    instance->Complete(request, result == AdResult::kWatched);
  });
}

void AdsManager::Count(AdResult result) {
  if (result == AdResult::kWatched) watched_->Add();
  if (result == AdResult::kSkipped) closed_->Add();
}

void AdsManager::CompleteMethod(bool completed, std::string_view /*advertiser*/) {
  Complete(last_, completed);
}

void AdsManager::Complete(const Request& request, bool completed) {
  // Asked in a scene since replaced: the run to revive or the panel to
  // credit is gone.
  if (request.scene != Rt().Scenes().Serial()) return;
  if (completed) {
    GiveReward(request.rewardNumber);
    return;
  }
  // Only a revive left unwatched has a consequence: the offer is gone and
  // the track starts over.
  if (request.rewardNumber == kReviveReward) GameManager::CallsToRestartLevel(Rt().Scenes().ActiveScene());
}

void AdsManager::GiveReward(int reward) {
  switch (reward) {
    case kCoinsReward:
      EventBroker::CallAddReward(SaveKeys::kCoins, kRewardAmount);
      break;
    case kGemsReward:
      EventBroker::CallAddReward(SaveKeys::kGems, kRewardAmount);
      break;
    case kReviveReward:
      if (GameManager* run = Rt().FindActive<GameManager>()) run->ReviveMethod();
      break;
    case kDailyReward:
      if (DailyRewards* panel = LivePanel(dailyRewards)) panel->GetDailyRewardAfterAd();
      break;
    case kAchievementReward:
      if (AchievementManager* panel = LivePanel(achievementManager)) panel->GetAchievementReward();
      break;
    default:
      break;
  }
}

template <class Panel>
Panel* AdsManager::LivePanel(Panel* panel) const {
  // The references point into the scene the glue was built with; once that
  // scene is replaced they are gone, and so is any panel to pay.
  if (panel == nullptr || Rt().Scenes().Serial() != referencesScene_) return nullptr;
  return panel->IsActiveAndEnabled() ? panel : nullptr;
}

}  // namespace zorvane
