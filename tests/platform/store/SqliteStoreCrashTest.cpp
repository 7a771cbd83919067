/*
 * Kills a child process while it has a SqliteStore open, then opens the same file in the test
 * process and checks what it holds. One test kills in the middle of a long burst of writes, the
 * other straight after a single write or group has returned. The child reports steps as they
 * return, and in the burst the last reported step tells the test which values must be in the file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/store/SqliteStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/store/TempFolder.h"
#include "support/KilledChild.h"

namespace zorvane {
namespace {

constexpr std::int32_t kWrites = 2000;
constexpr std::int32_t kKillAfter = 150;  // returned writes seen before the kill

std::string BurstKey(std::int32_t index) { return "burst" + std::to_string(index); }

// Each index gets a value of the kind it picks, so all three kinds are tested.
void WriteBurstValue(PreferenceStore& store, std::int32_t index) {
  const std::string key = BurstKey(index);
  // Index 3 stores the int 22, index 4 the float 4.1, index 5 "text 5".
  switch (index % 3) {
    case 0:
      store.SetInt(key, index * 7 + 1);
      break;
    case 1:
      store.SetFloat(key, static_cast<float>(index) + 0.1f);
      break;
    default:
      store.SetText(key, "text " + std::to_string(index));
      break;
  }
}

::testing::AssertionResult HoldsBurstValue(const PreferenceStore& store, std::int32_t index) {
  // Must mirror WriteBurstValue. No expected value equals a default (index 0 expects 1, not 0), so
  // a missing key fails the check.
  const std::string key = BurstKey(index);
  bool held = false;
  switch (index % 3) {
    case 0:
      held = store.GetInt(key) == index * 7 + 1;
      break;
    case 1:
      held = store.GetFloat(key) == static_cast<float>(index) + 0.1f;
      break;
    default:
      held = store.GetText(key) == "text " + std::to_string(index);
      break;
  }
  if (held) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "returned write " << index << " is missing or wrong";
}

// Reports each index once its writes have returned.
void WriteBurst(const std::filesystem::path& file, testing::KilledChild::Reporter& report) {
  auto opened = SqliteStore::Open(file, std::cerr);
  if (!opened.store) _exit(2);
  for (std::int32_t i = 0; i < kWrites; ++i) {
    WriteBurstValue(*opened.store, i);
    // Written after the burst value and before the report, so the file may be ahead of the
    // reported index.
    opened.store->SetInt("lastReturned", i);
    report.Returned(i);
  }
}

TEST(SqliteStoreCrashTest, EveryReturnedWriteSurvivesAKillMidBurst) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite3";
  // Steps count from 0, so step 149 is the 150th returned write.
  const auto child = testing::KilledChild::Run(
      [&](testing::KilledChild::Reporter& report) { WriteBurst(file, report); }, kKillAfter - 1);
  ASSERT_TRUE(child.Killed()) << child.Ending();
  const std::int32_t last = child.LastStep();
  ASSERT_GE(last + 1, kKillAfter);
  // Reaching kWrites would mean the burst had ended and the kill had not interrupted it.
  ASSERT_LT(last + 1, kWrites);

  std::ostringstream diagnostics;
  auto reopened = SqliteStore::Open(file, diagnostics);
  ASSERT_NE(reopened.store, nullptr) << reopened.reason;
  for (std::int32_t i = 0; i <= last; ++i) ASSERT_TRUE(HoldsBurstValue(*reopened.store, i));
  // At least, not equal: the child may have stored more between its last report and the kill.
  EXPECT_GE(reopened.store->GetInt("lastReturned"), last);
  EXPECT_EQ(diagnostics.str(), "");
}

// A write the store has returned from, then a kill before anything else
// happens: no later write, no close, no checkpoint.
struct LastWriteCase {
  const char* name;
  void (*write)(PreferenceStore& store);
  void (*expect)(const PreferenceStore& store);
};

// The expected sums start from the values the test seeds, Coins 100: 100 + 25 = 125 and 100 + 7 =
// 107. Gems is not seeded and counts from 0.
const LastWriteCase kLastWriteCases[] = {
    {"a set", [](PreferenceStore& store) { store.SetInt("Highscore", 4321); },
     [](const PreferenceStore& store) { EXPECT_EQ(store.GetInt("Highscore"), 4321); }},
    {"an addition", [](PreferenceStore& store) { store.AddInt("Coins", 25); },
     [](const PreferenceStore& store) { EXPECT_EQ(store.GetInt("Coins"), 125); }},
    {"a group",
     [](PreferenceStore& store) {
       // The group ends when the lambda returns, so it is complete before the child reports.
       const StoreTransaction group(store);
       store.SetText("RunCheckpoint", "");
       store.AddInt("Coins", 7);
       store.AddInt("Gems", 2);
     },
     [](const PreferenceStore& store) {
       EXPECT_EQ(store.GetText("RunCheckpoint"), "");
       EXPECT_EQ(store.GetInt("Coins"), 107);
       EXPECT_EQ(store.GetInt("Gems"), 2);
     }},
};

TEST(SqliteStoreCrashTest, AKillRightAfterAReturnedWriteKeepsIt) {
  for (const LastWriteCase& c : kLastWriteCases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.sqlite3";
    {
      // Closed by this scope before the child opens the file.
      std::ostringstream quiet;
      auto seeded = SqliteStore::Open(file, quiet);
      ASSERT_NE(seeded.store, nullptr) << seeded.reason;
      seeded.store->SetInt("Coins", 100);
      seeded.store->SetText("RunCheckpoint", "1,2,3");
    }
    const auto child = testing::KilledChild::Run(
        [&](testing::KilledChild::Reporter& report) {
          auto opened = SqliteStore::Open(file, std::cerr);
          if (!opened.store) _exit(2);
          c.write(*opened.store);
          report.Returned(0);
          // Keeps the child here, since leaving the lambda would destroy opened and close the
          // store in the normal way.
          report.AwaitKill();
        },
        0);
    ASSERT_TRUE(child.Killed()) << child.Ending();

    std::ostringstream diagnostics;
    auto reopened = SqliteStore::Open(file, diagnostics);
    ASSERT_NE(reopened.store, nullptr) << reopened.reason;
    c.expect(*reopened.store);
    EXPECT_EQ(diagnostics.str(), "");
  }
}

}  // namespace
}  // namespace zorvane
