#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "core/GameManagerTestScene.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/QuestManager.h"
#include "progression/SaveKeys.h"

namespace zorvane {
namespace {

using Slots = std::array<int, QuestManager::kSlotCount>;
using Strings = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Quest numbers of the table, by key.
constexpr int kJump = 0;
constexpr int kGems = 1;
constexpr int kMagnet = 2;
constexpr int kRevive = 5;
constexpr int kCoins = 6;
constexpr int kSpikeball = 7;

class QuestManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventBroker::ResetForTests();
    log = &rt.CreateObject("RaiseLog").AddComponent<testing::RaiseLog>();
  }
  void TearDown() override { EventBroker::ResetForTests(); }

  // A quest manager with a hidden panel holding its three rows, built and
  // run to its first frame as a scene does.
  QuestManager& Build() {
    rt.BeginBuild();
    panel = &rt.CreateObject("QuestPanel");
    QuestManager& manager = rt.CreateObject("QuestManager").AddComponent<QuestManager>();
    manager.questUI = panel;
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      manager.questsDescriptionText[i] = &rt.CreateObject("Description", panel).AddComponent<Label>();
      manager.counterText[i] = &rt.CreateObject("Counter", panel).AddComponent<Label>();
      manager.fills[i] = &rt.CreateObject("Fill", panel).AddComponent<Image>();
      manager.checkers[i] = &rt.CreateObject("Tick", panel);
    }
    panel->SetActive(false);
    rt.EndBuild();
    rt.Frame(kFrame);
    return manager;
  }

  void Store(Slots quests, Slots counts) {
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      store().SetInt(SaveKeys::CurrentQuest(i), quests[i]);
      store().SetInt(SaveKeys::QuestCounter(i), counts[i]);
    }
  }
  Slots StoredQuests() {
    Slots out{};
    for (int i = 0; i < QuestManager::kSlotCount; ++i) out[i] = store().GetInt(SaveKeys::CurrentQuest(i));
    return out;
  }
  Slots StoredCounts() {
    Slots out{};
    for (int i = 0; i < QuestManager::kSlotCount; ++i) out[i] = store().GetInt(SaveKeys::QuestCounter(i));
    return out;
  }
  static bool Distinct(Slots quests) {
    return std::set<int>(quests.begin(), quests.end()).size() == quests.size();
  }

  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) rt.Frame(kFrame);
  }
  static void Reenable(QuestManager& manager) {
    manager.Object().SetActive(false);
    manager.Object().SetActive(true);
  }
  PreferenceStore& store() { return services.Store(); }

  HeadlessServices services;
  Runtime rt{services.Services()};
  testing::RaiseLog* log = nullptr;
  SceneObject* panel = nullptr;
};

TEST_F(QuestManagerTest, AFreshStoreGetsThreeDifferentQuestsWithCountZeroAndTheListShowsThem) {
  QuestManager& manager = Build();

  const Slots quests = StoredQuests();
  EXPECT_TRUE(Distinct(quests));
  EXPECT_EQ(manager.currentQuests, quests);
  EXPECT_EQ(StoredCounts(), (Slots{0, 0, 0}));
  for (int i = 0; i < QuestManager::kSlotCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(quests[i] >= 0 && quests[i] < QuestManager::kQuestCount);
    EXPECT_EQ(manager.questsDescriptionText[i]->Text(), manager.questsDescription[quests[i]]);
    EXPECT_EQ(manager.counterText[i]->Text(), "0 / " + std::to_string(manager.goals[quests[i]]));
    EXPECT_EQ(manager.fills[i]->FillAmount(), 0.0f);
    EXPECT_FALSE(manager.checkers[i]->ActiveSelf());
  }
}

TEST_F(QuestManagerTest, DrawsAreDistinctAndReachEveryQuestInEverySlot) {
  std::array<std::set<int>, QuestManager::kSlotCount> seen;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    HeadlessServices fresh;
    Runtime run(fresh.Services());
    run.GetRandom().Seed(seed);
    run.BeginBuild();
    QuestManager& manager = run.CreateObject("QuestManager").AddComponent<QuestManager>();
    run.EndBuild();
    ASSERT_TRUE(Distinct(manager.currentQuests)) << "seed " << seed;
    for (int i = 0; i < QuestManager::kSlotCount; ++i) seen[i].insert(manager.currentQuests[i]);
    EventBroker::ResetForTests();
  }
  for (const std::set<int>& slot : seen)
    EXPECT_EQ(slot.size(), static_cast<std::size_t>(QuestManager::kQuestCount));
}

