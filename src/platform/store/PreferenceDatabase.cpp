#include "platform/store/PreferenceDatabase.h"

#include <sqlite3.h>

#include <string_view>

namespace zorvane {
namespace {

using Status = SqliteStore::OpenStatus;

// Compared letter for letter with what an existing file holds: any other
// table, column or constraint means the file is not ours, or is newer.
constexpr char kCreateTable[] =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, "
    "CHECK ((kind = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    " OR (kind = 1 AND typeof(value) IN ('real', 'null'))"
    " OR (kind = 2 AND typeof(value) = 'text'))) WITHOUT ROWID";

class Query {
 public:
  Query(sqlite3* db, const char* sql) : code_(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr)) {}
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query() { sqlite3_finalize(statement_); }

  int Step() { return code_ == SQLITE_OK ? sqlite3_step(statement_) : code_; }
  std::string_view Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement_, column)) : std::string_view();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int code_;
};

Status Failure(sqlite3* db, int code, std::string& reason) {
  reason = sqlite3_errmsg(db);
  return ClassifyFailure(code);
}

Status CheckIntegrity(sqlite3* db, std::string& reason) {
  Query check(db, "PRAGMA quick_check(1)");
  const int code = check.Step();
  if (code != SQLITE_ROW) return Failure(db, code, reason);
  if (check.Text(0) == "ok") return Status::kOpened;
  // The verdict spans lines; the diagnostics line it ends up in must not.
  std::string verdict(check.Text(0));
  for (char& c : verdict) c = c == '\n' ? ' ' : c;
  reason = "integrity check failed: " + verdict;
  return Status::kDamaged;
}

// A commit is one append to the -wal, with no fsync: the operating system
// holds it from then on, so a kill or a crash of the game loses nothing,
// and a frame never waits for the disk. Only the checkpoints that copy the
// -wal into the file sync, and they are put off to the close (at quit) by a
// high threshold, which one session of play does not reach.
constexpr char kJournalSettings[] = "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 8000";

Status UseDurableJournal(sqlite3* db, std::string& reason) {
  // Where the file system cannot share memory SQLite keeps its rollback
  // journal and syncs each commit, so the mode is not checked.
  Query wal(db, "PRAGMA journal_mode = WAL");
  int code = wal.Step();
  if (code != SQLITE_ROW) return Failure(db, code, reason);
  code = sqlite3_exec(db, kJournalSettings, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Status::kOpened : Failure(db, code, reason);
}

// Read-only: a foreign file must reach the caller unchanged, to be moved aside.
Status InspectTable(sqlite3* db, bool& empty, std::string& reason) {
  Query schema(db, "SELECT type, name, sql FROM sqlite_schema");
  int objects = 0;
  bool ours = false;
  int code = SQLITE_OK;
  while ((code = schema.Step()) == SQLITE_ROW) {
    ++objects;
    ours = schema.Text(0) == "table" && schema.Text(1) == "prefs" && schema.Text(2) == kCreateTable;
  }
  if (code != SQLITE_DONE) return Failure(db, code, reason);
  empty = objects == 0;
  if (empty || (objects == 1 && ours)) return Status::kOpened;
  reason = "its tables are not the ones this game makes";
  return Status::kDamaged;
}

// Looks again inside an immediate transaction, as another launch may have
// created the table since the first look.
Status CreateTable(sqlite3* db, std::string& reason) {
  int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Failure(db, code, reason);
  bool empty = false;
  Status status = InspectTable(db, empty, reason);
  if (status == Status::kOpened && empty) {
    code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) status = Failure(db, code, reason);
  }
  if (status != Status::kOpened) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return status;
  }
  code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Status::kOpened : Failure(db, code, reason);
}

}  // namespace

SqliteStore::OpenStatus SetUpPreferenceDatabase(sqlite3* db, std::string& reason) {
  if (sqlite3_db_readonly(db, "main") == 1) {
    reason = "the file is read-only";
    return Status::kUnavailable;
  }
  Status status = CheckIntegrity(db, reason);
  bool empty = false;
  if (status == Status::kOpened) status = InspectTable(db, empty, reason);
  // Only now may the file change: the journal switch rewrites its header.
  if (status == Status::kOpened) status = UseDurableJournal(db, reason);
  if (status == Status::kOpened && empty) status = CreateTable(db, reason);
  return status;
}

SqliteStore::OpenStatus CheckPreferenceDatabase(sqlite3* db, bool& hasTable, std::string& reason) {
  Status status = CheckIntegrity(db, reason);
  bool empty = false;
  if (status == Status::kOpened) status = InspectTable(db, empty, reason);
  hasTable = !empty;
  return status;
}

SqliteStore::OpenStatus ClassifyFailure(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Status::kDamaged;
    default:
      return Status::kUnavailable;
  }
}

}  // namespace zorvane
