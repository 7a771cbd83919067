#pragma once
// The rewarded-advert glue: the only bridge between the advertising service
// and the game. A requester calls AdsManager::instance->ShowRewarded with a
// reward number; when the service reports that the advert was watched to the
// end, the glue hands out what the number stands for:
//   1  addReward("Coins", 100)      2  addReward("Gems", 100)
//   3  the scene's GameManager::ReviveMethod; not watched: the active scene
//      is restarted through GameManager::CallsToRestartLevel
//   4  dailyRewards.GetDailyRewardAfterAd, while that panel lives
//   5  achievementManager.GetAchievementReward, while that panel lives
// With no advert ready a request does nothing at all.
//
// Each result answers the request it was shown for: it is read with that
// request's reward number, not with whatever was asked for since, and it is
// dropped when the scene it was asked in has been replaced (a revive for a
// run that is gone, coins for a menu that was left).
//
// One glue at a time: it lives in the menu scene and survives scene loads,
// and a newer one (the menu entered again) destroys the older. The one whose
// first frame falls in the menu initializes the advertising service; so does
// one a track scene makes for itself when the game was started in the track
// (initializeOutsideMenu), since no menu will.
#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/services/AdService.h"

namespace zorvane {

class AchievementManager;
class DailyRewards;
class MenuManager;
class Metric;

class AdsManager : public Component {
 public:
  static constexpr int kCoinsReward = 1;
  static constexpr int kGemsReward = 2;
  static constexpr int kReviveReward = 3;
  static constexpr int kDailyReward = 4;
  static constexpr int kAchievementReward = 5;
  static constexpr int kRewardAmount = 100;

  // The current glue; set when one is created, cleared when it is destroyed.
  static inline AdsManager* instance = nullptr;

  // Scene settings, not owned; each may be absent. menuManager is read by
  // nothing; dailyRewards takes reward 4, achievementManager reward 5. They
  // are used only while the scene the glue was created in is on, and while
  // the component is enabled.
  MenuManager* menuManager = nullptr;
  DailyRewards* dailyRewards = nullptr;
  AchievementManager* achievementManager = nullptr;
  // Set by a track scene that makes its own glue: it initializes the
  // service although its first frame is not in the menu.
  bool initializeOutsideMenu = false;

  // The reward number of the last request.
  int rewardNumber = 0;

  ~AdsManager() override;

  // Report counters: adverts watched to the end and closed before it.
  static constexpr char kAdvertsWatched[] = "adverts_watched";
  static constexpr char kAdvertsClosed[] = "adverts_closed";

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Shows a rewarded advert for reward number rewNum if one is ready; the
  // outcome arrives later, for this request.
  void ShowRewarded(int rewNum);
  // The outcome of the last request: completed when it was watched to the
  // end. advertiser names the ad network and is not used.
  void CompleteMethod(bool completed, std::string_view advertiser);

 private:
  struct Request {
    int rewardNumber = 0;
    // SceneManager::Serial() of the scene it was asked in.
    std::uint64_t scene = 0;
  };

  void Complete(const Request& request, bool completed);
  void Count(AdResult result);
  void GiveReward(int reward);

  template <class Panel>
  Panel* LivePanel(Panel* panel) const;

  Request last_;
  // SceneManager::Serial() of the scene the references point into.
  std::uint64_t referencesScene_ = 0;
  Metric* watched_ = nullptr;
  Metric* closed_ = nullptr;
};

}  // namespace zorvane
