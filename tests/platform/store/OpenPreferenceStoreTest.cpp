/*
 * Runs OpenPreferenceStore against healthy, damaged and unusable save folders and checks that it
 * still hands out a working store. Damaged files must be renamed next to the new one with their
 * bytes kept, and where no file can be used the store lives in memory. The tests pass a fixed
 * clock value, because the renamed file carries the time in its name. Saved values are checked by
 * closing the store and reading the file through a second SqliteStore.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/store/DamagedDatabase.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using std::filesystem::path;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The time part of kAsideName comes from this value: 18h + 45min gives T184500Z. Changing one
// means changing the other.
const std::chrono::system_clock::time_point kNow =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + 18h + 45min;
constexpr char kAsideName[] = "prefs.sqlite3.corrupt-20261222T184500Z";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Works on its own copy of the path. += appends without a separator, so "-wal" gives
// "prefs.sqlite3-wal", while / would name something inside it.
path WithSuffix(path file, const char* suffix) { return file += suffix; }

class OpenPreferenceStoreTest : public ::testing::Test {
 protected:
  // The value must be in the file, so the store handed out was not a memory one.
  void ExpectKeptOnDisk(std::string_view key, std::int32_t value) {
    std::ostringstream unused;
    auto reopened = SqliteStore::Open(file, unused);
    ASSERT_NE(reopened.store, nullptr) << reopened.reason;
    EXPECT_EQ(reopened.store->GetInt(key), value);
  }

  TempFolder folder;
  // Built from the member above it, so the declaration order matters. The fixture does not create
  // this folder.
  path dir = folder.Path() / "share" / "zorvane";
  path file = dir / kPreferenceFileName;
  std::ostringstream diagnostics;
};

TEST_F(OpenPreferenceStoreTest, CreatesMissingFoldersAndKeepsProgressThere) {
  {
    // The inner scope closes this store, so the later checks read what reached the file.
    auto store = OpenPreferenceStore(dir, diagnostics, kNow);
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 40);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  ExpectKeptOnDisk("Coins", 40);
  auto store = OpenPreferenceStore(dir, diagnostics, kNow);
  EXPECT_EQ(store->GetInt("Coins"), 40);
  EXPECT_EQ(diagnostics.str(), "");
}

struct DamageCase {
  const char* name;
  std::function<void(const path& file)> damage;
  bool rowsReadable = false;  // the 200 rows of WriteFullDatabase can still be read
};

TEST_F(OpenPreferenceStoreTest, DamagedFileIsMovedAsideIntactAndAFreshStoreTakesOver) {
  const DamageCase cases[] = {
      {"garbage with companions",
       [](const path& f) {
         WriteBytes(f, testing::Garbage(8192, 1));
         WriteBytes(WithSuffix(f, "-wal"), testing::Garbage(5000, 2));
         WriteBytes(WithSuffix(f, "-shm"), testing::Garbage(32768, 3));
       }},
      {"damaged table page", testing::DamageTablePage},
      {"foreign table definition", testing::AlterSchemaText, true},
      {"foreign table, rollback journal",
       [](const path& f) {
         testing::AlterSchemaText(f);
         testing::UseRollbackJournal(f);
       },
       true},
      {"one row breaking the table's rule", testing::AddRuleBreakingRow, true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder and one clock value. Without this wipe, the copy moved aside in
    // one case would hold the name the next case expects to get.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    c.damage(file);
    // Taken before the open, which moves the files away. The -wal file is compared only where the
    // damage left one.
    std::vector<std::pair<const char*, std::string>> originals;
    for (const char* suffix : {"", "-wal"}) {
      if (std::filesystem::exists(WithSuffix(file, suffix)))
        originals.emplace_back(suffix, ReadBytes(WithSuffix(file, suffix)));
    }
    const bool hadShm = std::filesystem::exists(WithSuffix(file, "-shm"));
    std::ostringstream caseDiagnostics;

    auto store = OpenPreferenceStore(dir, caseDiagnostics, kNow);

    ASSERT_NE(store, nullptr);
    const path aside = dir / kAsideName;
    for (const auto& [suffix, bytes] : originals) {
      // EXPECT_TRUE with == keeps kilobytes of binary data out of the failure message, which
      // EXPECT_EQ would print.
      EXPECT_TRUE(ReadBytes(WithSuffix(aside, suffix)) == bytes) << "moved aside unchanged: " << suffix;
    }
    // SQLite rewrites the shared-memory index it keeps in -shm; it only has to go along.
    EXPECT_TRUE(!hadShm || std::filesystem::exists(WithSuffix(aside, "-shm")));
    const auto lines = Lines(caseDiagnostics.str());
    ASSERT_EQ(lines.size(), 1u) << caseDiagnostics.str();
    EXPECT_TRUE(Contains(lines[0], file.string()) && Contains(lines[0], aside.string())) << lines[0];
    EXPECT_EQ(store->HasKey("key0"), c.rowsReadable) << "the fresh store starts with the valid rows";
    if (c.rowsReadable) {
      EXPECT_EQ(store->GetText("key199"), std::string(64, 'v'));
      EXPECT_FALSE(store->HasKey(testing::kRuleBreakingKey)) << "a bad row reads as missing";
      EXPECT_TRUE(Contains(lines[0], "200 valid entries")) << lines[0];
    }
    store->SetInt("Coins", 3);
    // Closed first, so the check finds the value in the fresh file and not in this object.
    store.reset();
    ExpectKeptOnDisk("Coins", 3);
  }
}

TEST_F(OpenPreferenceStoreTest, DamageTwiceInOneSecondKeepsBothCopies) {
  std::filesystem::create_directories(dir);
  const std::string first = testing::Garbage(4096, 10);
  const std::string second = testing::Garbage(4096, 20);
  WriteBytes(file, first);
  // The returned store is a temporary that closes at the end of this statement, before the file is
  // overwritten below.
  ASSERT_NE(OpenPreferenceStore(dir, diagnostics, kNow), nullptr);
  WriteBytes(file, second);
  // The same clock value asks for the same name again, which is taken by now, so this copy gets
  // ".2".
  ASSERT_NE(OpenPreferenceStore(dir, diagnostics, kNow), nullptr);

  EXPECT_TRUE(ReadBytes(dir / kAsideName) == first);
  EXPECT_TRUE(ReadBytes(dir / (std::string(kAsideName) + ".2")) == second);
  EXPECT_EQ(Lines(diagnostics.str()).size(), 2u) << diagnostics.str();
}

TEST_F(OpenPreferenceStoreTest, AFolderNamedLikeTheSaveIsMovedAsideLikeADamagedFile) {
  // Creates the save's own path as a folder, with something in it that must survive the move.
  std::filesystem::create_directories(file / "inside");
  {
    auto store = OpenPreferenceStore(dir, diagnostics, kNow);
    store->SetInt("Coins", 5);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / kAsideName / "inside")) << "kept, with what it holds";
  ExpectKeptOnDisk("Coins", 5);
  const auto lines = Lines(diagnostics.str());
  ASSERT_EQ(lines.size(), 1u) << diagnostics.str();
  EXPECT_TRUE(Contains(lines[0], "folder")) << lines[0];
}

struct FallbackCase {
  const char* name;
  std::function<path(const path& root)> prepare;  // returns the folder to open
  // Runs after the store was opened and written to, and checks that what prepare left is as it
  // was.
  std::function<void(const path& root)> expectUntouched;
};

TEST_F(OpenPreferenceStoreTest, FallsBackToMemoryWhenNoDatabaseCanBeKept) {
  const FallbackCase cases[] = {
      {"no folder found", [](const path&) { return path(); }, [](const path&) {}},
      {"folder below a file",
       [](const path& root) {
         WriteBytes(root / "blocker", "mine");
         return root / "blocker" / "zorvane";
       },
       [](const path& root) { EXPECT_EQ(ReadBytes(root / "blocker"), "mine"); }},
      {"damaged file that cannot be moved aside",
       [](const path& root) {
         WriteBytes(root / kPreferenceFileName, "not a database, and kept");
         // Takes the plain name and then .2 to .100, 100 names in all, so that no free name is
         // found for the damaged file.
         WriteBytes(root / kAsideName, "");
         for (int n = 2; n <= 100; ++n)
           WriteBytes(root / (std::string(kAsideName) + "." + std::to_string(n)), "");
         return root;
       },
       [](const path& root) {
         EXPECT_EQ(ReadBytes(root / kPreferenceFileName), "not a database, and kept");
       }},
  };
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    std::ostringstream caseDiagnostics;

    auto store = OpenPreferenceStore(c.prepare(root.Path()), caseDiagnostics, kNow);

    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 8);
    EXPECT_EQ(store->GetInt("Coins"), 8);
    const auto lines = Lines(caseDiagnostics.str());
    ASSERT_EQ(lines.size(), 1u) << caseDiagnostics.str();
    EXPECT_TRUE(Contains(lines[0], "memory")) << lines[0];
    c.expectUntouched(root.Path());
  }
}

}  // namespace
}  // namespace zorvane
