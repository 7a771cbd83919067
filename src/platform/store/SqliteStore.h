#pragma once
// The durable preference store: one SQLite database file, one row per key,
// in a WAL journal that commits without waiting for the disk.
//
// Each write outside a StoreTransaction is its own transaction, and a group
// is one transaction (all or none). A write that has returned and that the
// file took survives the game's crash, kill or quit: it is in the -wal,
// which the operating system holds. It is not synced to the disk at once,
// so a crash of the operating system or a power cut may lose the writes
// since the last checkpoint (made at the close at quit, or once the -wal
// grows past a few thousand pages, the only write that syncs); the file is
// never damaged by one. The file is given a few
// milliseconds to take a write (another program may hold its write lock);
// a write it does not take (locked, full disk, I/O error, read-only) stays
// in effect in memory, in front of the file, and all of them are retried
// together, as one transaction: at the next write once kRetryInterval has
// passed, at each RetryUnsavedWrites that is due, and at FinishWrites, which
// may wait up to kQuitWait. Until then a kill loses them. The first failure
// of a streak is one line on the diagnostics stream; the streak ends when
// the file takes everything.
//
// Reads come from the file (another connection's writes are seen at once)
// except for keys with an unsaved write. Everything runs on the calling
// thread (the main thread) and reuses statements prepared at open time.
#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/store/PreferenceStore.h"
#include "platform/store/UnsavedWrites.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorvane {

class SqliteStore final : public PreferenceStore {
 public:
  // How long a frame's write may wait for the file's write lock.
  static constexpr int kFrameWaitMs = 3;
  static constexpr std::chrono::milliseconds kRetryInterval{250};
  static constexpr int kQuitWaitMs = 5000;
  // How often a store opened read-only tries to open its file for writing.
  static constexpr std::chrono::seconds kReopenInterval{5};

  enum class OpenStatus : std::uint8_t {
    kOpened,
    kDamaged,      // not a database, fails its integrity check, or holds a foreign schema
    kUnavailable,  // cannot be created, opened for writing or locked: the file itself may be fine
  };
  enum class Access : std::uint8_t {
    kReadWrite,  // creates the file when missing and sets it up
    // Changes nothing in the file; beside a file with no -wal nothing is
    // created either. Writes stay in memory; every kReopenInterval the
    // store tries to open the file for writing and, once it can, writes them.
    kReadOnly,
  };

  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // set only when status is kOpened
    OpenStatus status = OpenStatus::kUnavailable;
    std::string reason;  // for a diagnostics line when not opened
  };

  // Opens the database at file; read-write creates it (not its folder) when
  // missing. diagnostics must outlive the store; nothing is written to it
  // here.
  static OpenResult Open(const std::filesystem::path& file, std::ostream& diagnostics,
                         Access access = Access::kReadWrite);

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  // Tries the unsaved writes once more (FinishWrites) unless the last
  // FinishWrites already said they are lost, then closes.
  ~SqliteStore() override;

  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key) const override;
  float GetFloat(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetText(std::string_view key, std::string_view value) override;
  std::int32_t AddInt(std::string_view key, std::int32_t amount) override;
  void ReserveKey(std::string_view key) override { unsaved_.Reserve(key); }
  // Rows are read first and visited after, so the visitor may use the store.
  void ForEach(const Visitor& visit) const override;

  bool HasUnsavedWrites() const override { return !unsaved_.Empty(); }
  void RetryUnsavedWrites() override;
  bool FinishWrites() override;
  bool CanSave() const override { return access_ == Access::kReadWrite; }

 protected:
  void BeginGroup() override { ++groupDepth_; }
  void EndGroup() override;

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  class Lookup;
  enum class Use : std::uint8_t { kRead, kWrite, kList };
  using Clock = std::chrono::steady_clock;

  SqliteStore(std::unique_ptr<sqlite3, DatabaseCloser> db, std::ostream& diagnostics, Access access);
  int PrepareStatements();
  Lookup Seek(std::string_view key) const;
  std::int32_t FileInt(std::string_view key) const;
  // Called after each write: writes everything unsaved now unless inside a
  // group or waiting for the next retry.
  void Written();
  // One transaction for every unsaved write, waiting at most waitMs for the
  // lock. True when the file took them all.
  bool WriteUnsaved(int waitMs);
  int WriteEntry(std::string_view key, const UnsavedWrites::Value& value);
  bool ReopenForWriting();
  // Tracks the failure streak; the first failure of one prints a line.
  void NoteResult(int code, Use use, std::string_view key = {}) const;

  std::unique_ptr<sqlite3, DatabaseCloser> db_;  // first member: closed after the statements
  std::ostream& diagnostics_;
  std::filesystem::path file_;
  Access access_;
  Statement select_;
  Statement upsert_;
  Statement add_;
  Statement selectAll_;
  UnsavedWrites unsaved_;
  int groupDepth_ = 0;
  bool lossReported_ = false;
  Clock::time_point nextTry_{};
  // A failure streak per Use, each reported once.
  mutable bool failing_[3] = {};
};

}  // namespace zorvane
