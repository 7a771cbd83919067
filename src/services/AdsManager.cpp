#include "services/AdsManager.h"

#include "core/EventBroker.h"
#include "core/GameManager.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/AdService.h"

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
}

void AdsManager::OnFirstFrame() {
  AdService* ads = Rt().Services().ads;
  if (ads == nullptr || Rt().Scenes().ActiveScene() != kMenuScene) return;
  if (!ads->UserConsentRecorded()) ads->SetUserConsent(true);
  ads->Initialize();
}

void AdsManager::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void AdsManager::ShowRewarded(int rewNum) {
  rewardNumber = rewNum;
  AdService* ads = Rt().Services().ads;
  if (ads == nullptr || !ads->IsRewardedAvailable()) return;
  // The result comes frames later, possibly after a newer glue has replaced
  // this one; it goes to whichever glue is current then, never to a
  // destroyed one.
  ads->ShowRewarded([](AdResult result, std::string_view advertiser) {
    if (instance != nullptr) instance->CompleteMethod(result == AdResult::kWatched, advertiser);
  });
}

void AdsManager::CompleteMethod(bool completed, std::string_view /*advertiser*/) {
  if (completed) {
    GiveReward();
    return;
  }
  // Only a revive left unwatched has a consequence: the offer is gone and
  // the track starts over.
  if (rewardNumber == kReviveReward) GameManager::CallsToRestartLevel(Rt().Scenes().ActiveScene());
}

void AdsManager::GiveReward() {
  switch (rewardNumber) {
    case kCoinsReward:
      EventBroker::CallAddReward(SaveKeys::kCoins, kRewardAmount);
      break;
    case kGemsReward:
      EventBroker::CallAddReward(SaveKeys::kGems, kRewardAmount);
      break;
    case kReviveReward:
      if (GameManager* run = Rt().FindActive<GameManager>()) run->ReviveMethod();
      break;
    default:
      break;
  }
}

}  // namespace zorvane
