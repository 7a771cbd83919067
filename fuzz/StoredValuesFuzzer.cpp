// The saved progress as a launch reads it back. The first byte picks the
// input's form:
//   even: rows planted in a database of ours, as a hand-edited file or
//         another version could leave them (any kind, any value type, the
//         table's rule switched off), then writes of fuzzed values;
//   odd:  the bytes of the database file itself.
// The store is opened the way a launch opens it. Every planted row that
// keeps the table's rule must read back (a damaged file keeps its valid
// rows); every value listed must read back the same through the getters;
// writes, additions and groups of them must read back at once and leave the
// same listing as the in-memory store given the same steps; and a later
// launch must list the same again.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreTransaction.h"
#include "platform/store/StoredValueText.h"

namespace {

using zorvane::PreferenceStore;
using zorvane::StoredKind;

constexpr int kMaxRows = 24;
constexpr int kMaxWrites = 8;
constexpr int kMaxGroupDepth = 3;
constexpr std::size_t kMaxKeyLength = 40;
constexpr std::size_t kMaxTextLength = 200;

// A broken promise: says which one, then aborts for libFuzzer to keep the input.
void Require(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// One folder for the whole run, emptied before every input and removed
// when the run ends (a crash leaves it, beside the input libFuzzer keeps).
class RunFolder {
 public:
  RunFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zorvane-fuzz-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder is made");
    path_ = pattern;
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& Folder() {
  static const RunFolder folder;
  return folder.Path();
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

using Listing = std::map<std::string, std::pair<StoredKind, std::string>>;

// The table's rule, as its CHECK states it, for a text key.
constexpr char kKeptRowsSql[] =
    "SELECT key, kind, value FROM prefs WHERE typeof(key) = 'text' AND "
    "((kind = 0 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    " OR (kind = 1 AND typeof(value) IN ('real', 'null'))"
    " OR (kind = 2 AND typeof(value) = 'text'))";

// How the store must list the planted rows that keep the rule. A real
// beyond a float's range is left out: the store reads it as missing.
Listing KeptRows(sqlite3* db) {
  Listing kept;
  sqlite3_stmt* row = nullptr;
  Require(sqlite3_prepare_v2(db, kKeptRowsSql, -1, &row, nullptr) == SQLITE_OK,
          "the kept rows' query is prepared");
  while (sqlite3_step(row) == SQLITE_ROW) {
    const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                          static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    switch (sqlite3_column_int(row, 1)) {
      case 0:
        kept[key] = {StoredKind::kInt, std::to_string(sqlite3_column_int64(row, 2))};
        break;
      case 1: {
        const double value = sqlite3_column_type(row, 2) == SQLITE_NULL ? NAN : sqlite3_column_double(row, 2);
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) break;
        kept[key] = {StoredKind::kFloat, zorvane::FloatText(static_cast<float>(value))};
        break;
      }
      default:
        kept[key] = {StoredKind::kText,
                     std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(row, 2)))};
    }
  }
  sqlite3_finalize(row);
  return kept;
}

// Our own table, made by the store, then rows put in past its rule. Returns
// how the rows that keep the rule must be listed.
Listing PlantRows(FuzzedDataProvider& input) {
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
  Listing kept = KeptRows(db);
  Require(sqlite3_close(db) == SQLITE_OK, "the rows' file closes");
  return kept;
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

Listing ListOf(const PreferenceStore& store) {
  Listing listing;
  store.ForEach([&](const std::string& key, StoredKind kind, const std::string& text) {
    listing[key] = {kind, text};
  });
  return listing;
}

// The in-memory store holding what the store lists, to replay steps on.
void CopyListing(const Listing& listing, zorvane::MemoryStore& memory) {
  for (const auto& [key, entry] : listing) {
    const auto& [kind, text] = entry;
    switch (kind) {
      case StoredKind::kInt:
        memory.SetInt(key, static_cast<std::int32_t>(std::stol(text)));
        break;
      case StoredKind::kFloat: {
        float value = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), value);
        memory.SetFloat(key, value);
        break;
      }
      case StoredKind::kText:
        memory.SetText(key, text);
    }
  }
}

// Fuzzed steps on both stores; groups open and close around some of them.
void WriteAndReadBack(FuzzedDataProvider& input, PreferenceStore& store, zorvane::MemoryStore& memory) {
  std::vector<std::unique_ptr<zorvane::StoreTransaction>> groups;
  const int steps = input.ConsumeIntegralInRange(0, kMaxWrites);
  for (int i = 0; i < steps && input.remaining_bytes() > 0; ++i) {
    const int step = input.ConsumeIntegralInRange(0, 5);
    if (step == 4) {
      if (groups.size() < kMaxGroupDepth)
        groups.push_back(std::make_unique<zorvane::StoreTransaction>(store));
      continue;
    }
    if (step == 5) {
      if (!groups.empty()) groups.pop_back();
      continue;
    }
    const std::string key = input.ConsumeRandomLengthString(kMaxKeyLength);
    switch (step) {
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
      case 2: {
        const std::string value = input.ConsumeRandomLengthString(kMaxTextLength);
        store.SetText(key, value);
        memory.SetText(key, value);
        Require(store.GetText(key) == value, "a written text reads back");
        break;
      }
      default: {
        const auto amount = input.ConsumeIntegral<std::int32_t>();
        const std::int32_t sum = store.AddInt(key, amount);
        Require(sum == memory.AddInt(key, amount), "an addition gives what the memory store gives");
        Require(store.GetInt(key) == sum, "an addition reads back");
      }
    }
  }
  while (!groups.empty()) groups.pop_back();
  Require(ListOf(store) == ListOf(memory), "the file lists what the memory store lists");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  EmptyFolder();
  const bool rawFile = (input.ConsumeIntegral<std::uint8_t>() & 1) != 0;
  Listing kept;
  if (rawFile) {
    WriteFileBytes(input);
  } else {
    kept = PlantRows(input);
  }
  const auto open = [] {
    std::ostringstream diagnostics;
    std::unique_ptr<PreferenceStore> store =
        zorvane::OpenPreferenceStore(Folder(), diagnostics, std::chrono::system_clock::time_point());
    Require(store != nullptr, "a store is opened");
    return store;
  };
  std::unique_ptr<PreferenceStore> store = open();
  CheckListing(*store);
  const Listing listed = ListOf(*store);
  for (const auto& [key, entry] : kept) {
    const auto found = listed.find(key);
    Require(found != listed.end() && found->second == entry, "a planted row that keeps the rule reads back");
  }
  zorvane::MemoryStore memory;
  CopyListing(listed, memory);
  WriteAndReadBack(input, *store, memory);
  CheckListing(*store);
  Require(store->FinishWrites(), "every write reaches the file");
  store.reset();
  store = open();
  Require(ListOf(*store) == ListOf(memory), "a later launch lists what was written");
  return 0;
}
