#pragma once
// The three active quests, drawn from a table of nine. Gameplay reports
// progress through EventBroker::quest (key, count); every active quest with
// that key takes the count. A quest that reaches its goal is announced once
// on the message line; when all three are done the set is announced, the
// "Fulfill Quests" achievement goes up, a reward of 30 gems becomes pending
// and three new quests are drawn. The reward is handed out (addReward) one
// game second after the next enabling of a quest manager that has someone
// to credit it.
//
// Lifecycle: OnEnabled subscribes Quest (quest) and ShowQuests
// (turnOnQuestUI), starts the reward hand-out, loads the quests and fills
// the list; OnFirstFrame marks quests already done so they are not
// announced again; OnDisabled unsubscribes and saves the counts. The
// quests and counts live in the preference store and survive launches; the
// announced flags live only here.
//
// Scene references are not owned and live with the scene; a missing one is
// skipped.
#include <array>
#include <string_view>

#include "game/AchievementIds.h"
#include "game/QuestKeys.h"
#include "game/SaveKeys.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class Animator;
class Image;
class Label;
class PreferenceStore;
class SceneObject;

class QuestManager : public Component {
 public:
  static constexpr int kQuestCount = SaveKeys::kQuestCount;
  static constexpr int kSlotCount = SaveKeys::kQuestSlotCount;

  // Game seconds from an enabling to the hand-out of a pending reward.
  static constexpr float kRewardDelaySeconds = 1.0f;
  static constexpr std::string_view kRewardID = "Gems";
  static constexpr int kRewardAmount = 30;
  // Completed sets whose reward waits at most; a larger stored count can only
  // come from outside the game and is cut to this.
  static constexpr int kMaxPendingSets = 10;
  static constexpr std::string_view kAchievementID = AchievementId::kFulfillQuests;

  // The quest table, by quest number: what the list shows, the key raised
  // with quest, and the count that completes the quest.
  std::array<std::string_view, kQuestCount> questsDescription = {
      "Jump",   "Collect Gems", "PickUp Magnet", "PickUp Double Coin", "PickUp Multiform",
      "Revive", "PickUp Coins", "Spiked Ball",   "Mega Jump",
  };
  std::array<std::string_view, kQuestCount> prefsNames = QuestKey::kAll;
  std::array<int, kQuestCount> goals = {10, 20, 3, 3, 3, 3, 100, 20, 15};

  // Scene settings.
  // The panel ShowQuests toggles. May be absent where the panel is opened
  // by other means (the menu): ShowQuests then only refreshes the list.
  SceneObject* questUI = nullptr;
  // The panel's animator; the quest logic does not drive it.
  Animator* anim = nullptr;
  // One entry per quest slot.
  std::array<Label*, kSlotCount> questsDescriptionText{};
  std::array<Label*, kSlotCount> counterText{};
  std::array<Image*, kSlotCount> fills{};
  // Tick marks, shown while the slot's quest is done.
  std::array<SceneObject*, kSlotCount> checkers{};

  // Quest number 0..8 and progress count of each slot. A count may end past
  // its goal (99 coins plus 2 is 101).
  std::array<int, kSlotCount> currentQuests{};
  std::array<int, kSlotCount> counters{};
  // Slot 0 / 1 / 2 has announced its completion.
  bool questNotified01 = false;
  bool questNotified02 = false;
  bool questNotified03 = false;

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  // Handler of quest: adds count to every active quest with this key that
  // is not yet done, then completes the set or announces new completions.
  // A key of no active quest is ignored. Does not touch the heap unless the
  // set is completed.
  void Quest(std::string_view prefsName, int count);
  // Handler of turnOnQuestUI: hides questUI if shown, else shows it and
  // refreshes the list.
  void ShowQuests();

  // Reads the three slots from the store, drawing a fresh set first when
  // there is none. A stored quest number outside 0..8 reads as 0; a slot
  // that then repeats an earlier slot's quest gets a new quest that no
  // other slot holds, with count 0, and is written back.
  void LoadDataFromPrefs();
  // Writes the three counts.
  void SaveDataToPrefs();
  // Sets the labels, fills and tick marks from the slots.
  void RefreshUI();

 private:
  // Hands out pending rewards, once, kRewardDelaySeconds after enabling.
  Sequence RewardForQuests();
  void Reward();
  // Draws three different quests and stores them with count 0; plays on
  // with the drawn set whether or not the store took it.
  void ChangeQuests();
  void ResetNotifies();
  void ReplaceRepeatedSlots(PreferenceStore& store);
  void DrawAll();
  void Announce(int slot);

  bool Done(int slot) const;
  bool AllDone() const;
  bool& Notified(int slot);
  void ClearNotifies();
  PreferenceStore& Store() const;
};

}  // namespace zorvane