TEST_F(QuestManagerTest, ARaiseAddsItsCountOnlyToTheActiveQuestWithThatKey) {
  Store({kJump, kCoins, kSpikeball}, {0, 0, 0});
  QuestManager& manager = Build();

  EventBroker::CallQuest("PickUpCoins", 2);
  EventBroker::CallQuest("Jumps", 1);
  EventBroker::CallQuest("Jumps", 1);   // two raises in one frame both count
  EventBroker::CallQuest("Revive", 1);  // no active quest
  EventBroker::CallQuest("jumps", 1);   // keys are case-sensitive
  EventBroker::CallQuest("", 1);

  EXPECT_EQ(manager.counters, (Slots{2, 2, 0}));
}

TEST_F(QuestManagerTest, AQuestReachingItsGoalIsAnnouncedOnceAndStopsCounting) {
  Store({kGems, kCoins, kMagnet}, {0, 99, 0});
  QuestManager& manager = Build();

  EventBroker::CallQuest("PickUpCoins", 2);  // with the coin doubler
  EventBroker::CallQuest("PickUpCoins", 1);
  EventBroker::CallQuest("CollectGems", 1);

  EXPECT_EQ(manager.counters, (Slots{1, 101, 0}));
  ASSERT_EQ(log->Only("showMessage"), Strings{"showMessage:PickUp Coins Completed!"});
  const testing::MessagePayload& m = log->messages[0];
  EXPECT_FLOAT_EQ(m.wait, 2.0f);
  EXPECT_EQ(m.size, 40);
  EXPECT_EQ(m.colorNumber, 1);
  EXPECT_FALSE(m.background);

  EventBroker::CallTurnOnQuestUI();
  EXPECT_EQ(manager.counterText[1]->Text(), "101 / 100");
  EXPECT_EQ(manager.fills[1]->FillAmount(), 1.0f);
  EXPECT_TRUE(manager.checkers[1]->ActiveSelf());
  EXPECT_FALSE(manager.checkers[0]->ActiveSelf());
}

TEST_F(QuestManagerTest, AQuestAlreadyDoneWhenLoadedIsNotAnnouncedAgain) {
  Store({kJump, kGems, kMagnet}, {10, 0, 0});
  Build();

  EventBroker::CallQuest("CollectGems", 1);
  EventBroker::CallQuest("Jumps", 1);

  EXPECT_TRUE(log->Only("showMessage").empty());
}

TEST_F(QuestManagerTest, CompletingTheSetAnnouncesItRaisesTheAchievementAndDrawsANewSet) {
  Store({kJump, kGems, kMagnet}, {9, 19, 2});
  QuestManager& manager = Build();

  EventBroker::CallQuest("Jumps", 1);
  EventBroker::CallQuest("CollectGems", 1);
  EXPECT_EQ(log->Only("showMessage"),
            (Strings{"showMessage:Jump Completed!", "showMessage:Collect Gems Completed!"}));
  log->Clear();
  EventBroker::CallQuest("PickUpMagnet", 1);

  EXPECT_EQ(log->entries, (Strings{"quest:PickUpMagnet:1", "showMessage:Quests Completed!",
                                   "increaseAchievementCounter:Fulfill Quests:1"}));
  EXPECT_EQ(log->messages[0].size, 45);
  EXPECT_EQ(log->messages[0].colorNumber, 2);
  EXPECT_FALSE(log->messages[0].background);
  EXPECT_EQ(store().GetInt(SaveKeys::kPendingReward), 1);
  EXPECT_TRUE(Distinct(StoredQuests()));
  EXPECT_EQ(StoredCounts(), (Slots{0, 0, 0}));
  EXPECT_EQ(manager.currentQuests, StoredQuests());
  EXPECT_EQ(manager.counters, (Slots{0, 0, 0}));

  // The announced flags start afresh with the new set.
  const int quest = manager.currentQuests[0];
  EventBroker::CallQuest(manager.prefsNames[quest], manager.goals[quest]);
  EXPECT_EQ(log->Count("showMessage:" + std::string(manager.questsDescription[quest]) + " Completed!"), 1);
}

