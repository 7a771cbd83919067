/*
 * Counts rewards into the menu's counters, one kind at a time. AddReward and AddCreditedReward
 * gather amounts in two arrays; OnFrame moves one slot into ID and amount and starts CountUp,
 * whose steps go through CreditStep. ID doubles as the sign that a count-up runs, so it stays set
 * until the last step is over, and amount must fall with each step because Behind and CreditRest
 * read it as what is left.
 */
#include "hud/UIAddRewards.h"

#include <cstddef>
#include <cstdint>

#include "core/EventBroker.h"
#include "game/PoolIds.h"
#include "game/SaveKeys.h"
#include "game/SoundIds.h"
#include "hud/StoredCurrency.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectPlacement.h"

namespace zorvane {
namespace {

constexpr int kNoKind = -1;
constexpr int kCoinsKind = 0;
constexpr int kGemsKind = 1;
constexpr int kKindCount = 2;

struct RewardKind {
  std::string_view id;
  std::string_view key;
  int effectPoolId;
};
// Rows must keep the order of kCoinsKind and kGemsKind, since the same numbers index this table,
// pending and credited.
constexpr std::array<RewardKind, kKindCount> kKinds = {{
    {UIAddRewards::kCoinsReward, SaveKeys::kCoins, MenuPoolId::kCoinEffect},
    {UIAddRewards::kGemsReward, SaveKeys::kGems, MenuPoolId::kGemEffect},
}};

int KindOf(std::string_view rewardID) {
  for (int k = 0; k < kKindCount; ++k) {
    if (kKinds[static_cast<std::size_t>(k)].id == rewardID) return k;
  }
  return kNoKind;
}

const RewardKind& Kind(int kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

void UIAddRewards::OnEnabled() { EventBroker::addReward.Add(this, &UIAddRewards::AddReward); }

void UIAddRewards::OnDisabled() {
  EventBroker::addReward.Remove(this, &UIAddRewards::AddReward);
  // A disabled component keeps its sequences while its object stays on.
  StopAllSequences();
  // Comes after the sequences are stopped, so no later step can credit again what is settled here.
  CreditRest();
}

void UIAddRewards::OnFrame() {
  RefreshRewards();
  ShowBehind();
}

void UIAddRewards::AddReward(std::string_view rewardID, int rewardAmount) {
  const int kind = KindOf(rewardID);
  if (kind == kNoKind || rewardAmount <= 0) return;
  if (menu == nullptr) {
    StoredCurrency::Add(Store(), Kind(kind).key, rewardAmount);
    return;
  }
  int& slot = pending[static_cast<std::size_t>(kind)];
  slot = StoredCurrency::SaturatingAdd(slot, rewardAmount);
  canRefresh = true;
}

void UIAddRewards::AddCreditedReward(std::string_view rewardID, int rewardAmount) {
  const int kind = KindOf(rewardID);
  // Without a panel to fly into there is nothing to show.
  if (kind == kNoKind || rewardAmount <= 0 || menu == nullptr) return;
  int& slot = credited[static_cast<std::size_t>(kind)];
  slot = StoredCurrency::SaturatingAdd(slot, rewardAmount);
  canRefresh = true;
}

// With 70 left of a running credited count-up and 30 more in the slot, the lag is 100 and a stored
// 500 shows as 400. Other count-ups add nothing, as their rest is not in the store yet.
int UIAddRewards::Behind(int kind) const {
  const int running = Counting() && countingCredited_ && KindOf(ID) == kind ? amount : 0;
  return StoredCurrency::SaturatingAdd(credited[static_cast<std::size_t>(kind)], running);
}

void UIAddRewards::ShowBehind() {
  // The menu fills its counters from the store when it opens; a credited
  // reward must not show before its count-up.
  if (!MenuShown()) return;
  for (int k = 0; k < kKindCount; ++k) {
    const int behind = Behind(k);
    Label* label = k == kCoinsKind ? coinText : gemsText;
    if (behind <= 0 || label == nullptr) continue;
    label->SetNumber(std::int64_t{StoredCurrency::Read(Store(), Kind(k).key)} - behind);
  }
}

bool UIAddRewards::MenuShown() const {
  return menu != nullptr && !menu->IsDestroyed() && menu->ActiveInHierarchy();
}

void UIAddRewards::RefreshRewards() {
  if (!canRefresh || Counting() || !MenuShown()) return;
  int next = kNoKind;
  bool fromCredited = false;
  // Coins of either sort go before gems, and within a kind pending goes before credited.
  for (int k = 0; k < kKindCount && next == kNoKind; ++k) {
    if (pending[static_cast<std::size_t>(k)] > 0) {
      next = k;
    } else if (credited[static_cast<std::size_t>(k)] > 0) {
      next = k;
      fromCredited = true;
    }
  }
  if (next == kNoKind) {
    canRefresh = false;
    return;
  }
  int& slot =
      fromCredited ? credited[static_cast<std::size_t>(next)] : pending[static_cast<std::size_t>(next)];
  const int total = slot;
  // Emptied before amount takes the total over, or Behind would count a credited reward twice;
  // rewards raised from now on gather for the next count-up.
  slot = 0;
  canRefresh = pending[kCoinsKind] > 0 || pending[kGemsKind] > 0 || credited[kCoinsKind] > 0 ||
               credited[kGemsKind] > 0;
  countingCredited_ = fromCredited;
  ID = Kind(next).id;
  amount = total;
  StartSequence(CountUp(next, total));
}

Sequence UIAddRewards::CountUp(int kind, int total) {
  co_await WaitGameSeconds(kStartDelaySeconds);
  const int step = total / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    while (!MenuShown()) co_await NextFrame();
    // A total of 47 gives nine steps of 4 and a last one of 11. A total below 10 gives nine steps
    // of 0, still with sound and effect, and then all of it at once.
    CreditStep(kind, i + 1 < kSteps ? step : amount);
    co_await WaitGameSeconds(wait);
  }
  ID = {};
}

void UIAddRewards::CreditStep(int kind, int step) {
  // Lowered before Behind is read below, so the label includes this step: a credited 100 within a
  // stored 500 shows 410 after the first step.
  amount -= step;
  const RewardKind& rewardKind = Kind(kind);
  PreferenceStore& store = Store();
  const std::int64_t stored = countingCredited_ ? StoredCurrency::Read(store, rewardKind.key)
                                                : StoredCurrency::Add(store, rewardKind.key, step);
  Label* label = kind == kCoinsKind ? coinText : gemsText;
  if (label != nullptr) label->SetNumber(stored - Behind(kind));
  EventBroker::CallPlaySound(SoundId::kCoin);
  const RectPlacement* at = kind == kCoinsKind ? coinTextPosition : gemsTextPosition;
  if (at != nullptr) EventBroker::CallSpawnEffect(rewardKind.effectPoolId, at->WorldPosition());
}

void UIAddRewards::CreditRest() {
  PreferenceStore& store = Store();
  // RefreshRewards takes ID from the table, so KindOf finds its row again here.
  if (Counting() && !countingCredited_ && amount > 0)
    StoredCurrency::Add(store, Kind(KindOf(ID)).key, amount);
  for (int k = 0; k < kKindCount; ++k) {
    int& slot = pending[static_cast<std::size_t>(k)];
    if (slot > 0) StoredCurrency::Add(store, Kind(k).key, slot);
    slot = 0;
    // Already in the store: only the showing is left undone.
    credited[static_cast<std::size_t>(k)] = 0;
  }
  countingCredited_ = false;
  ID = {};
  amount = 0;
  canRefresh = false;
}

PreferenceStore& UIAddRewards::Store() const { return *Rt().Services().store; }

}  // namespace zorvane
