/*
 * Checks how quests are drawn, loaded, counted, announced, saved and shown on the panel. Tests
 * usually put three quest numbers and counts in the store, build the manager, drive it by
 * EventBroker raises and compare its memory, its labels and the store. Counts change in memory and
 * reach the store on disabling, while the labels are refreshed when the panel opens, so a test has
 * to take that step before it reads either. Tests that make runtimes of their own reset the shared
 * broker between them.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/QuestManager.h"
#include "progression/QuestManagerTestScene.h"

namespace zorvane {
namespace {

using QuestManagerTest = testing::QuestManagerScene;

TEST_F(QuestManagerTest, AFreshStoreGetsThreeDifferentQuestsWithCountZeroAndTheListShowsThem) {
  QuestManager& manager = Build();

  const Slots quests = StoredQuests();
  EXPECT_TRUE(Distinct(quests));
  EXPECT_EQ(manager.currentQuests, quests);
  EXPECT_EQ(StoredCounts(), (Slots{0, 0, 0}));
  for (int i = 0; i < QuestManager::kSlotCount; ++i) {
    SCOPED_TRACE(i);
    // An ASSERT, because the number is used as an index into the description and goal tables just
    // below.
    ASSERT_TRUE(quests[i] >= 0 && quests[i] < QuestManager::kQuestCount);
    EXPECT_EQ(manager.questsDescriptionText[i]->Text(), manager.questsDescription[quests[i]]);
    EXPECT_EQ(manager.counterText[i]->Text(), "0 / " + std::to_string(manager.goals[quests[i]]));
    EXPECT_EQ(manager.fills[i]->FillAmount(), 0.0f);
    EXPECT_FALSE(manager.checkers[i]->ActiveSelf());
  }
}

// A full disk or an unwritable -shm once made the load draw, write, find
// nothing and draw again until the stack overflowed, at every launch.
TEST_F(QuestManagerTest, AStoreThatRefusesWritesGetsAFreshSetPlayedFromMemory) {
  storeDouble.failWrites = true;
  QuestManager& manager = Build();

  // Proves that the write was really refused, so the quests checked next can have come from memory
  // alone.
  EXPECT_FALSE(store().HasKey(SaveKeys::CurrentQuest(0)));
  EXPECT_TRUE(Distinct(manager.currentQuests));
  EXPECT_EQ(manager.counters, (Slots{0, 0, 0}));
  const int quest = manager.currentQuests[0];
  EXPECT_EQ(manager.questsDescriptionText[0]->Text(), manager.questsDescription[quest]);
  EventBroker::CallQuest(manager.prefsNames[quest], 1);
  EXPECT_EQ(manager.counters[0], 1);
  // Enabling again finds nothing stored and draws again. The new set may differ from the first, so
  // only its distinctness is checked.
  Reenable(manager);
  EXPECT_TRUE(Distinct(manager.currentQuests));
}

TEST_F(QuestManagerTest, ANewSetIsStoredAsOneGroup) {
  Build();
  // Quest numbers and counts share a group, so a quest is not written apart from the count that
  // belongs to it.
  EXPECT_EQ(storeDouble.KeysOfGroup(1), (Strings{"CurrentQuest00", "QuestCounter00", "CurrentQuest01",
                                                 "QuestCounter01", "CurrentQuest02", "QuestCounter02"}));
}

TEST_F(QuestManagerTest, DrawsAreDistinctAndReachEveryQuestInEverySlot) {
  std::array<std::set<int>, QuestManager::kSlotCount> seen;
  // Fixed seeds make the outcome the same on every run, so this cannot fail now and then by
  // chance.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    HeadlessServices fresh;
    Runtime run(fresh.Services());
    // Seeded before the build because the draw is made during it: the quests are read right after
    // EndBuild, without a frame.
    run.GetRandom().Seed(seed);
    run.BeginBuild();
    QuestManager& manager = run.CreateObject("QuestManager").AddComponent<QuestManager>();
    run.EndBuild();
    ASSERT_TRUE(Distinct(manager.currentQuests)) << "seed " << seed;
    for (int i = 0; i < QuestManager::kSlotCount; ++i) seen[i].insert(manager.currentQuests[i]);
    // Drops this manager's subscriptions before its runtime is destroyed at the end of the pass.
    EventBroker::ResetForTests();
  }
  // A slot's set reaches the full quest count only if each quest number turned up in that slot at
  // least once.
  for (const std::set<int>& slot : seen)
    EXPECT_EQ(slot.size(), static_cast<std::size_t>(QuestManager::kQuestCount));
}

TEST_F(QuestManagerTest, ARaiseAddsItsCountOnlyToTheActiveQuestWithThatKey) {
  Store({kJump, kCoins, kSpikeball}, {0, 0, 0});
  QuestManager& manager = Build();
  log->checksNames = false;  // "jumps" and "" are no quest's key

  EventBroker::CallQuest("PickUpCoins", 2);
  EventBroker::CallQuest("Jumps", 1);
  EventBroker::CallQuest("Jumps", 1);   // two raises in one frame both count
  EventBroker::CallQuest("Revive", 1);  // no active quest
  EventBroker::CallQuest("jumps", 1);   // keys are case-sensitive
  EventBroker::CallQuest("", 1);

  // Two jumps of 1 and one coin raise of 2; the other three raises match no active key.
  EXPECT_EQ(manager.counters, (Slots{2, 2, 0}));
}

TEST_F(QuestManagerTest, AQuestReachingItsGoalIsAnnouncedOnceAndStopsCounting) {
  // Coins start one short of 100. A raise of 2 takes them to 101, past the goal and not cut back
  // to it, and the raise of 1 after that no longer counts.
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

  // Opening the panel refreshes the rows, which were last drawn at loading. The label then shows
  // the true 101, while the fill stops at 1.
  EventBroker::CallTurnOnQuestUI();
  EXPECT_EQ(manager.counterText[1]->Text(), "101 / 100");
  EXPECT_EQ(manager.fills[1]->FillAmount(), 1.0f);
  EXPECT_TRUE(manager.checkers[1]->ActiveSelf());
  EXPECT_FALSE(manager.checkers[0]->ActiveSelf());
}

TEST_F(QuestManagerTest, AQuestAlreadyDoneWhenLoadedIsNotAnnouncedAgain) {
  // Jump is loaded at its goal of 10, so its announced state has to come from the stored count;
  // otherwise the next jump would announce it.
  Store({kJump, kGems, kMagnet}, {10, 0, 0});
  Build();

  EventBroker::CallQuest("CollectGems", 1);
  EventBroker::CallQuest("Jumps", 1);

  EXPECT_TRUE(log->Only("showMessage").empty());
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

  // The store is changed while the manager is disabled, so enabling must read it again instead of
  // keeping the quests in memory.
  Store({kSpikeball, kGems, kMagnet}, {5, 6, 1});
  manager.Object().SetActive(true);
  EXPECT_EQ(manager.currentQuests, (Slots{kSpikeball, kGems, kMagnet}));
  EXPECT_EQ(manager.counters, (Slots{5, 6, 1}));
  EXPECT_EQ(manager.questsDescriptionText[0]->Text(), "Spiked Ball");
  EXPECT_EQ(manager.counterText[2]->Text(), "1 / 3");
  // 6 of 20 gems.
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
  // The redrawn quest is random, so these slots are checked by rule and not against a fixed
  // number.
  constexpr int kRedrawn = -1;
  struct Case {
    const char* name;
    Slots stored;
    Slots counts;
    Slots expected;  // kRedrawn: a new quest that no other slot holds, count 0
    Slots expectedCounts;
  };
  // An unreadable number becomes Jump and keeps its count, while a repeat is redrawn with count 0.
  // With {99, Jump, Coins}, slot 0 turns into Jump with count 4, which makes slot 1 a repeat; its
  // new quest must also avoid the Coins that slot 2 still holds.
  const std::vector<Case> cases = {
      {"out of range reads as Jump", {42, kCoins, kGems}, {4, 7, 2}, {kJump, kCoins, kGems}, {4, 7, 2}},
      {"negative, then a repeat", {kGems, -7, kGems}, {3, 1, 5}, {kGems, kJump, kRedrawn}, {3, 1, 0}},
      {"fallback repeats a later slot", {99, kJump, kCoins}, {4, 8, 9}, {kJump, kRedrawn, kCoins}, {4, 0, 9}},
      {"all the same", {kCoins, kCoins, kCoins}, {1, 2, 3}, {kCoins, kRedrawn, kRedrawn}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's manager is gone with its runtime, so the broker starts empty for this
    // one.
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
  // The panel is opened and closed and an unmatched quest raised once before counting begins, so
  // that anything allocated on first use is not charged to play.
  EventBroker::CallTurnOnQuestUI();
  EventBroker::CallTurnOnQuestUI();
  EventBroker::CallQuest("MegaJump", 1);  // no active quest

  const auto before = AllocationCount();
  // Ten raises reach Jump's goal of 10, which puts the announcement itself inside the measured
  // stretch.
  for (int i = 0; i < 10; ++i) EventBroker::CallQuest("Jumps", 1);  // the tenth announces
  for (int i = 0; i < 50; ++i) EventBroker::CallQuest("PickUpCoins", 1);
  EventBroker::CallQuest("Spikeball", 1);
  EventBroker::CallTurnOnQuestUI();
  EventBroker::CallTurnOnQuestUI();
  EXPECT_EQ(AllocationCount(), before);

  EXPECT_EQ(manager.counters, (Slots{10, 50, 0}));
  // The recorder is off, so this flag is the proof that the announcement path ran.
  EXPECT_TRUE(manager.questNotified01);
}

}  // namespace
}  // namespace zorvane