TEST_F(QuestManagerTest, ThePendingRewardIsHandedOutOneGameSecondAfterTheNextEnabling) {
  Store({kJump, kGems, kMagnet}, {10, 20, 2});
  QuestManager& manager = Build();
  Frames(1.1f);  // past this enabling's hand-out
  EventBroker::CallQuest("PickUpMagnet", 1);
  Frames(2.0f);
  EXPECT_EQ(log->Count("addReward:Gems:30"), 0);

  Reenable(manager);
  log->Clear();
  Frames(0.9f);
  EXPECT_TRUE(log->entries.empty());
  Frames(0.2f);

  EXPECT_EQ(log->entries, (Strings{"showMessage:Quest Reward!", "addReward:Gems:30"}));
  EXPECT_EQ(log->messages[0].size, 60);
  EXPECT_EQ(log->messages[0].colorNumber, 1);
  EXPECT_TRUE(log->messages[0].background);
  EXPECT_EQ(store().GetInt(SaveKeys::kPendingReward), 0);
  Reenable(manager);
  Frames(1.1f);
  EXPECT_EQ(log->Count("addReward:Gems:30"), 1);
}

TEST_F(QuestManagerTest, TwoSetsCompletedBeforeTheHandOutEarnTwoRewards) {
  store().SetInt(SaveKeys::kPendingReward, 1);
  Store({kJump, kGems, kMagnet}, {10, 20, 2});
  QuestManager& manager = Build();
  EventBroker::CallQuest("PickUpMagnet", 1);
  manager.Object().SetActive(false);  // before the first reward was handed out

  manager.Object().SetActive(true);
  Frames(1.1f);

  EXPECT_EQ(log->Only("addReward"), Strings{"addReward:Gems:60"});
  EXPECT_EQ(store().GetInt(SaveKeys::kPendingReward), 0);
}

TEST_F(QuestManagerTest, WithNobodyToCreditItTheRewardStaysPending) {
  store().SetInt(SaveKeys::kPendingReward, 1);
  log->Object().SetActive(false);
  QuestManager& manager = Build();
  Frames(1.5f);
  EXPECT_EQ(store().GetInt(SaveKeys::kPendingReward), 1);

  log->Object().SetActive(true);
  Reenable(manager);
  Frames(1.1f);

  EXPECT_EQ(log->Only("addReward"), Strings{"addReward:Gems:30"});
  EXPECT_EQ(store().GetInt(SaveKeys::kPendingReward), 0);
}

TEST_F(QuestManagerTest, CountsAreSavedWhenDisabledAndLoadedWhenEnabled) {
  Store({kJump, kCoins, kRevive}, {3, 40, 0});
  QuestManager& manager = Build();
  EventBroker::CallQuest("PickUpCoins", 1);
  EventBroker::CallQuest("Jumps", 1);
  EXPECT_EQ(StoredCounts(), (Slots{3, 40, 0}));  // saved on disabling only

  manager.Object().SetActive(false);
  EXPECT_EQ(StoredCounts(), (Slots{4, 41, 0}));
  EventBroker::CallQuest("Jumps", 1);  // unsubscribed
  EXPECT_EQ(manager.counters, (Slots{4, 41, 0}));

  Store({kSpikeball, kGems, kMagnet}, {5, 6, 1});
  manager.Object().SetActive(true);
  EXPECT_EQ(manager.currentQuests, (Slots{kSpikeball, kGems, kMagnet}));
  EXPECT_EQ(manager.counters, (Slots{5, 6, 1}));
  EXPECT_EQ(manager.questsDescriptionText[0]->Text(), "Spiked Ball");
  EXPECT_EQ(manager.counterText[2]->Text(), "1 / 3");
  EXPECT_FLOAT_EQ(manager.fills[1]->FillAmount(), 0.3f);
}

