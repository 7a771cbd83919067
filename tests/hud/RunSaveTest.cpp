/*
 * Checks that a run's totals reach the preference store whole and are credited once. The first
 * tests call RunSave on a store double that records which write group each key belonged to. A
 * later one has a child process save to a SQLite file in a loop, kills it and reopens the file to
 * compare the totals. The fixture tests drive a ScoreManager with broker events and fixed frames,
 * then read the checkpoint it leaves behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventBroker.h"
#include "game/SaveKeys.h"
#include "hud/RunSave.h"
#include "hud/ScoreManager.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"
#include "support/KilledChild.h"
#include "support/StoreDouble.h"

namespace zorvane {
namespace {

using Strings = std::vector<std::string>;

TEST(RunSaveTest, TheEndOfARunIsOneGroupThatClearsTheCheckpoint) {
  testing::StoreDouble store;
  RunSave::Checkpoint(store, {4, 1, 30});
  EXPECT_TRUE(RunSave::Save(store, {5, 2, 31}));
  EXPECT_EQ(store.Groups(), 2);
  // Group 1 is the checkpoint, so group 2 is the end of the run. The keys are sorted because their
  // order within the group is not part of the check.
  Strings keys = store.KeysOfGroup(2);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (Strings{"CheckpointCoins", "CheckpointGems", "CheckpointScore", "Coins", "Gems",
                           "Highscore", "SubmitHighscore"}));
  EXPECT_EQ(store.KeysOfGroup(0), Strings{}) << "nothing written outside a group";
  EXPECT_EQ(RunSave::CreditLeftCheckpoint(store), std::nullopt);
  EXPECT_EQ(store.GetInt(SaveKeys::kCoins), 5);
}

TEST(RunSaveTest, ALeftCheckpointIsCreditedOnceAsIfTheRunHadEnded) {
  testing::StoreDouble store;
  store.SetInt(SaveKeys::kCoins, 100);
  store.SetInt(SaveKeys::kHighscore, 50);
  RunSave::Checkpoint(store, {7, 3, 80});

  // Crediting adds to what is stored: 100 + 7 coins make 107, and the gems go from a missing key
  // to 3. The 80 metres beat the stored 50, which also sets the submit flag.
  EXPECT_EQ(RunSave::CreditLeftCheckpoint(store), (RunTotals{7, 3, 80}));
  EXPECT_EQ(RunSave::CreditLeftCheckpoint(store), std::nullopt);
  EXPECT_EQ(store.GetInt(SaveKeys::kCoins), 107);
  EXPECT_EQ(store.GetInt(SaveKeys::kGems), 3);
  EXPECT_EQ(store.GetInt(SaveKeys::kHighscore), 80);
  EXPECT_EQ(store.GetInt(SaveKeys::kSubmitHighscore), 1);
}

TEST(RunSaveTest, NegativeStoredTotalsCountAsZero) {
  const struct {
    std::string_view key;
    std::int32_t stored;
    std::int32_t after;
  } cases[] = {
      {SaveKeys::kCoins, -500, 5},
      {SaveKeys::kGems, -1, 2},
      {SaveKeys::kHighscore, -2147483647 - 1, 10},
  };
  // A negative total is lifted to zero before the run is added, so -500 coins and 5 new ones give
  // 5, not -495.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    testing::StoreDouble store;
    store.SetInt(c.key, c.stored);
    RunSave::Save(store, {5, 2, 10});
    EXPECT_EQ(store.GetInt(c.key), c.after);
  }
}

constexpr int kKillAfter = 60;

// Saves runs 1, 2, 3, ... of one coin, one gem and i metres, reporting
// each one once it has returned.
[[noreturn]] void SaveRuns(const std::filesystem::path& file, testing::KilledChild::Reporter& report) {
  auto opened = SqliteStore::Open(file, std::cerr);
  if (!opened.store) _exit(2);
  // One coin and one gem per run, with distances rising from 1, keep the three totals equal: after
  // n saves each is n. The parent uses this to notice a save that was only partly kept.
  for (std::int32_t i = 1;; ++i) {
    RunSave::Save(*opened.store, {1, 1, i});
    report.Returned(i);
  }
}

TEST(RunSaveTest, AKillNeverSplitsAnEndOfRunSave) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.sqlite3";
    // Killed mid-save: after kKillAfter saves plus a round-dependent few.
    const auto child = testing::KilledChild::Run(
        [&](testing::KilledChild::Reporter& report) { SaveRuns(file, report); }, kKillAfter + round * 7);
    ASSERT_TRUE(child.Killed()) << child.Ending();
    const std::int32_t last = child.LastStep();

    std::ostringstream diagnostics;
    auto reopened = SqliteStore::Open(file, diagnostics);
    ASSERT_NE(reopened.store, nullptr) << reopened.reason;
    const std::int32_t saved = reopened.store->GetInt(SaveKeys::kCoins);
    // The kill can land after a save is stored but before it is reported, so the store may be
    // ahead of the last reported step.
    EXPECT_GE(saved, last) << "a returned save is kept";
    EXPECT_EQ(reopened.store->GetInt(SaveKeys::kGems), saved);
    EXPECT_EQ(reopened.store->GetInt(SaveKeys::kHighscore), saved);
    EXPECT_EQ(reopened.store->GetInt(SaveKeys::kSubmitHighscore), 1);
  }
}

class RunCheckpointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.BeginBuild();
    score = &rt.CreateObject("ScoreManager").AddComponent<ScoreManager>();
    rt.EndBuild();
  }
  void Seconds(float seconds) {
    // The added half rounds to the nearest frame, so 0.4 s is 24 frames even if the float product
    // falls just short.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) rt.Frame(1.0f / 60.0f);
  }

  testing::StoreDouble store;
  HeadlessServices services{&store};
  Runtime rt{services.Services()};
  ScoreManager* score = nullptr;
};

TEST_F(RunCheckpointTest, ARunInProgressIsCheckpointedAtMostOnceASecondAndOnlyWhenItChanged) {
  EventBroker::CallStartGame();
  const std::size_t atStart = store.writes.size();
  Seconds(0.5f);
  EventBroker::CallCollectCoin();
  Seconds(0.4f);
  EXPECT_EQ(store.writes.size(), atStart) << "not yet a second";
  Seconds(0.2f);
  EXPECT_EQ(store.GetInt(RunSave::kCheckpointCoins), 1);
  const std::size_t afterFirst = store.writes.size();
  EventBroker::CallAskingToRevive();  // nothing changes while the revive question waits
  Seconds(3.0f);
  EXPECT_EQ(store.writes.size(), afterFirst);

  EventBroker::CallCollectGem();
  Seconds(1.1f);
  // The one metre was counted in the 1.1 s before the revive question. The gem is the change that
  // makes a new checkpoint due.
  EXPECT_EQ(RunSave::CreditLeftCheckpoint(store), (RunTotals{1, 1, 1}));
}

TEST_F(RunCheckpointTest, TheRunsEndClearsItsCheckpoint) {
  EventBroker::CallStartGame();
  Seconds(3.5f);
  EventBroker::CallCollectCoin();
  Seconds(1.1f);
  ASSERT_EQ(store.GetInt(RunSave::kCheckpointCoins), 1);
  ASSERT_GE(store.GetInt(RunSave::kCheckpointScore), 3);
  EventBroker::CallSaveStats();
  EXPECT_EQ(RunSave::CreditLeftCheckpoint(store), std::nullopt);
  EXPECT_EQ(store.GetInt(SaveKeys::kCoins), 1);
  EXPECT_EQ(store.GetInt(SaveKeys::kHighscore), score->score);
}

}  // namespace
}  // namespace zorvane
