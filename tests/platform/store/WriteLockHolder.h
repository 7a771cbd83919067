#pragma once
// Another program holding a database's write lock, as a second launch or a
// tool with the file open in a transaction does: a connection of its own
// inside BEGIN IMMEDIATE until Release or the end of scope.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace zorvane::testing {

class WriteLockHolder {
 public:
  explicit WriteLockHolder(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot take the write lock of " << file << ": " << sqlite3_errmsg(db_);
    }
  }
  WriteLockHolder(const WriteLockHolder&) = delete;
  WriteLockHolder& operator=(const WriteLockHolder&) = delete;
  ~WriteLockHolder() { Release(); }

  // Runs SQL inside the held transaction (it is committed on Release).
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
  }

  void Release() {
    if (db_ == nullptr) return;
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace zorvane::testing
