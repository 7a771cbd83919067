/*
 * Rebuilds the achievement rows and the badge from the preference store, which holds the counts
 * and the claimed marks. A claim goes from the button through an advert to the payment, and
 * achievementNumForAd carries the achievement's number across that gap. Whether it can be claimed
 * is checked against the store both before the advert and again before paying, so the displayed
 * state never decides a payment.
 */
#include "progression/AchievementManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/EventBroker.h"
#include "hud/StoredCurrency.h"
#include "hud/UIAddRewards.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdsManager.h"
#include "services/GPSManager.h"

namespace zorvane {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Also turns down kNoClaim, which is how a result with no claim pending ends without a payment.
bool InRange(int i) { return i >= 0 && i < AchievementManager::kCount; }

// A goal below 1 would make the achievement done before anything counted.
int GoalOf(int goal) { return std::max(goal, 1); }

void SetText(Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

void AchievementManager::OnCreated() {
  for (int i = 0; i < kCount; ++i) SetText(achievHeaders[At(i)], achievementIds[At(i)]);
}

void AchievementManager::OnEnabled() {
  EventBroker::increaseAchievementCounter.Add(this, &AchievementManager::RefreshAchievementsByEvent);
}

void AchievementManager::OnDisabled() {
  EventBroker::increaseAchievementCounter.Remove(this, &AchievementManager::RefreshAchievementsByEvent);
}

void AchievementManager::OnFirstFrame() { RefreshAchievements(); }

// The event only triggers a full re-read; the new count must already be in the store.
void AchievementManager::RefreshAchievementsByEvent(std::string_view /*achievementID*/, int /*increase*/) {
  RefreshAchievements();
}

// Reads the store rather than the counters of the last refresh, which may be out of date.
bool AchievementManager::Claimable(int i) const {
  if (!InRange(i)) return false;
  const PreferenceStore& store = *Rt().Services().store;
  const std::string_view id = achievementIds[At(i)];
  const bool claimed = store.GetInt(SaveKeys::AchievementOwned(id)) != 0;
  return !claimed && store.GetInt(id) >= GoalOf(goals[At(i)]);
}

void AchievementManager::ClaimBtn(int i) {
  if (!Claimable(i) || AdsManager::instance == nullptr) return;
  // Stored before the advert starts, because GetAchievementReward takes no argument and has to
  // find the number here.
  achievementNumForAd = i;
  AdsManager::instance->ShowRewarded(AdsManager::kAchievementReward);
}

void AchievementManager::GetAchievementReward() {
  const int i = achievementNumForAd;
  // One advert pays once: a repeated or stray result finds nothing to pay.
  achievementNumForAd = kNoClaim;
  if (!Claimable(i)) return;
  PreferenceStore& store = *Rt().Services().store;
  // A negative reward setting pays 0 instead of taking coins away.
  const int reward = std::max(rewards[At(i)], 0);
  {
    // The inner block ends the transaction before the fly-in and the refresh run, so both follow
    // the finished write.
    StoreTransaction claim(store);
    store.SetInt(SaveKeys::AchievementOwned(achievementIds[At(i)]), 1);
    StoredCurrency::Add(store, SaveKeys::kCoins, reward);
  }
  if (flyIn != nullptr) flyIn->AddCreditedReward(UIAddRewards::kCoinsReward, reward);
  RefreshAchievements();
}

void AchievementManager::RefreshAchievements() {
  const PreferenceStore& store = *Rt().Services().store;
  counters = {};
  // RefreshRow adds to this count, so without the reset the badge would grow with every refresh.
  achievedAchievementsCounter = 0;
  for (int i = 0; i < kCount; ++i) RefreshRow(store, i);
  ShowBadge();
}

// A count past the goal is shown capped: 120 of 100 reads "100 / 100", while 30 of 50 reads "30 /
// 50" with the bar at 0.6. A claimed row keeps a full bar even if its count is below the goal, for
// instance after the goal was raised.
void AchievementManager::RefreshRow(const PreferenceStore& store, int i) {
  const std::size_t a = At(i);
  const std::string_view id = achievementIds[a];
  // A negative counter can only come from a store edited outside the game.
  counters[a] = std::max(store.GetInt(id), std::int32_t{0});
  const int goal = GoalOf(goals[a]);
  if (counterTexts[a] != nullptr) {
    counterTexts[a]->SetText(std::to_string(std::min(counters[a], goal)) + " / " + std::to_string(goal));
  }
  const bool claimed = store.GetInt(SaveKeys::AchievementOwned(id)) != 0;
  const bool done = counters[a] >= goal;
  if (claimBtn[a] != nullptr) claimBtn[a]->interactable = done && !claimed;
  if (fills[a] != nullptr) fills[a]->SetFillAmount(done || claimed ? 1.0f : float(counters[a]) / float(goal));
  if (claimed) {
    SetText(rewardText[a], kClaimedText);
  } else if (!done) {
    // An unfinished row shows the coins it will pay; this also replaces any earlier text.
    if (rewardText[a] != nullptr) rewardText[a]->SetNumber(rewards[a]);
  } else {
    SetText(rewardText[a], kClaimText);
    ++achievedAchievementsCounter;
    // Runs again at each refresh until the reward is claimed, so an achievement reached while no
    // instance existed is still handed over later.
    if (GPSManager::instance != nullptr) GPSManager::instance->SubmitAchievement(i);
  }
}

void AchievementManager::ShowBadge() {
  const bool waiting = achievedAchievementsCounter != 0;
  if (notification != nullptr) notification->SetActive(waiting);
  if (notifText == nullptr) return;
  if (waiting) {
    notifText->SetNumber(achievedAchievementsCounter);
  } else {
    notifText->SetText({});
  }
}

}  // namespace zorvane
