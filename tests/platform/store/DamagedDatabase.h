#pragma once
// Database files damaged in the ways a launch can meet them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace zorvane::testing {

// Bytes that are no database at all, e.g. a file clobbered by another program.
inline std::string Garbage(std::size_t size, std::uint32_t seed) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<char>(seed >> 24);
  }
  return bytes;
}

// A database of ours with enough rows that its table spans several pages.
inline void WriteFullDatabase(const std::filesystem::path& file) {
  std::ostringstream diagnostics;
  auto opened = SqliteStore::Open(file, diagnostics);
  ASSERT_NE(opened.store, nullptr) << opened.reason;
  for (int i = 0; i < 200; ++i) opened.store->SetText("key" + std::to_string(i), std::string(64, 'v'));
}

// Overwrites the table's root page (page 2 of 4096 bytes) with a pattern.
inline void DamageTablePage(const std::filesystem::path& file) {
  WriteFullDatabase(file);
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 3u * 4096u);
  bytes.replace(4096, 4096, std::string(4096, '\xA5'));
  WriteBytes(file, bytes);
}

// Changes one space of the stored table definition to a tab: still valid SQL
// for the same table, but not the definition this game writes.
inline void AlterSchemaText(const std::filesystem::path& file) {
  WriteFullDatabase(file);
  std::string bytes = ReadBytes(file);
  const std::size_t at = bytes.find("kind INTEGER NOT NULL");
  ASSERT_NE(at, std::string::npos);
  bytes[at + 12] = '\t';
  WriteBytes(file, bytes);
}

inline constexpr char kRuleBreakingKey[] = "Coins";

// Adds a row the table's rule forbids, text under an int kind, as an editor
// that ignores the rule would.
inline void AddRuleBreakingRow(const std::filesystem::path& file) {
  WriteFullDatabase(file);
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  const int code = sqlite3_exec(db,
                                "PRAGMA ignore_check_constraints = ON;"
                                "INSERT INTO prefs(key, kind, value) VALUES ('Coins', 0, 'lots')",
                                nullptr, nullptr, nullptr);
  EXPECT_EQ(code, SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Marks the file as using a rollback journal (header bytes 18 and 19), as a
// file made by another program usually does.
inline void UseRollbackJournal(const std::filesystem::path& file) {
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 100u);
  bytes[18] = 1;
  bytes[19] = 1;
  WriteBytes(file, bytes);
}

}  // namespace zorvane::testing
