/*
 * Holds SQLite's write lock from a second connection and checks what SqliteStore does with writes
 * made meanwhile. They must return quickly, be visible through the store, and reach the file once
 * the lock is gone and a retry, a later group or FinishWrites carries them over. IntInFile reads
 * through a connection of its own, which separates what is on disk from what the store still keeps
 * in memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "platform/store/SqliteStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/store/TempFolder.h"
#include "platform/store/WriteLockHolder.h"

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;
using testing::TempFolder;
using testing::WriteLockHolder;

// Far below the two seconds a write once waited for a held lock before
// dropping the change.
constexpr auto kMostAWriteMayTake = std::chrono::milliseconds(500);

class SqliteStoreLockTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStore> Open(std::ostream& out) {
    auto opened = SqliteStore::Open(file, out);
    // EXPECT, because ASSERT needs a function returning void.
    EXPECT_NE(opened.store, nullptr) << opened.reason;
    return std::move(opened.store);
  }
  // What a later launch would read.
  std::int32_t IntInFile(std::string_view key) {
    std::ostringstream quiet;
    return Open(quiet)->GetInt(key);
  }
  // Sleeps past kRetryInterval, so that the next attempt to write is due.
  void WaitForRetry() { std::this_thread::sleep_for(SqliteStore::kRetryInterval * 2); }

  TempFolder folder;
  std::filesystem::path file = folder.Path() / "prefs.sqlite3";
  std::ostringstream diagnostics;
};

TEST_F(SqliteStoreLockTest, WritesUnderAHeldLockReturnAtOnceStayInEffectAndReachTheFileAfterIt) {
  auto store = Open(diagnostics);
  store->SetInt("Coins", 10);
  {
    WriteLockHolder other(file);
    // Five rounds, the last storing 11 + 4 = 15. The time limit covers both writes of a round.
    for (int i = 0; i < 5; ++i) {
      const Clock::time_point start = Clock::now();
      store->SetInt("Coins", 11 + i);
      store->SetText("QuitTime", "123");
      EXPECT_LT(Clock::now() - start, kMostAWriteMayTake) << "write " << i;
    }
    EXPECT_EQ(store->GetInt("Coins"), 15);
    EXPECT_EQ(store->GetText("QuitTime"), "123");
    EXPECT_TRUE(store->HasUnsavedWrites());
    WaitForRetry();
    store->RetryUnsavedWrites();
    EXPECT_TRUE(store->HasUnsavedWrites()) << "the lock is still held";
  }
  EXPECT_EQ(IntInFile("Coins"), 10);
  WaitForRetry();
  store->RetryUnsavedWrites();
  EXPECT_FALSE(store->HasUnsavedWrites());
  EXPECT_EQ(IntInFile("Coins"), 15);
  const std::string report = diagnostics.str();
  // Ten writes and one failed retry ran into the lock, and they still share one line.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << "one line per streak:\n" << report;
}

TEST_F(SqliteStoreLockTest, AnAdditionKeptInMemoryAddsToWhatTheFileHoldsWhenWritten) {
  auto store = Open(diagnostics);
  store->SetInt("Coins", 100);
  {
    WriteLockHolder other(file);
    // Runs inside the holder's open transaction and is committed when other goes out of scope,
    // which gives 200 + 5 = 205 below.
    other.Exec("UPDATE prefs SET value = 200 WHERE key = 'Coins'");
    EXPECT_EQ(store->AddInt("Coins", 5), 105) << "the other program's change is not committed yet";
  }
  WaitForRetry();
  store->RetryUnsavedWrites();
  EXPECT_EQ(store->GetInt("Coins"), 205);
  EXPECT_EQ(IntInFile("Coins"), 205) << "neither the other program's change nor the addition is lost";
}

TEST_F(SqliteStoreLockTest, FinishWritesWaitsForALockReleasedSoonAfterQuit) {
  auto store = Open(diagnostics);
  auto other = std::make_unique<WriteLockHolder>(file);
  store->SetInt("Gems", 3);
  // Without a pending write, FinishWrites would have nothing to wait for and the test would show
  // nothing.
  ASSERT_TRUE(store->HasUnsavedWrites());
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other->Release();
  });
  EXPECT_TRUE(store->FinishWrites());
  release.join();
  EXPECT_EQ(IntInFile("Gems"), 3);
}

TEST_F(SqliteStoreLockTest, AGroupReachesTheFileWholeEvenWhenItWaitedForTheLock) {
  auto store = Open(diagnostics);
  {
    WriteLockHolder other(file);
    // Declared after other and so destroyed before it: the group ends while the lock is still
    // held.
    StoreTransaction save(*store);
    store->SetInt("Highscore", 40);
    store->SetInt("SubmitHighscore", 1);
    store->AddInt("Coins", 7);
  }
  WaitForRetry();
  {
    // No explicit retry here: the end of this group carries the earlier one to the file as well.
    StoreTransaction save(*store);
    store->AddInt("Gems", 2);
    EXPECT_EQ(IntInFile("Highscore"), 0) << "a group's writes wait for its end";
  }
  std::ostringstream quiet;
  auto later = Open(quiet);
  EXPECT_EQ(later->GetInt("Highscore"), 40);
  EXPECT_EQ(later->GetInt("SubmitHighscore"), 1);
  EXPECT_EQ(later->GetInt("Coins"), 7);
  EXPECT_EQ(later->GetInt("Gems"), 2);
}

}  // namespace
}  // namespace zorvane
