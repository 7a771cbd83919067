#include "progression/QuestManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/EventBroker.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

// Messages: text, real seconds on screen, size, colour number, backing plate.
constexpr std::string_view kCompletedSuffix = " Completed!";
constexpr float kCompletedWait = 2.0f;
constexpr int kCompletedSize = 40;
constexpr int kCompletedColor = 1;

constexpr std::string_view kSetCompleted = "Quests Completed!";
constexpr float kSetCompletedWait = 2.0f;
constexpr int kSetCompletedSize = 45;
constexpr int kSetCompletedColor = 2;

constexpr std::string_view kRewardMessage = "Quest Reward!";
constexpr float kRewardWait = 2.0f;
constexpr int kRewardSize = 60;
constexpr int kRewardColor = 1;

// Long enough for every description with its suffix; a longer one set by a
// scene is cut rather than allocated.
constexpr std::size_t kMessageCapacity = 64;
// Two int32 with their signs and the separator.
constexpr std::size_t kCounterCapacity = 32;
constexpr std::string_view kCounterSeparator = " / ";

int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// "count / goal" written into out.
std::string_view CounterText(std::array<char, kCounterCapacity>& out, int count, int goal) {
  // The separator's room is kept back from the first number, so that no
  // number, however long, can push it past the end.
  char* const end = out.data() + out.size();
  char* at = std::to_chars(out.data(), end - kCounterSeparator.size(), count).ptr;
  at = std::copy(kCounterSeparator.begin(), kCounterSeparator.end(), at);
  at = std::to_chars(at, end, goal).ptr;
  return {out.data(), static_cast<std::size_t>(at - out.data())};
}

}  // namespace

void QuestManager::OnEnabled() {
  EventBroker::quest.Add(this, &QuestManager::Quest);
  EventBroker::turnOnQuestUI.Add(this, &QuestManager::ShowQuests);
  StartSequence(RewardForQuests());
  // Completing a set in play writes the pending reward, often its first write.
  Store().ReserveKey(SaveKeys::kPendingReward);
  LoadDataFromPrefs();
  RefreshUI();
}

void QuestManager::OnFirstFrame() { ResetNotifies(); }

void QuestManager::OnDisabled() {
  EventBroker::quest.Remove(this, &QuestManager::Quest);
  EventBroker::turnOnQuestUI.Remove(this, &QuestManager::ShowQuests);
  // A disabled manager must not hand out a reward; the next enabling will.
  StopAllSequences();
  SaveDataToPrefs();
}

void QuestManager::Quest(std::string_view prefsName, int count) {
  for (int i = 0; i < kSlotCount; ++i) {
    if (prefsName == prefsNames[currentQuests[i]] && !Done(i))
      counters[i] = SaturatingAdd(counters[i], count);
  }
  if (AllDone()) {
    // The quest that completes the set is not announced on its own.
    Reward();
    ChangeQuests();
    return;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    if (Done(i) && !Notified(i)) Announce(i);
  }
}

void QuestManager::ShowQuests() {
  if (questUI != nullptr && questUI->ActiveSelf()) {
    questUI->SetActive(false);
    return;
  }
  if (questUI != nullptr) questUI->SetActive(true);
  RefreshUI();
}

Sequence QuestManager::RewardForQuests() {
  co_await WaitGameSeconds(kRewardDelaySeconds);
  PreferenceStore& store = Store();
  const int pendingSets = std::min(store.GetInt(SaveKeys::kPendingReward), kMaxPendingSets);
  if (pendingSets <= 0) co_return;
  // Only a reward fly-in credits rewards; raised in a scene without one the
  // reward would be lost, so it waits for a scene that has one.
  if (EventBroker::addReward.Empty()) co_return;
  const std::int64_t gems = std::int64_t{pendingSets} * kRewardAmount;
  EventBroker::CallMessage(kRewardMessage, kRewardWait, kRewardSize, kRewardColor, true);
  EventBroker::CallAddReward(kRewardID,
                             static_cast<int>(std::min<std::int64_t>(gems, std::numeric_limits<int>::max())));
  store.SetInt(SaveKeys::kPendingReward, 0);
}

void QuestManager::Reward() {
  EventBroker::CallMessage(kSetCompleted, kSetCompletedWait, kSetCompletedSize, kSetCompletedColor, false);
  EventBroker::CallIncreaseAchievementCounter(kAchievementID, 1);
  // Counted rather than flagged, so a second set completed before the first
  // reward is handed out earns its own.
  PreferenceStore& store = Store();
  const int pendingSets = std::clamp(store.GetInt(SaveKeys::kPendingReward), 0, kMaxPendingSets);
  store.SetInt(SaveKeys::kPendingReward, std::min(pendingSets + 1, kMaxPendingSets));
}

