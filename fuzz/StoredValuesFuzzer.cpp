// The saved progress as a launch reads it back. The first byte picks the
// input's form:
//   even: rows planted in a database of ours, as a hand-edited file or
//         another version could leave them (any kind, any value type, the
//         table's rule switched off), then writes of fuzzed values;
//   odd:  the bytes of the database file itself.
// The store is opened the way a launch opens it. Every value it lists must
// read back the same through the getters, every value written must read
// back exactly, and the in-memory store must list the same writes alike.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoredValueText.h"

namespace {

using zorvane::PreferenceStore;
using zorvane::StoredKind;

constexpr int kMaxRows = 24;
constexpr int kMaxWrites = 8;
constexpr std::size_t kMaxKeyLength = 40;
constexpr std::size_t kMaxTextLength = 200;

// A broken promise: says which one, then aborts for libFuzzer to keep the input.
void Require(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// One folder for the whole run, emptied before every input.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zorvane-fuzz-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder is made");
    return std::filesystem::path(pattern);
  }();
  return folder;
}

void EmptyFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry);
}

std::filesystem::path StoreFile() { return Folder() / zorvane::kPreferenceFileName; }

double AnyDouble(FuzzedDataProvider& input) {
  return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
}
float AnyFloat(FuzzedDataProvider& input) {
  return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
}

void Exec(sqlite3* db, const char* sql) {
  Require(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql);
}

void BindAny(FuzzedDataProvider& input, sqlite3_stmt* row, int parameter) {
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
      sqlite3_bind_null(row, parameter);
      break;
    case 1:
      sqlite3_bind_int64(row, parameter, input.ConsumeIntegral<std::int64_t>());
      break;
    case 2:
      sqlite3_bind_double(row, parameter, AnyDouble(input));
      break;
    default: {
      const std::string bytes = input.ConsumeRandomLengthString(kMaxTextLength);
      if (input.ConsumeBool()) {
        sqlite3_bind_text64(row, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      } else {
        sqlite3_bind_blob64(row, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
      }
    }
  }
}

// Our own table, made by the store, then rows put in past its rule.
void PlantRows(FuzzedDataProvider& input) {
  {
    std::ostringstream ignored;
    Require(zorvane::SqliteStore::Open(StoreFile(), ignored).store != nullptr, "the store makes its table");
  }
  sqlite3* db = nullptr;
  Require(sqlite3_open(StoreFile().c_str(), &db) == SQLITE_OK, "the rows' file opens");
  Exec(db, "PRAGMA ignore_check_constraints = ON");
  sqlite3_stmt* row = nullptr;
  Require(sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs(key, kind, value) VALUES (?1, ?2, ?3)", -1,
                             &row, nullptr) == SQLITE_OK,
          "the rows' insert is prepared");
  const int rows = input.ConsumeIntegralInRange(0, kMaxRows);
  for (int i = 0; i < rows && input.remaining_bytes() > 0; ++i) {
    if (input.ConsumeIntegralInRange(0, 7) == 0) {
      BindAny(input, row, 1);
    } else {
      const std::string key = input.ConsumeRandomLengthString(kMaxKeyLength);
      sqlite3_bind_text64(row, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (input.ConsumeIntegralInRange(0, 7) == 0) {
      BindAny(input, row, 2);
    } else {
      sqlite3_bind_int(row, 2, input.ConsumeIntegralInRange(-1, 3));
    }
    BindAny(input, row, 3);
    sqlite3_step(row);
    sqlite3_reset(row);
    sqlite3_clear_bindings(row);
  }
  sqlite3_finalize(row);
  Require(sqlite3_close(db) == SQLITE_OK, "the rows' file closes");
}

void WriteFileBytes(FuzzedDataProvider& input) {
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  std::ofstream(StoreFile(), std::ios::binary) << bytes;
}

bool SameFloat(float a, float b) {
  return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// What a listed value says must be what its getter gives.
void CheckListing(const PreferenceStore& store) {
  store.ForEach([&](const std::string& key, StoredKind kind, const std::string& text) {
    Require(store.HasKey(key), "a listed key is there");
    switch (kind) {
      case StoredKind::kInt:
        Require(std::to_string(store.GetInt(key)) == text, "a listed int reads back alike");
        break;
      case StoredKind::kFloat: {
        const float value = store.GetFloat(key);
        Require(zorvane::FloatText(value) == text, "a listed float reads back alike");
        float parsed = 0.0f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        Require(error == std::errc() && end == text.data() + text.size() && SameFloat(parsed, value),
                "a listed float's text parses back to it");
        break;
      }
      case StoredKind::kText:
        Require(store.GetText(key) == text, "a listed text reads back alike");
        break;
    }
  });
}

using Listing = std::map<std::string, std::pair<StoredKind, std::string>>;

Listing ListOf(const PreferenceStore& store, const std::vector<std::string>& keys) {
  Listing listing;
  store.ForEach([&](const std::string& key, StoredKind kind, const std::string& text) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) listing[key] = {kind, text};
  });
  return listing;
}

void WriteAndReadBack(FuzzedDataProvider& input, PreferenceStore& store) {
  zorvane::MemoryStore memory;
  std::vector<std::string> keys;
  const int writes = input.ConsumeIntegralInRange(0, kMaxWrites);
  for (int i = 0; i < writes && input.remaining_bytes() > 0; ++i) {
    const std::string key = input.ConsumeRandomLengthString(kMaxKeyLength);
    keys.push_back(key);
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0: {
        const auto value = input.ConsumeIntegral<std::int32_t>();
        store.SetInt(key, value);
        memory.SetInt(key, value);
        Require(store.GetInt(key) == value, "a written int reads back");
        break;
      }
      case 1: {
        const float value = AnyFloat(input);
        store.SetFloat(key, value);
        memory.SetFloat(key, value);
        Require(SameFloat(store.GetFloat(key), value), "a written float reads back");
        break;
      }
      default: {
        const std::string value = input.ConsumeRandomLengthString(kMaxTextLength);
        store.SetText(key, value);
        memory.SetText(key, value);
        Require(store.GetText(key) == value, "a written text reads back");
      }
    }
  }
  Require(ListOf(store, keys) == ListOf(memory, keys), "the file lists the writes as the memory store does");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  EmptyFolder();
  const bool rawFile = (input.ConsumeIntegral<std::uint8_t>() & 1) != 0;
  if (rawFile) {
    WriteFileBytes(input);
  } else {
    PlantRows(input);
  }
  std::ostringstream diagnostics;
  const std::unique_ptr<PreferenceStore> store =
      zorvane::OpenPreferenceStore(Folder(), diagnostics, std::chrono::system_clock::time_point());
  Require(store != nullptr, "a store is opened");
  CheckListing(*store);
  WriteAndReadBack(input, *store);
  CheckListing(*store);
  return 0;
}
