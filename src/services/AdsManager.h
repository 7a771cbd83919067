#pragma once
// The rewarded-advert glue: the only bridge between the advertising service
// and the game. A requester calls AdsManager::instance->ShowRewarded with a
// reward number; when the service reports that the advert was watched to the
// end, the glue hands out what the number stands for:
//   1  addReward("Coins", 100)      2  addReward("Gems", 100)
//   3  the scene's GameManager::ReviveMethod; not watched: the active scene
//      is restarted through GameManager::CallsToRestartLevel
//   4  the daily reward, 5  the achievement reward: handed out by the daily
//      rewards and achievements panels once they are wired to the glue;
//      until then a result for them gives nothing
// With no advert ready a request does nothing at all.
//
// One glue at a time: it lives in the menu scene and survives scene loads,
// and a newer one (the menu entered again) destroys the older. The one whose
// first frame falls in the menu initializes the advertising service.
#include <string_view>

#include "platform/Component.h"

namespace zorvane {

class AdsManager : public Component {
 public:
  static constexpr int kCoinsReward = 1;
  static constexpr int kGemsReward = 2;
  static constexpr int kReviveReward = 3;
  static constexpr int kDailyReward = 4;
  static constexpr int kAchievementReward = 5;
  static constexpr int kRewardAmount = 100;
  static constexpr int kMenuScene = 1;

  // The current glue; set when one is created, cleared when it is destroyed.
  static inline AdsManager* instance = nullptr;

  // The reward number of the last request; a result is read with the number
  // current when it arrives.
  int rewardNumber = 0;

  ~AdsManager() override;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Shows a rewarded advert for reward number rewNum if one is ready; the
  // outcome arrives later through CompleteMethod.
  void ShowRewarded(int rewNum);
  // The outcome of the advert: completed when it was watched to the end.
  // advertiser names the ad network and is not used.
  void CompleteMethod(bool completed, std::string_view advertiser);

 private:
  void GiveReward();
};

}  // namespace zorvane
