#pragma once
// The achievements panel: per achievement its title, its count against its
// goal, a fill bar and a claim button, and the badge with the number of
// rewards waiting to be claimed. Every achievement done but not claimed is
// handed to the game-services glue at every refresh.
//
// A claim plays a rewarded advert (reward number 5). When the advert was
// watched to the end the ads glue calls GetAchievementReward, which pays
// the achievement the advert was shown for, and only if it is done and not
// claimed: a late, stray or repeated result pays nothing. The "Owned" mark
// and the coins are written in one store transaction, so no crash can split
// them; the reward fly-in then only shows the coins counting up.
//
// Lifecycle: OnCreated shows the titles; OnEnabled / OnDisabled subscribe
// and unsubscribe RefreshAchievementsByEvent on increaseAchievementCounter;
// OnFirstFrame refreshes. Put it on an object that stays on with the scene
// (not on the panel), so the badge is right while the panel is closed, and
// after the AchievementMonitor, which must count an increase first.
//
// Scene references are not owned; a missing label, bar, button or badge is
// skipped. The per-achievement lists are indexed by achievement number.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/AchievementIds.h"
#include "game/SaveKeys.h"
#include "platform/Component.h"

namespace zorvane {

class Button;
class Image;
class Label;
class PreferenceStore;
class SceneObject;
class UIAddRewards;

class AchievementManager : public Component {
 public:
  static constexpr int kCount = AchievementId::kCount;
  static constexpr int kNoClaim = -1;
  static constexpr std::string_view kClaimText = "Claim";
  static constexpr std::string_view kClaimedText = "Claimed";

  template <class T>
  using PerAchievement = std::array<T, kCount>;

  // Scene settings.
  PerAchievement<Image*> fills{};
  PerAchievement<Label*> counterTexts{};
  // Button i calls ClaimBtn(i).
  PerAchievement<Button*> claimBtn{};
  // The reward amount, kClaimText or kClaimedText.
  PerAchievement<Label*> rewardText{};
  PerAchievement<Label*> achievHeaders{};
  PerAchievement<std::string_view> achievementIds = AchievementId::kAll;
  // Goals of 1 or more, and coin rewards.
  PerAchievement<int> goals{};
  PerAchievement<int> rewards{};
  // The badge and the number on it.
  SceneObject* notification = nullptr;
  Label* notifText = nullptr;
  // Shows a paid reward counting into the menu's coins; may be absent.
  UIAddRewards* flyIn = nullptr;

  // Read from the store on each refresh.
  PerAchievement<std::int32_t> counters{};
  // Done but not claimed, at the last refresh.
  int achievedAchievementsCounter = 0;
  // The achievement whose claim advert runs, or kNoClaim.
  int achievementNumForAd = kNoClaim;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

  // Bound to claim button i: plays the claim advert for achievement i when
  // it is claimable; with no advert ready nothing happens.
  void ClaimBtn(int achievementNumber);
  // Called by the ads glue when a reward-5 advert was watched to the end.
  void GetAchievementReward();
  void RefreshAchievements();
  // Handler of increaseAchievementCounter; the arguments are not used.
  void RefreshAchievementsByEvent(std::string_view achievementID, int increase);

  // Done (counter at or above goal) and not claimed, as the store says now.
  bool Claimable(int achievementNumber) const;

 private:
  void RefreshRow(const PreferenceStore& store, int i);
  void ShowBadge();
};

}  // namespace zorvane