// The drawn set is played from memory, not read back: a store that could
// not take it must not send the load here again (that recursed until the
// stack ran out).
void QuestManager::ChangeQuests() {
  DrawAll();
  PreferenceStore& store = Store();
  StoreTransaction newSet(store);
  for (int i = 0; i < kSlotCount; ++i) {
    store.SetInt(SaveKeys::CurrentQuest(i), currentQuests[i]);
    store.SetInt(SaveKeys::QuestCounter(i), 0);
  }
  ClearNotifies();
}

void QuestManager::LoadDataFromPrefs() {
  PreferenceStore& store = Store();
  if (!store.HasKey(SaveKeys::CurrentQuest(0))) {
    ChangeQuests();
    return;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    currentQuests[i] = SaveKeys::ReadCurrentQuest(store, i);
    counters[i] = store.GetInt(SaveKeys::QuestCounter(i));
  }
  ReplaceRepeatedSlots(store);
}

void QuestManager::SaveDataToPrefs() {
  for (int i = 0; i < kSlotCount; ++i) Store().SetInt(SaveKeys::QuestCounter(i), counters[i]);
}

void QuestManager::RefreshUI() {
  std::array<char, kCounterCapacity> counter;
  for (int i = 0; i < kSlotCount; ++i) {
    const int goal = goals[currentQuests[i]];
    if (questsDescriptionText[i] != nullptr)
      questsDescriptionText[i]->SetText(questsDescription[currentQuests[i]]);
    if (counterText[i] != nullptr) counterText[i]->SetText(CounterText(counter, counters[i], goal));
    if (fills[i] != nullptr)
      fills[i]->SetFillAmount(static_cast<float>(counters[i]) / static_cast<float>(goal));
    if (checkers[i] != nullptr) checkers[i]->SetActive(Done(i));
  }
}

void QuestManager::ResetNotifies() {
  for (int i = 0; i < kSlotCount; ++i) {
    if (Done(i)) Notified(i) = true;
  }
}

// A damaged store can leave two slots on one quest, which would then count
// every raise twice and could never be told apart on the list. The earlier
// slot keeps the quest and its progress; the later one gets a quest no slot
// holds.
void QuestManager::ReplaceRepeatedSlots(PreferenceStore& store) {
  for (int i = 1; i < kSlotCount; ++i) {
    const auto earlier = currentQuests.begin() + i;
    if (std::find(currentQuests.begin(), earlier, currentQuests[i]) == earlier) continue;
    std::array<int, kQuestCount> unused{};
    int unusedCount = 0;
    for (int quest = 0; quest < kQuestCount; ++quest) {
      if (std::find(currentQuests.begin(), currentQuests.end(), quest) == currentQuests.end())
        unused[unusedCount++] = quest;
    }
    currentQuests[i] = unused[Rt().GetRandom().Range(0, unusedCount)];
    counters[i] = 0;
    Notified(i) = false;
    store.SetInt(SaveKeys::CurrentQuest(i), currentQuests[i]);
    store.SetInt(SaveKeys::QuestCounter(i), 0);
  }
}

// Uniform and without repetition: slot s takes one of the quests not yet
// taken by the slots before it.
void QuestManager::DrawAll() {
  std::array<int, kQuestCount> quests{};
  for (int quest = 0; quest < kQuestCount; ++quest) quests[quest] = quest;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    std::swap(quests[slot], quests[Rt().GetRandom().Range(slot, kQuestCount)]);
    currentQuests[slot] = quests[slot];
    counters[slot] = 0;
  }
}

void QuestManager::Announce(int slot) {
  std::array<char, kMessageCapacity> message;
  const std::string_view description =
      questsDescription[currentQuests[slot]].substr(0, message.size() - kCompletedSuffix.size());
  char* at = std::copy(description.begin(), description.end(), message.data());
  at = std::copy(kCompletedSuffix.begin(), kCompletedSuffix.end(), at);
  EventBroker::CallMessage({message.data(), static_cast<std::size_t>(at - message.data())}, kCompletedWait,
                           kCompletedSize, kCompletedColor, false);
  Notified(slot) = true;
}

bool QuestManager::Done(int slot) const { return counters[slot] >= goals[currentQuests[slot]]; }

bool QuestManager::AllDone() const {
  for (int i = 0; i < kSlotCount; ++i) {
    if (!Done(i)) return false;
  }
  return true;
}

bool& QuestManager::Notified(int slot) {
  switch (slot) {
    case 0:
      return questNotified01;
    case 1:
      return questNotified02;
    default:
      return questNotified03;
  }
}

void QuestManager::ClearNotifies() { questNotified01 = questNotified02 = questNotified03 = false; }

PreferenceStore& QuestManager::Store() const { return *Rt().Services().store; }

}  // namespace zorvane
