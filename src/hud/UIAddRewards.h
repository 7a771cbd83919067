#pragma once
// The reward fly-in: the one place where rewards (quests, achievements, the
// daily reward, adverts) are credited to the stored currencies. Handler of
// addReward, added in OnEnabled and removed in OnDisabled.
//
// A reward waits until the menu panel is shown, then is counted into its
// stored key in ten visible steps: the counter label shows the new stored
// value, the pickup sound plays and a sparkle is spawned at the counter.
// The count-up starts 1 game second after the panel is seen and takes
// `wait` game seconds per step; it holds while the panel is hidden and goes
// on when it is shown again.
//
// Every reward raised is credited once, in full, to its own key:
//   - rewards of both IDs raised before the panel shows are kept apart and
//     counted one after the other (coins first);
//   - a reward raised during a count-up waits for the next one;
//   - each step credits amount / 10 and the last step also the remainder;
//   - when the component is switched off (the scene is left) what is still
//     pending or not yet counted is written to the store at once.
// IDs other than "Coins" and "Gems", and amounts of 0 or less, credit nothing.
//
// A reward its granter has already written to the store, in one
// transaction with what it pays for (an achievement's claim), is handed
// over with AddCreditedReward instead: it counts up the same way but
// writes nothing, and until then the counter shows the stored total less
// what is still to be shown.
// Without a menu panel (a scene with nothing to fly into) a reward is
// credited at once.
//
// Scene set-up: put the component on an object that stays on for the whole
// scene, not on the panel. The scene objects are not owned; a missing label
// or placement is skipped.
#include <array>
#include <string_view>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class Label;
class PreferenceStore;
class RectPlacement;
class SceneObject;

class UIAddRewards : public Component {
 public:
  static constexpr std::string_view kCoinsReward = "Coins";
  static constexpr std::string_view kGemsReward = "Gems";
  static constexpr int kSteps = 10;
  // Game seconds from the panel being seen to the first step.
  static constexpr float kStartDelaySeconds = 1.0f;

  // Scene settings.
  // Rewards are counted while this panel and all its parents are active.
  SceneObject* menu = nullptr;
  // Where the sparkles appear (through the main camera).
  RectPlacement* coinTextPosition = nullptr;
  RectPlacement* gemsTextPosition = nullptr;
  // The menu's counters.
  Label* coinText = nullptr;
  Label* gemsText = nullptr;

  // Pending rewards raised but not yet counted, summed per reward kind
  // (0 coins, 1 gems).
  std::array<int, 2> pending{};
  // Rewards already in the store and not yet shown counting up, per kind.
  std::array<int, 2> credited{};
  // Some pending reward waits to be counted.
  bool canRefresh = false;
  // The running count-up: its reward ID (empty while none runs) and the
  // part of its amount not yet credited.
  std::string_view ID;
  int amount = 0;
  // Game seconds between two steps.
  const float wait = 0.1f;

  void OnEnabled() override;
  void OnDisabled() override;
  // Starts the next count-up when one is pending, none runs and the menu
  // panel is shown (RefreshRewards).
  void OnFrame() override;

  // Handler of addReward.
  void AddReward(std::string_view rewardID, int rewardAmount);
  // Shows a reward its granter has already stored: the count-up without
  // the writes.
  void AddCreditedReward(std::string_view rewardID, int rewardAmount);

  bool MenuShown() const;
  bool Counting() const { return !ID.empty(); }

 private:
  void RefreshRewards();
  Sequence CountUp(int kind, int total);
  void CreditStep(int kind, int step);
  // What the counter of a kind lags behind the store: credited rewards not
  // yet shown.
  int Behind(int kind) const;
  void ShowBehind();

  // The running count-up shows a credited reward (writes nothing).
  bool countingCredited_ = false;
  // Writes everything not yet credited to the store.
  void CreditRest();
  PreferenceStore& Store() const;
};

}  // namespace zorvane
