#pragma once
// The layout of the preference database and the checks it passes on open.
// Table prefs holds one row per key: kind 0 int (an INTEGER within 32 bits),
// 1 float (a REAL, or NULL for NaN, which SQLite cannot store), 2 text.
#include <string>

#include "platform/store/SqliteStore.h"

struct sqlite3;

namespace zorvane {

// Runs on a freshly opened connection: checks integrity and that the table
// there, if any, is exactly ours, changing nothing until both pass; then
// switches to a WAL journal that commits without syncing and creates the table in an empty
// database. On failure, reason says why, in one line.
SqliteStore::OpenStatus SetUpPreferenceDatabase(sqlite3* db, std::string& reason);

// The same checks on a connection opened read-only, changing nothing;
// hasTable is false for an empty database.
SqliteStore::OpenStatus CheckPreferenceDatabase(sqlite3* db, bool& hasTable, std::string& reason);

// What a failing SQLite result code says about the database file.
SqliteStore::OpenStatus ClassifyFailure(int code);

}  // namespace zorvane
