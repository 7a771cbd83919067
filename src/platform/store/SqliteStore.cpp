#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <system_error>
#include <vector>

#include "platform/store/PreferenceDatabase.h"
#include "platform/store/StoredValueText.h"

namespace zorvane {
namespace {

// Rides out another launch's write without hanging a frame for long.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kKeyParameter = 1;
constexpr int kKindParameter = 2;
constexpr int kValueParameter = 3;

constexpr char kSelectSql[] = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr char kUpsertSql[] =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr char kSelectAllSql[] = "SELECT key, kind, value FROM prefs ORDER BY key";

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
  return sqlite3_bind_text64(statement, parameter, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The column readers refuse values the game cannot have written (a file
// edited by hand), so a read never narrows out of range.
std::optional<std::int32_t> ReadInt(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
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

}  // namespace

// The lookup statement positioned on a key's row; reset when this ends so no
// read transaction stays open between calls.
class SqliteStore::Lookup {
 public:
  static constexpr int kValueColumn = 1;

  Lookup(sqlite3_stmt* statement, bool found, std::optional<StoredKind> kind)
      : statement_(statement), found_(found), kind_(kind) {}
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;
  ~Lookup() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

  bool Found() const { return found_; }
  sqlite3_stmt* RowHolding(StoredKind kind) const { return found_ && kind_ == kind ? statement_ : nullptr; }

 private:
  sqlite3_stmt* statement_;
  bool found_;
  std::optional<StoredKind> kind_;
};

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
void SqliteStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

SqliteStore::OpenResult SqliteStore::Open(const std::filesystem::path& file, std::ostream& diagnostics) {
  OpenResult result;
  std::error_code error;
  // Absolute, so SQLite can never read the name as a "file:" URI.
  const std::string name = std::filesystem::absolute(file, error).string();
  if (error) {
    result.reason = error.message();
    return result;
  }
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
  if (code != SQLITE_OK) {
    result.status = ClassifyFailure(code);
    result.reason = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
    return result;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Closing the last connection normally checkpoints the -wal into the file
  // and deletes it; a damaged file must be left as found, to be moved aside.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  result.status = SetUpPreferenceDatabase(db.get(), result.reason);
  if (result.status != OpenStatus::kOpened) return result;
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db), diagnostics));
  if (const int prepared = store->PrepareStatements(); prepared != SQLITE_OK) {
    result.status = ClassifyFailure(prepared);
    result.reason = sqlite3_errmsg(store->db_.get());
    return result;
  }
  result.store = std::move(store);
  return result;
}

SqliteStore::SqliteStore(std::unique_ptr<sqlite3, DatabaseCloser> db, std::ostream& diagnostics)
    : db_(std::move(db)), diagnostics_(diagnostics) {}

SqliteStore::~SqliteStore() = default;

int SqliteStore::PrepareStatements() {
  const std::pair<Statement*, const char*> statements[] = {
      {&select_, kSelectSql}, {&upsert_, kUpsertSql}, {&selectAll_, kSelectAllSql}};
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement->reset(raw);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

SqliteStore::Lookup SqliteStore::Seek(std::string_view key) const {
  sqlite3_stmt* statement = select_.get();
  int code = BindText(statement, kKeyParameter, key);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  NoteResult(code, Access::kRead, key);
  if (code != SQLITE_ROW) return Lookup(statement, false, std::nullopt);
  return Lookup(statement, true, KindFromCode(sqlite3_column_int64(statement, 0)));
}

bool SqliteStore::HasKey(std::string_view key) const { return Seek(key).Found(); }

std::int32_t SqliteStore::GetInt(std::string_view key) const {
  const Lookup lookup = Seek(key);
  sqlite3_stmt* row = lookup.RowHolding(StoredKind::kInt);
  return row ? ReadInt(row, Lookup::kValueColumn).value_or(0) : 0;
}

float SqliteStore::GetFloat(std::string_view key) const {
  const Lookup lookup = Seek(key);
  sqlite3_stmt* row = lookup.RowHolding(StoredKind::kFloat);
  return row ? ReadFloat(row, Lookup::kValueColumn).value_or(0.0f) : 0.0f;
}

std::string SqliteStore::GetText(std::string_view key) const {
  const Lookup lookup = Seek(key);
  sqlite3_stmt* row = lookup.RowHolding(StoredKind::kText);
  return row ? ReadText(row, Lookup::kValueColumn).value_or(std::string()) : std::string();
}

sqlite3_stmt* SqliteStore::BindWrite(std::string_view key, StoredKind kind) {
  sqlite3_stmt* statement = upsert_.get();
  BindText(statement, kKeyParameter, key);
  sqlite3_bind_int(statement, kKindParameter, KindCode(kind));
  return statement;
}

// A failed bind leaves its parameter NULL, which the table's constraints
// reject, so the step reports it like any other failed write.
void SqliteStore::FinishWrite(std::string_view key) {
  sqlite3_stmt* statement = upsert_.get();
  const int code = sqlite3_step(statement);
  NoteResult(code, Access::kWrite, key);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

void SqliteStore::SetInt(std::string_view key, std::int32_t value) {
  sqlite3_bind_int(BindWrite(key, StoredKind::kInt), kValueParameter, value);
  FinishWrite(key);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
  sqlite3_stmt* statement = BindWrite(key, StoredKind::kFloat);
  // Every float widens to a double exactly; NaN has no REAL form in SQLite.
  if (std::isnan(value)) {
    sqlite3_bind_null(statement, kValueParameter);
  } else {
    sqlite3_bind_double(statement, kValueParameter, static_cast<double>(value));
  }
  FinishWrite(key);
}

void SqliteStore::SetText(std::string_view key, std::string_view value) {
  BindText(BindWrite(key, StoredKind::kText), kValueParameter, value);
  FinishWrite(key);
}

void SqliteStore::ForEach(const Visitor& visit) const {
  struct Entry {
    std::string key;
    StoredKind kind;
    std::string value;
  };
  std::vector<Entry> entries;
  sqlite3_stmt* statement = selectAll_.get();
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    auto key = ReadText(statement, 0);
    auto kind = KindFromCode(sqlite3_column_int64(statement, 1));
    auto value = kind ? ReadAsText(statement, 2, *kind) : std::nullopt;
    if (key && value) entries.push_back({std::move(*key), *kind, std::move(*value)});
  }
  NoteResult(code, Access::kList);
  sqlite3_reset(statement);
  for (const Entry& entry : entries) visit(entry.key, entry.kind, entry.value);
}

void SqliteStore::NoteResult(int code, Access access, std::string_view key) const {
  if (Succeeded(code)) {
    failing_ = false;
    return;
  }
  if (failing_) return;
  failing_ = true;
  diagnostics_ << "zorvane: saved progress: ";
  switch (access) {
    case Access::kRead:
      diagnostics_ << "reading \"" << key << "\" failed (" << sqlite3_errmsg(db_.get())
                   << "); its default is used";
      break;
    case Access::kWrite:
      diagnostics_ << "writing \"" << key << "\" failed (" << sqlite3_errmsg(db_.get())
                   << "); the change is not saved";
      break;
    case Access::kList:
      diagnostics_ << "listing the keys failed (" << sqlite3_errmsg(db_.get()) << "); the list is incomplete";
      break;
  }
  diagnostics_ << '\n';
}

}  // namespace zorvane
