/*
 * Keeps preferences in a SQLite table, with unsaved_ in front of it as a layer of changes the file
 * has not taken yet. A setter records its change in unsaved_ and calls Written, which outside a
 * group tries to flush the whole layer in one transaction; on failure the layer stays and is
 * retried later. Reads look in unsaved_ first and then in the file through Seek, so a change shows
 * at once whether or not it reached the disk. A store opened read-only works the same way, except
 * that each flush first tries to reopen the file for writing.
 */
#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/store/PreferenceDatabase.h"
#include "platform/store/StoredValueText.h"

namespace zorvane {
namespace {

constexpr int kKeyParameter = 1;
// The add statement has no ?2, but as it uses ?3 SQLite still counts three parameters, so
// WriteEntry can bind the kind to either statement.
constexpr int kKindParameter = 2;
constexpr int kValueParameter = 3;

// The column order is fixed by its readers: Seek takes the kind from column 0 and
// Lookup::kValueColumn is 1.
constexpr char kSelectSql[] = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr char kUpsertSql[] =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// Adds within the table's 32-bit range, as one statement; a row of another
// kind takes the amount, as GetInt would have read it as 0.
constexpr char kAddSql[] =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, 0, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = 0, value = CASE WHEN kind = 0 "
    "THEN max(-2147483648, min(2147483647, value + excluded.value)) ELSE excluded.value END";
constexpr char kSelectAllSql[] = "SELECT key, kind, value FROM prefs ORDER BY key";

// These numbers are the stored format and appear in the table's CHECK constraint, so they must not
// change with the order of the enum. The -1 matches no kind there, so such a row would be
// rejected.
int KindCode(StoredKind kind) {
  switch (kind) {
    case StoredKind::kInt:
      return 0;
    case StoredKind::kFloat:
      return 1;
    case StoredKind::kText:
      return 2;
  }
  return -1;
}

// A row with an unknown code counts as present but holds no kind, so the getters read their
// default and ForEach leaves it out.
std::optional<StoredKind> KindFromCode(sqlite3_int64 code) {
  switch (code) {
    case 0:
      return StoredKind::kInt;
    case 1:
      return StoredKind::kFloat;
    case 2:
      return StoredKind::kText;
    default:
      return std::nullopt;
  }
}

bool Succeeded(int code) { return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE; }

int BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  const char* data = text.data() ? text.data() : "";
  // SQLITE_STATIC means SQLite keeps the pointer without copying, so text must stay alive until
  // the statement has been stepped and its bindings cleared.
  return sqlite3_bind_text64(statement, parameter, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The column readers refuse values the game cannot have written (a file
// edited by hand), so a read never narrows out of range.
std::optional<std::int32_t> ReadInt(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
  // SQLite integers have 64 bits: 2147483648 would turn into -2147483648 in the cast, so it is
  // refused and the key reads as 0.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<float> ReadFloat(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return std::numeric_limits<float>::quiet_NaN();
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(statement, column);
      // A finite double such as 1e39 lies beyond FLT_MAX (about 3.4e38) and has no defined
      // conversion to float. Infinity passes, as a float can hold it.
      if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
      return static_cast<float>(value);
    }
    default:
      return std::nullopt;
  }
}

std::optional<std::string> ReadText(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return std::nullopt;  // out of memory
  // The byte count is asked for after the text, so it measures the UTF-8 form just fetched, and
  // using it keeps any zero bytes inside the value.
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<std::string> ReadAsText(sqlite3_stmt* statement, int column, StoredKind kind) {
  switch (kind) {
    case StoredKind::kInt:
      if (auto value = ReadInt(statement, column)) return std::to_string(*value);
      return std::nullopt;
    case StoredKind::kFloat:
      if (auto value = ReadFloat(statement, column)) return FloatText(*value);
      return std::nullopt;
    case StoredKind::kText:
      return ReadText(statement, column);
  }
  return std::nullopt;
}

// file:<path>?immutable=1, with the characters a URI path reserves escaped.
std::string ImmutableUri(const std::string& path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // For example /a b?.db becomes file:/a%20b%3F.db?immutable=1. Slashes stay as they are, and an
    // unescaped ? would end the path early. The unsigned byte keeps the index into kHex from going
    // negative for non-ASCII names.
    if (c == '%' || c == '?' || c == '#' || byte < 0x21 || byte >= 0x7F) {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0x0F];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

// The lookup statement positioned on a key's row; reset when this ends so no
// read transaction stays open between calls.
class SqliteStore::Lookup {
 public:
  static constexpr int kValueColumn = 1;

  // All lookups share the one select_ statement, so only one may be alive at a time, and whatever
  // is read from the row must be copied before it ends.
  Lookup(sqlite3_stmt* statement, bool found, std::optional<StoredKind> kind)
      : statement_(statement), found_(found), kind_(kind) {}
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;
  ~Lookup() {
    if (statement_ == nullptr) return;
    sqlite3_reset(statement_);
    // The key was bound without a copy, so the binding must not outlive the caller's view of it.
    sqlite3_clear_bindings(statement_);
  }

  bool Found() const { return found_; }
  // Null for a missing key as well as for a row of another kind, which is how both cases come to
  // read as the default.
  sqlite3_stmt* RowHolding(StoredKind kind) const { return found_ && kind_ == kind ? statement_ : nullptr; }

 private:
  sqlite3_stmt* statement_;
  bool found_;
  std::optional<StoredKind> kind_;
};

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
// sqlite3_close refuses to close while prepared statements are left, so they must be finalized
// before the connection goes.
void SqliteStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

SqliteStore::OpenResult SqliteStore::Open(const std::filesystem::path& file, std::ostream& diagnostics,
                                          Access access) {
  // The store is filled in only at the very end; an earlier return leaves it empty and gives a
  // reason.
  OpenResult result;
  std::error_code error;
  // Absolute, so SQLite can never read the name as a "file:" URI.
  const std::string name = std::filesystem::absolute(file, error).string();
  if (error) {
    result.reason = error.message();
    return result;
  }
  sqlite3* raw = nullptr;
  const bool readOnly = access == Access::kReadOnly;
  // Read-only, a file without a -wal holds everything: opened as immutable,
  // SQLite creates no -wal or -shm beside it.
  const bool immutable = readOnly && !std::filesystem::exists(name + "-wal", error);
  // NOMUTEX leaves out SQLite's own locking, so a connection must not be used by two threads at
  // once. EXRESCODE makes calls return extended codes, which is why ClassifyFailure masks off all
  // but the low byte.
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    (immutable ? SQLITE_OPEN_URI : 0) | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  const std::string opened = immutable ? ImmutableUri(name) : name;
  const int code = sqlite3_open_v2(opened.c_str(), &raw, flags, nullptr);
  // Owned before the code is checked, as a failed open usually still yields a handle that holds
  // the message and has to be closed. It is null only when SQLite had no memory for one.
  std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
  if (code != SQLITE_OK) {
    result.status = ClassifyFailure(code);
    result.reason = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
    return result;
  }
  sqlite3_busy_timeout(db.get(), kFrameWaitMs);
  // Closing the last connection normally checkpoints the -wal into the file
  // and deletes it; a damaged file must be left as found, to be moved aside.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Stays true for a read-write open, where setup creates the table in an empty database before it
  // reports success.
  bool hasTable = true;
  result.status = readOnly ? CheckPreferenceDatabase(db.get(), hasTable, result.reason)
                           : SetUpPreferenceDatabase(db.get(), result.reason);
  if (result.status != OpenStatus::kOpened) return result;
  // The file has passed its checks, so the last close may copy the -wal into it again. A read-only
  // connection keeps this off.
  if (!readOnly) sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db), diagnostics, access));
  store->file_ = file;
  // A read-only file without our table (empty) reads as an empty store.
  if (const int prepared = hasTable ? store->PrepareStatements() : SQLITE_OK; prepared != SQLITE_OK) {
    result.status = ClassifyFailure(prepared);
    result.reason = sqlite3_errmsg(store->db_.get());
    return result;
  }
  result.store = std::move(store);
  return result;
}

SqliteStore::SqliteStore(std::unique_ptr<sqlite3, DatabaseCloser> db, std::ostream& diagnostics,
                         Access access)
    : db_(std::move(db)), diagnostics_(diagnostics), access_(access) {}

SqliteStore::~SqliteStore() {
  // After a FinishWrites that failed, with no write since, a second try would only wait again and
  // repeat the same report.
  if (!lossReported_) FinishWrites();
}

int SqliteStore::PrepareStatements() {
  const std::pair<Statement*, const char*> statements[] = {
      {&select_, kSelectSql}, {&upsert_, kUpsertSql}, {&add_, kAddSql}, {&selectAll_, kSelectAllSql}};
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    // Taken over even on failure, when raw is null, so the statement never holds a stale pointer.
    statement->reset(raw);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

SqliteStore::Lookup SqliteStore::Seek(std::string_view key) const {
  sqlite3_stmt* statement = select_.get();
  // No statement was prepared for a read-only file without the table, so every key reads as
  // missing.
  if (statement == nullptr) return Lookup(nullptr, false, std::nullopt);
  int code = BindText(statement, kKeyParameter, key);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  // A failed bind skips the step and arrives here with its own code, so it is reported like a
  // failed read. Either way the key then counts as not found.
  NoteResult(code, Use::kRead, key);
  if (code != SQLITE_ROW) return Lookup(statement, false, std::nullopt);
  return Lookup(statement, true, KindFromCode(sqlite3_column_int64(statement, 0)));
}

std::int32_t SqliteStore::FileInt(std::string_view key) const {
  const Lookup lookup = Seek(key);
  sqlite3_stmt* row = lookup.RowHolding(StoredKind::kInt);
  return row ? ReadInt(row, Lookup::kValueColumn).value_or(0) : 0;
}

bool SqliteStore::HasKey(std::string_view key) const {
  return unsaved_.Find(key) != nullptr || Seek(key).Found();
}

std::int32_t SqliteStore::GetInt(std::string_view key) const {
  // An unsaved value hides the file's row even when its kind is not the one asked for: after
  // SetText, GetInt reads 0 and not the int still in the file.
  const UnsavedWrites::Value* unsaved = unsaved_.Find(key);
  if (unsaved == nullptr) return FileInt(key);
  if (unsaved->kind != StoredKind::kInt) return 0;
  // An added entry holds only the amount. With 10 in the file and 5 unsaved, the key reads 15.
  return unsaved->added ? SaturatingAdd32(FileInt(key), unsaved->intValue) : unsaved->intValue;
}

float SqliteStore::GetFloat(std::string_view key) const {
  if (const UnsavedWrites::Value* unsaved = unsaved_.Find(key))
    return unsaved->kind == StoredKind::kFloat ? unsaved->floatValue : 0.0f;
  const Lookup lookup = Seek(key);
  sqlite3_stmt* row = lookup.RowHolding(StoredKind::kFloat);
  return row ? ReadFloat(row, Lookup::kValueColumn).value_or(0.0f) : 0.0f;
}

std::string SqliteStore::GetText(std::string_view key) const {
  if (const UnsavedWrites::Value* unsaved = unsaved_.Find(key))
    return unsaved->kind == StoredKind::kText ? unsaved->textValue : std::string();
  const Lookup lookup = Seek(key);
  sqlite3_stmt* row = lookup.RowHolding(StoredKind::kText);
  return row ? ReadText(row, Lookup::kValueColumn).value_or(std::string()) : std::string();
}

void SqliteStore::SetInt(std::string_view key, std::int32_t value) {
  unsaved_.SetInt(key, value);
  Written();
}

void SqliteStore::SetFloat(std::string_view key, float value) {
  unsaved_.SetFloat(key, value);
  Written();
}

void SqliteStore::SetText(std::string_view key, std::string_view value) {
  unsaved_.SetText(key, value);
  Written();
}

std::int32_t SqliteStore::AddInt(std::string_view key, std::int32_t amount) {
  unsaved_.AddInt(key, amount);
  // Read before writing: once written the key reads from the file again.
  const std::int32_t sum = GetInt(key);
  Written();
  return sum;
}

void SqliteStore::EndGroup() {
  // Only the outermost end flushes: going from depth 2 to 1 writes nothing, from 1 to 0 writes
  // everything the group changed. An end without a begin is ignored.
  if (groupDepth_ > 0 && --groupDepth_ == 0) Written();
}

void SqliteStore::Written() {
  // There is something new to save, so the destructor has to try again even if an earlier loss was
  // reported.
  lossReported_ = false;
  // Flushing inside a group would commit part of it, and the file could then be left holding half.
  if (groupDepth_ > 0) return;
  RetryUnsavedWrites();
}

void SqliteStore::RetryUnsavedWrites() {
  // A write made while nextTry_ lies ahead also stops here and stays in memory, so a locked file
  // does not cost a wait on each write.
  if (unsaved_.Empty() || groupDepth_ > 0 || Clock::now() < nextTry_) return;
  // The delay is counted from the end of the failed try. A store that is still read-only has its
  // own interval, as each of its tries opens and checks the file anew.
  if (!WriteUnsaved(kFrameWaitMs))
    nextTry_ = Clock::now() + (access_ == Access::kReadOnly ? kReopenInterval : kRetryInterval);
}

// The file or its folder may have become writable (space freed, a mount
// remounted): a connection that can write takes over from the read-only one.
bool SqliteStore::ReopenForWriting() {
  // Takes what the trial store might print, so repeated failures stay silent. It is declared
  // before the result because that store keeps a reference to it.
  std::ostringstream quiet;
  OpenResult writable = Open(file_, quiet, Access::kReadWrite);
  if (!writable.store) return false;
  SqliteStore& other = *writable.store;
  // Statements belong to the connection that prepared them, so all of them must change hands
  // together with it. The read-only connection leaves with the temporary store, while unsaved_
  // stays here, ready to be written.
  std::swap(db_, other.db_);
  std::swap(select_, other.select_);
  std::swap(upsert_, other.upsert_);
  std::swap(add_, other.add_);
  std::swap(selectAll_, other.selectAll_);
  access_ = Access::kReadWrite;
  diagnostics_ << "zorvane: saved progress can be written again\n";
  return true;
}

bool SqliteStore::FinishWrites() {
  if (unsaved_.Empty()) return true;
  // Calls WriteUnsaved directly, so the last try is made even when the retry delay has not run
  // out.
  if (WriteUnsaved(kQuitWaitMs)) return true;
  const char* why = access_ == Access::kReadOnly ? "the save is read-only" : sqlite3_errmsg(db_.get());
  diagnostics_ << "zorvane: saved progress: " << unsaved_.Count()
               << " changes could not be written and are lost (" << why << ")\n";
  lossReported_ = true;
  return false;
}

bool SqliteStore::WriteUnsaved(int waitMs) {
  // Opening read-only was reported already, once.
  if ((access_ == Access::kReadOnly && !ReopenForWriting()) || upsert_ == nullptr) return false;
  if (waitMs != kFrameWaitMs) sqlite3_busy_timeout(db_.get(), waitMs);
  // Takes the write lock at the start, so a lock held by another program shows up here, before any
  // entry has been written.
  int code = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  std::string_view failedKey;
  // Picks the first unsaved key, to have one to name if BEGIN itself fails; returning false ends
  // the walk.
  unsaved_.ForEachUnsaved([&](const std::string& key, const UnsavedWrites::Value&) {
    failedKey = key;
    return false;
  });
  // code carries the progress: SQLITE_OK from BEGIN, SQLITE_DONE after each entry, and SQLITE_OK
  // again only from COMMIT. The first failing entry stops the walk and its code skips the commit.
  // Callers make sure unsaved_ is not empty, as otherwise the transaction would never be
  // committed.
  if (code == SQLITE_OK) {
    unsaved_.ForEachUnsaved([&](const std::string& key, const UnsavedWrites::Value& value) {
      code = WriteEntry(key, value);
      if (code == SQLITE_DONE) return true;
      failedKey = key;
      return false;
    });
    if (code == SQLITE_DONE) code = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
  }
  if (waitMs != kFrameWaitMs) sqlite3_busy_timeout(db_.get(), kFrameWaitMs);
  NoteResult(code, Use::kWrite, failedKey);
  // A failed step or commit may leave the transaction open.
  if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  // Nothing is marked as saved unless the commit went through, so a failure keeps the whole set
  // for the next try. failedKey is only a view and is not used after this point.
  if (code != SQLITE_OK) return false;
  unsaved_.MarkAllSaved();
  return true;
}

// A failed bind leaves its parameter NULL, which the table's constraints
// reject, so the step reports it like any other failed write.
int SqliteStore::WriteEntry(std::string_view key, const UnsavedWrites::Value& value) {
  // An added entry goes to the file as an amount, so it builds on whatever the row holds by then,
  // including what another launch wrote in the meantime.
  sqlite3_stmt* statement = value.added ? add_.get() : upsert_.get();
  BindText(statement, kKeyParameter, key);
  sqlite3_bind_int(statement, kKindParameter, KindCode(value.kind));
  switch (value.kind) {
    case StoredKind::kInt:
      sqlite3_bind_int(statement, kValueParameter, value.intValue);
      break;
    case StoredKind::kFloat:
      // Every float widens to a double exactly; NaN has no REAL form in SQLite.
      if (std::isnan(value.floatValue)) {
        sqlite3_bind_null(statement, kValueParameter);
      } else {
        sqlite3_bind_double(statement, kValueParameter, static_cast<double>(value.floatValue));
      }
      break;
    case StoredKind::kText:
      BindText(statement, kValueParameter, value.textValue);
      break;
  }
  // The result is taken here, before the reset and clear that ready the statement for the next
  // entry and drop its pointers into this one.
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code;
}

void SqliteStore::ForEach(const Visitor& visit) const {
  struct Entry {
    StoredKind kind;
    std::string value;
  };
  // File rows go in first and unsaved changes on top, giving the same view as the getters. The map
  // also puts keys that are not in the file yet in their place in the order.
  std::map<std::string, Entry, std::less<>> entries;
  if (sqlite3_stmt* statement = selectAll_.get()) {
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      auto key = ReadText(statement, 0);
      auto kind = KindFromCode(sqlite3_column_int64(statement, 1));
      auto value = kind ? ReadAsText(statement, 2, *kind) : std::nullopt;
      // A row whose key, kind or value cannot be read is left out without ending the list.
      if (key && value) entries.insert_or_assign(std::move(*key), Entry{*kind, std::move(*value)});
    }
    // The loop ends on SQLITE_DONE or on an error; after an error the rows read so far are still
    // listed.
    NoteResult(code, Use::kList);
    sqlite3_reset(statement);
  }
  unsaved_.ForEachUnsaved([&](const std::string& key, const UnsavedWrites::Value& value) {
    switch (value.kind) {
      case StoredKind::kInt: {
        std::int32_t number = value.intValue;
        if (value.added) {
          const auto it = entries.find(key);
          const bool wasInt = it != entries.end() && it->second.kind == StoredKind::kInt;
          // With "10" from the file and 5 unsaved the entry becomes "15"; a missing key or another
          // kind counts as 0. The text came from ReadAsText as a 32-bit int, so stoll can parse
          // it.
          number = SaturatingAdd32(wasInt ? std::stoll(it->second.value) : 0, value.intValue);
        }
        entries.insert_or_assign(key, Entry{StoredKind::kInt, std::to_string(number)});
        break;
      }
      case StoredKind::kFloat:
        entries.insert_or_assign(key, Entry{StoredKind::kFloat, FloatText(value.floatValue)});
        break;
      case StoredKind::kText:
        entries.insert_or_assign(key, Entry{StoredKind::kText, value.textValue});
        break;
    }
    return true;
  });
  // Visiting starts after the statement was reset, so visit may call back into the store.
  for (const auto& [key, entry] : entries) visit(key, entry.kind, entry.value);
}

void SqliteStore::NoteResult(int code, Use use, std::string_view key) const {
  bool& failing = failing_[static_cast<int>(use)];
  if (Succeeded(code)) {
    failing = false;
    return;
  }
  // Each use reports only the first of a run of failures, and a success in that use arms it again.
  // Otherwise a file that stays locked would add a line at every retry.
  if (failing) return;
  failing = true;
  diagnostics_ << "zorvane: saved progress: ";
  switch (use) {
    case Use::kRead:
      diagnostics_ << "reading \"" << key << "\" failed (" << sqlite3_errmsg(db_.get())
                   << "); its default is used";
      break;
    case Use::kWrite:
      // sqlite3_errstr depends only on the code, so the calls made on the connection since the
      // failure cannot change the message.
      diagnostics_ << "writing \"" << key << "\" failed (" << sqlite3_errstr(code)
                   << "); changes are kept in memory and saved as soon as the file allows";
      break;
    case Use::kList:
      diagnostics_ << "listing the keys failed (" << sqlite3_errmsg(db_.get()) << "); the list is incomplete";
      break;
  }
  diagnostics_ << '\n';
}

}  // namespace zorvane
