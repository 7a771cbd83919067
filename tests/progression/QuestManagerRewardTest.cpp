/*
 * Checks what follows when all three quests of a set are done: the announcement, the pending
 * reward in the store, the new set, and the gems handed out after a later enabling. The tests
 * store quests and counts, build the manager, raise quests through EventBroker and read the
 * recorder's log and the store. Earning and paying are separate steps, so a reward must survive
 * disabling and be cleared only once it has been credited.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "progression/QuestManager.h"
#include "progression/QuestManagerTestScene.h"

namespace zorvane {
namespace {

using QuestRewardTest = testing::QuestManagerScene;

TEST_F(QuestRewardTest, CompletingTheSetAnnouncesItRaisesTheAchievementAndDrawsANewSet) {
  // One raise short of each goal: 9 of 10, 19 of 20 and 2 of 3.
  Store({kJump, kGems, kMagnet}, {9, 19, 2});
  QuestManager& manager = Build();

  EventBroker::CallQuest("Jumps", 1);
  EventBroker::CallQuest("CollectGems", 1);
  EXPECT_EQ(log->Only("showMessage"),
            (Strings{"showMessage:Jump Completed!", "showMessage:Collect Gems Completed!"}));
  log->Clear();
  EventBroker::CallQuest("PickUpMagnet", 1);

  // The third quest gets no "Completed!" message of its own; the message for the set takes its
  // place.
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
  // Raising by the whole goal finishes the new quest in one call. A flag left over from the old
  // set would swallow the message.
  EventBroker::CallQuest(manager.prefsNames[quest], manager.goals[quest]);
  EXPECT_EQ(log->Count("showMessage:" + std::string(manager.questsDescription[quest]) + " Completed!"), 1);
}

TEST_F(QuestRewardTest, ThePendingRewardIsHandedOutOneGameSecondAfterTheNextEnabling) {
  // Two quests are already at their goals, so a single magnet completes the set.
  Store({kJump, kGems, kMagnet}, {10, 20, 2});
  QuestManager& manager = Build();
  Frames(1.1f);  // past this enabling's hand-out
  EventBroker::CallQuest("PickUpMagnet", 1);
  Frames(2.0f);
  // This enabling's hand-out passed with nothing pending, so a reward earned afterwards has to
  // wait for the next one.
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
  // Another enabling must not pay again: the count below is still 1.
  Reenable(manager);
  Frames(1.1f);
  EXPECT_EQ(log->Count("addReward:Gems:30"), 1);
}

TEST_F(QuestRewardTest, TwoSetsCompletedBeforeTheHandOutEarnTwoRewards) {
  // One set is pending already; the set completed below makes two, and 2 * 30 gems arrive as a
  // single raise of 60.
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

TEST_F(QuestRewardTest, WithNobodyToCreditItTheRewardStaysPending) {
  store().SetInt(SaveKeys::kPendingReward, 1);
  // An inactive recorder does not listen, which leaves the reward raise without a receiver.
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

TEST_F(QuestRewardTest, AnAbsurdPendingCountIsCutToASaneNumberOfSets) {
  // The cap of 300 gems is ten sets at 30. Uncapped, 2000000000 * 30 would not fit an int. A null
  // handedOut means that no reward is raised at all.
  const struct {
    int stored;
    const char* handedOut;
  } cases[] = {
      {-5, nullptr},
      {QuestManager::kMaxPendingSets, "addReward:Gems:300"},
      {2000000000, "addReward:Gems:300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store().SetInt(SaveKeys::kPendingReward, c.stored);
    log->Clear();
    QuestManager& manager = Build();
    Frames(1.1f);
    EXPECT_EQ(log->Only("addReward"), c.handedOut ? Strings{c.handedOut} : Strings{});
    // The cases share one runtime and Build adds another manager, so the old one is switched off
    // before it can answer for the next case.
    manager.Object().SetActive(false);
  }
}

TEST_F(QuestRewardTest, CompletingASetWhileTheStoreRefusesWritesPlaysOnWithTheNewSet) {
  Store({kJump, kGems, kMagnet}, {10, 20, 2});
  QuestManager& manager = Build();
  // Set after Build, so the old set was loaded normally and just the writes made on completion
  // fail.
  storeDouble.failWrites = true;
  EventBroker::CallQuest("PickUpMagnet", 1);
  EXPECT_EQ(log->Count("showMessage:Quests Completed!"), 1);
  EXPECT_TRUE(Distinct(manager.currentQuests));
  EXPECT_EQ(manager.counters, (Slots{0, 0, 0}));
  const int quest = manager.currentQuests[1];
  EventBroker::CallQuest(manager.prefsNames[quest], 1);
  EXPECT_EQ(manager.counters[1], 1);
}

}  // namespace
}  // namespace zorvane