TEST_F(QuestManagerTest, TurnOnQuestUIShowsTheRefreshedPanelThenHidesIt) {
  Store({kJump, kCoins, kRevive}, {0, 0, 0});
  QuestManager& manager = Build();
  EventBroker::CallQuest("Jumps", 10);
  EXPECT_EQ(manager.counterText[0]->Text(), "0 / 10");  // not refreshed while closed

  EventBroker::CallTurnOnQuestUI();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(manager.counterText[0]->Text(), "10 / 10");
  EXPECT_TRUE(manager.checkers[0]->ActiveSelf());

  EventBroker::CallTurnOnQuestUI();
  EXPECT_FALSE(panel->ActiveSelf());
  EventBroker::CallTurnOnQuestUI();
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(QuestManagerTest, DamagedStoredQuestNumbersGiveThreeDifferentQuestsInRange) {
  constexpr int kRedrawn = -1;
  struct Case {
    const char* name;
    Slots stored;
    Slots counts;
    Slots expected;  // kRedrawn: a new quest that no other slot holds, count 0
    Slots expectedCounts;
  };
  const std::vector<Case> cases = {
      {"out of range reads as Jump", {42, kCoins, kGems}, {4, 7, 2}, {kJump, kCoins, kGems}, {4, 7, 2}},
      {"negative, then a repeat", {kGems, -7, kGems}, {3, 1, 5}, {kGems, kJump, kRedrawn}, {3, 1, 0}},
      {"fallback repeats a later slot", {99, kJump, kCoins}, {4, 8, 9}, {kJump, kRedrawn, kCoins}, {4, 0, 9}},
      {"all the same", {kCoins, kCoins, kCoins}, {1, 2, 3}, {kCoins, kRedrawn, kRedrawn}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventBroker::ResetForTests();
    HeadlessServices fresh;
    Runtime run(fresh.Services());
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      fresh.Store().SetInt(SaveKeys::CurrentQuest(i), c.stored[i]);
      fresh.Store().SetInt(SaveKeys::QuestCounter(i), c.counts[i]);
    }
    run.BeginBuild();
    QuestManager& manager = run.CreateObject("QuestManager").AddComponent<QuestManager>();
    run.EndBuild();

    EXPECT_TRUE(Distinct(manager.currentQuests));
    EXPECT_EQ(manager.counters, c.expectedCounts);
    for (int i = 0; i < QuestManager::kSlotCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(manager.currentQuests[i] >= 0 && manager.currentQuests[i] < QuestManager::kQuestCount);
      if (c.expected[i] != kRedrawn) {
        EXPECT_EQ(manager.currentQuests[i], c.expected[i]);
        continue;
      }
      // Written back, so the next launch finds the same quest.
      EXPECT_EQ(fresh.Store().GetInt(SaveKeys::CurrentQuest(i)), manager.currentQuests[i]);
      EXPECT_EQ(fresh.Store().GetInt(SaveKeys::QuestCounter(i)), 0);
    }
  }
}

TEST_F(QuestManagerTest, QuestRaisesAndPanelTogglesDuringPlayStayOffTheHeap) {
  Store({kJump, kCoins, kRevive}, {0, 0, 0});
  log->Object().SetActive(false);  // the recorder itself allocates
  QuestManager& manager = Build();
  EventBroker::CallTurnOnQuestUI();
  EventBroker::CallTurnOnQuestUI();
  EventBroker::CallQuest("MegaJump", 1);  // no active quest

  const auto before = AllocationCount();
  for (int i = 0; i < 10; ++i) EventBroker::CallQuest("Jumps", 1);  // the tenth announces
  for (int i = 0; i < 50; ++i) EventBroker::CallQuest("PickUpCoins", 1);
  EventBroker::CallQuest("Spikeball", 1);
  EventBroker::CallTurnOnQuestUI();
  EventBroker::CallTurnOnQuestUI();
  EXPECT_EQ(AllocationCount(), before);

  EXPECT_EQ(manager.counters, (Slots{10, 50, 0}));
  EXPECT_TRUE(manager.questNotified01);
}

}  // namespace
}  // namespace zorvane
