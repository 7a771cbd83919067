#pragma once
// The durable preference store: one SQLite database file, one row per key.
// Every write is its own transaction in a WAL journal synced in full, so a
// write that has returned survives a crash or a power cut.
//
// Reads and writes run on the calling thread (the main thread) and reuse
// statements prepared at open time. A read or write that fails at run time
// (disk full, I/O error) changes nothing; the first failure of a streak is
// reported as one line on the diagnostics stream, and reads then yield the
// kind's default. Writes are never cached in memory, so what the game sees
// is what a later launch will see.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorvane {

class SqliteStore final : public PreferenceStore {
 public:
  enum class OpenStatus : std::uint8_t {
    kOpened,
    kDamaged,      // not a database, fails its integrity check, or holds a foreign schema
    kUnavailable,  // cannot be created, opened for writing or locked: the file itself may be fine
  };

  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // set only when status is kOpened
    OpenStatus status = OpenStatus::kUnavailable;
    std::string reason;  // for a diagnostics line when not opened
  };

  // Opens the database at file, creating it (not its folder) when missing.
  // diagnostics must outlive the store; nothing is written to it here.
  static OpenResult Open(const std::filesystem::path& file, std::ostream& diagnostics);

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  ~SqliteStore() override;

  bool HasKey(std::string_view key) const override;
  std::int32_t GetInt(std::string_view key) const override;
  float GetFloat(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetText(std::string_view key, std::string_view value) override;
  // Rows are read first and visited after, so the visitor may use the store.
  void ForEach(const Visitor& visit) const override;

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  class Lookup;
  enum class Access : std::uint8_t { kRead, kWrite, kList };

  SqliteStore(std::unique_ptr<sqlite3, DatabaseCloser> db, std::ostream& diagnostics);
  int PrepareStatements();
  Lookup Seek(std::string_view key) const;
  // Binds key and kind; the caller binds the value (parameter 3) and calls FinishWrite.
  sqlite3_stmt* BindWrite(std::string_view key, StoredKind kind);
  void FinishWrite(std::string_view key);
  // Tracks the failure streak; the first failure of one prints a line.
  void NoteResult(int code, Access access, std::string_view key = {}) const;

  std::unique_ptr<sqlite3, DatabaseCloser> db_;  // first member: closed after the statements
  std::ostream& diagnostics_;
  Statement select_;
  Statement upsert_;
  Statement selectAll_;
  mutable bool failing_ = false;
};

}  // namespace zorvane
