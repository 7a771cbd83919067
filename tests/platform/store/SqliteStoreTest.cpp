/*
 * Tests SqliteStore on a real file: values surviving a reopen, two connections seeing each other's
 * writes, how Open classifies bad files, writes the system refuses, and writes that must not
 * allocate. The refused writes are made in a forked child, because the file size limit behind them
 * applies to a whole process; the child sends its findings back through a pipe. The heap tests
 * compare AllocationCount before and after some writes, then reopen the file to see that the
 * values were kept.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "platform/store/DamagedDatabase.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace zorvane {
namespace {

using testing::TempFolder;
using Status = SqliteStore::OpenStatus;

class SqliteStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStore> Open() {
    auto opened = SqliteStore::Open(file, diagnostics);
    EXPECT_EQ(opened.status, Status::kOpened) << opened.reason;
    return std::move(opened.store);
  }

  TempFolder folder;
  std::filesystem::path file = folder.Path() / "prefs.sqlite3";
  std::ostringstream diagnostics;
};

TEST_F(SqliteStoreTest, EveryKindSurvivesCloseAndReopen) {
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 1250);
    store->SetFloat("UnlockTimer", -0.1f);
    store->SetFloat("Broken", std::numeric_limits<float>::quiet_NaN());
    store->SetText("QuitTime", "-8585327189123456789");
    // Stored as text first, then as an int, so the reopened file must show the new kind and no
    // trace of the old text.
    store->SetText("Gems", "was text");
    store->SetInt("Gems", 9);
    // Checked while the store is open, because SQLite removes the -wal file when the last
    // connection closes cleanly.
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal")) << "writes go through a write-ahead log";
  }
  auto store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("Coins"), 1250);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("UnlockTimer")),
            std::bit_cast<std::uint32_t>(-0.1f));
  EXPECT_TRUE(std::isnan(store->GetFloat("Broken")));
  EXPECT_EQ(store->GetText("QuitTime"), "-8585327189123456789");
  EXPECT_EQ(store->GetInt("Gems"), 9);
  EXPECT_EQ(store->GetText("Gems"), "");
  EXPECT_FALSE(store->HasKey("Highscore"));
  EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(SqliteStoreTest, WritesReachAnotherConnectionAtOnce) {
  auto writer = Open();
  auto reader = Open();
  ASSERT_TRUE(writer && reader);
  EXPECT_FALSE(reader->HasKey("Coins"));
  writer->SetInt("Coins", 5);
  EXPECT_EQ(reader->GetInt("Coins"), 5) << "reads must come from the file, not from a cache";
  reader->SetInt("Coins", 6);
  EXPECT_EQ(writer->GetInt("Coins"), 6);
}

struct OpenCase {
  const char* name;
  std::function<void(const std::filesystem::path& file)> prepare;
  Status expected;
};

TEST_F(SqliteStoreTest, OpenTellsADamagedFileFromOneThatCannotBeUsed) {
  // SQLite takes a zero-length file for a new database, so the empty file opens. kDamaged is for
  // content that cannot be used, kUnavailable for a path where no file can be opened.
  const OpenCase cases[] = {
      {"missing file", [](const auto&) {}, Status::kOpened},
      {"empty file", [](const auto& f) { testing::WriteBytes(f, ""); }, Status::kOpened},
      {"garbage", [](const auto& f) { testing::WriteBytes(f, testing::Garbage(8192, 7)); }, Status::kDamaged},
      {"damaged table page", testing::DamageTablePage, Status::kDamaged},
      {"foreign table definition", testing::AlterSchemaText, Status::kDamaged},
      {"folder in its place", [](const auto& f) { std::filesystem::create_directory(f); },
       Status::kUnavailable},
      {"folder missing", [](const auto& f) { std::filesystem::remove_all(f.parent_path()); },
       Status::kUnavailable},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder caseFolder;
    const std::filesystem::path caseFile = caseFolder.Path() / "prefs.sqlite3";
    c.prepare(caseFile);
    auto opened = SqliteStore::Open(caseFile, diagnostics);
    EXPECT_EQ(opened.status, c.expected) << opened.reason;
    EXPECT_EQ(opened.store != nullptr, c.expected == Status::kOpened);
    EXPECT_EQ(opened.reason.empty(), c.expected == Status::kOpened) << opened.reason;
    EXPECT_EQ(opened.reason.find('\n'), std::string::npos) << "the reason goes into one diagnostics line";
  }
  EXPECT_EQ(diagnostics.str(), "") << "Open leaves reporting to its caller";
}

// Runs body in a child process and returns what it wrote to its pipe.
std::string RunInChild(const std::function<void(int out)>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    body(fds[1]);
    // _exit ends the child here, so it does not return into GoogleTest or run the destructors of
    // objects copied from the parent, such as the fixture's.
    _exit(0);
  }
  // read sees the end of the data once no write end is open, so the parent has to close its own
  // copy before the loop.
  close(fds[1]);
  std::string output;
  char buffer[4096];
  // Drained before waitpid: a child with more output than the pipe holds would block in write
  // while the parent waited for it.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return output;
}

TEST_F(SqliteStoreTest, WritesTheFileRefusesStayInEffectAndAreReportedOncePerStreak) {
  { ASSERT_NE(Open(), nullptr); }
  // 1 MiB, four times the 256 KiB limit set in the child.
  const std::string tooBig(1 << 20, 'x');
  const std::string report = RunInChild([&](int out) {
    // Caps every file this process writes, so a large write fails like on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    // Set after the fork, so the test process keeps its own limit. SIGXFSZ has to be ignored
    // first, as its default action ends the process; ignored, the write fails with an error the
    // store can handle.
    const rlimit cap{256 * 1024, 256 * 1024};
    setrlimit(RLIMIT_FSIZE, &cap);
    std::ostringstream childDiagnostics;
    std::string text;
    {
      auto opened = SqliteStore::Open(file, childDiagnostics);
      if (!opened.store) _exit(2);
      opened.store->SetText("first", tooBig);
      opened.store->SetText("second", tooBig);
      // Small enough to fit, but "first" and "second" are still waiting, so it waits with them.
      opened.store->SetInt("small", 7);
      opened.store->SetText("third", tooBig);
      if (opened.store->GetText("first") == tooBig) text += "first visible\n";
      if (opened.store->GetInt("small") == 7) text += "small visible\n";
      if (opened.store->HasUnsavedWrites()) text += "unsaved\n";
    }
    // Read after the store has closed, to include the line about changes given up at the end. The
    // stream is in the child's memory, so its text has to go through the pipe.
    text += childDiagnostics.str();
    if (write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
  });

  std::istringstream lines(report);
  std::vector<std::string> reported;
  for (std::string line; std::getline(lines, line);) reported.push_back(line);
  // Three lines of findings and two diagnostics: one when the streak began, one at the close for
  // first, second, small and third, 4 changes.
  ASSERT_EQ(reported.size(), 5u) << report;
  EXPECT_EQ(reported[0], "first visible");
  EXPECT_EQ(reported[1], "small visible");
  EXPECT_EQ(reported[2], "unsaved");
  EXPECT_NE(reported[3].find("\"first\""), std::string::npos) << reported[3];
  EXPECT_NE(reported[3].find("kept in memory"), std::string::npos) << reported[3];
  EXPECT_NE(reported[4].find("4 changes could not be written"), std::string::npos) << reported[4];

  // Unsaved writes go to the file together or not at all.
  auto store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("first"));
  EXPECT_FALSE(store->HasKey("small"));
}

// A reward falling due in play writes a key the process has not written
// before; the frame it happens in must not touch the heap.
TEST_F(SqliteStoreTest, KeysFirstWrittenInPlayTakeNoHeapAndAreKept) {
  auto store = Open();
  ASSERT_NE(store, nullptr);
  store->SetInt("Coins", 10);
  const std::uint64_t before = AllocationCount();
  store->SetInt("PendingReward", 1);
  store->AddInt("QuestSetsDone", 2);
  store->SetFloat("UnlockTimer", 0.5f);
  store->SetText("QuitTime", "1234");
  EXPECT_EQ(AllocationCount(), before);

  // Past the nodes made ahead, and for a long key, writes still land.
  std::vector<std::string> more;
  // With the five keys above, this asks for more entries than kSpareEntries; the last key is one
  // character over kSpareKeyLength.
  for (int i = 0; i < UnsavedWrites::kSpareEntries; ++i) more.push_back("Extra" + std::to_string(i));
  more.push_back(std::string(UnsavedWrites::kSpareKeyLength + 1, 'k'));
  // Values from 100 up differ from each other and from the default 0, so a lost or swapped key
  // shows.
  for (std::size_t i = 0; i < more.size(); ++i) store->SetInt(more[i], static_cast<int>(i) + 100);
  store.reset();

  store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("Coins"), 10);
  EXPECT_EQ(store->GetInt("PendingReward"), 1);
  EXPECT_EQ(store->GetInt("QuestSetsDone"), 2);
  EXPECT_EQ(store->GetFloat("UnlockTimer"), 0.5f);
  EXPECT_EQ(store->GetText("QuitTime"), "1234");
  for (std::size_t i = 0; i < more.size(); ++i) EXPECT_EQ(store->GetInt(more[i]), static_cast<int>(i) + 100);
}

// Set-up writes may use up the entries made ahead; a key reserved at set-up
// still takes no heap when play first writes it, and reads as missing until
// then.
TEST_F(SqliteStoreTest, AReservedKeyTakesNoHeapOnItsFirstWriteAfterTheSpareEntriesAreGone) {
  auto store = Open();
  ASSERT_NE(store, nullptr);
  // Four more than the spare entries, so the reserved key cannot rely on one of them.
  for (int i = 0; i < UnsavedWrites::kSpareEntries + 4; ++i) store->SetInt("SetUp" + std::to_string(i), i);
  store->ReserveKey("PendingReward");
  EXPECT_FALSE(store->HasKey("PendingReward"));
  // Reserving must not count as a write waiting for the file.
  EXPECT_FALSE(store->HasUnsavedWrites());
  const std::uint64_t before = AllocationCount();
  store->SetInt("PendingReward", 2);
  EXPECT_EQ(AllocationCount(), before);
  store.reset();
  EXPECT_EQ(Open()->GetInt("PendingReward"), 2);
}

}  // namespace
}  // namespace zorvane
