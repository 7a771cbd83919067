/*
 * Replays the rows of a database's prefs table as ordinary typed writes on another store.
 * CopyValidRows holds the connection and the statement and runs the loop inside one group; CopyRow
 * judges a single row, and a refused row is skipped without ending the loop. The checks go by the
 * type SQLite reports for a column, asked before the value is read.
 */
#include "platform/store/StoreSalvage.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreTransaction.h"

namespace zorvane {
namespace {

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

// The view points into SQLite's own buffer and holds only until the statement steps on or is
// finalized. The text is fetched before its byte count, so the count is that of the UTF-8 form.
std::string_view Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
              : std::string_view();
}

bool CopyRow(sqlite3_stmt* row, PreferenceStore& store) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER)
    return false;
  const std::string_view key = Text(row, 0);
  const int valueType = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int64(row, 1)) {
    case kKindInt: {
      if (valueType != SQLITE_INTEGER) return false;
      const sqlite3_int64 value = sqlite3_column_int64(row, 2);
      // Compared in 64 bits before narrowing, so 2147483648 is refused instead of wrapping to a
      // negative int.
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max())
        return false;
      store.SetInt(key, static_cast<std::int32_t>(value));
      return true;
    }
    case kKindFloat: {
      // SQLite turns a NaN bound as a double into NULL, so NULL under this kind reads back as NaN.
      if (valueType == SQLITE_NULL) {
        store.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
        return true;
      }
      if (valueType != SQLITE_FLOAT) return false;
      const double value = sqlite3_column_double(row, 2);
      // Infinity passes and stays infinite; a finite 1e39 is refused, being beyond what a float
      // can hold.
      if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return false;
      store.SetFloat(key, static_cast<float>(value));
      return true;
    }
    case kKindText:
      if (valueType != SQLITE_TEXT) return false;
      store.SetText(key, Text(row, 2));
      return true;
    default:
      return false;
  }
}

}  // namespace

int CopyValidRows(const std::filesystem::path& file, PreferenceStore& store) {
  sqlite3* db = nullptr;
  int copied = 0;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
      // Ends with this block, so the group closes before the statement is finalized. An error from
      // a step ends the loop just as the last row does, and the rows copied by then still count.
      StoreTransaction group(store);
      while (sqlite3_step(rows) == SQLITE_ROW) copied += CopyRow(rows, store) ? 1 : 0;
    }
    sqlite3_finalize(rows);
  }
  // A failed open can still hand back a connection, so this runs on both paths; closing null does
  // nothing.
  sqlite3_close(db);
  return copied;
}

}  // namespace zorvane
