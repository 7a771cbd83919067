/*
 * Holds SqliteStore and MemoryStore to the same behaviour by running each test below once per
 * store. SetUp opens the store named by the test parameter in a fresh folder, the body works
 * through the PreferenceStore interface, and TearDown fails the test if anything was written to
 * diagnostics. Tests that look at key, kind and text together use Entries, which collects what
 * ForEach visits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempFolder.h"

namespace zorvane {
namespace {

using testing::TempFolder;

struct StoreUnderTest {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& folder,
                                                 std::ostream& diagnostics)>
      open;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the parameter.
void PrintTo(const StoreUnderTest& store, std::ostream* out) { *out << store.name; }

using Entry = std::tuple<std::string, StoredKind, std::string>;

// Keeps the order in which ForEach visits, which tests rely on when they index into the result.
std::vector<Entry> Entries(const PreferenceStore& store) {
  std::vector<Entry> entries;
  store.ForEach([&](const std::string& key, StoredKind kind, const std::string& value) {
    entries.emplace_back(key, kind, value);
  });
  return entries;
}

// The three samples differ from the defaults 0, 0.0f and "", so a default cannot pass for a stored
// value.
constexpr std::int32_t kSampleInt = -42;
constexpr float kSampleFloat = 2.5f;
const std::string kSampleText = "abc";

void WriteSample(PreferenceStore& store, std::string_view key, StoredKind kind) {
  switch (kind) {
    case StoredKind::kInt:
      store.SetInt(key, kSampleInt);
      break;
    case StoredKind::kFloat:
      store.SetFloat(key, kSampleFloat);
      break;
    case StoredKind::kText:
      store.SetText(key, kSampleText);
      break;
  }
}

// Only the kind the key holds reads its value; the others read their default.
void ExpectHoldsOnlySample(const PreferenceStore& store, std::string_view key, StoredKind kind) {
  EXPECT_TRUE(store.HasKey(key));
  EXPECT_EQ(store.GetInt(key), kind == StoredKind::kInt ? kSampleInt : 0);
  EXPECT_EQ(store.GetFloat(key), kind == StoredKind::kFloat ? kSampleFloat : 0.0f);
  EXPECT_EQ(store.GetText(key), kind == StoredKind::kText ? kSampleText : "");
}

constexpr StoredKind kKinds[] = {StoredKind::kInt, StoredKind::kFloat, StoredKind::kText};

class PreferenceStoreContractTest : public ::testing::TestWithParam<StoreUnderTest> {
 protected:
  void SetUp() override {
    store = GetParam().open(folder.Path(), diagnostics);
    // A fatal failure here makes GoogleTest skip the test body, so tests can use store without a
    // null check.
    ASSERT_NE(store, nullptr);
  }
  void TearDown() override { EXPECT_EQ(diagnostics.str(), "") << "no failure expected on a healthy store"; }

  // Members are destroyed in reverse order: the store goes first, while the stream and folder
  // handed to it still exist.
  TempFolder folder;
  std::ostringstream diagnostics;
  std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreContractTest, MissingKeyReadsEachKindsDefault) {
  EXPECT_FALSE(store->HasKey("Coins"));
  EXPECT_EQ(store->GetInt("Coins"), 0);
  EXPECT_EQ(store->GetFloat("UnlockTimer"), 0.0f);
  EXPECT_EQ(store->GetText("QuitTime"), "");
  EXPECT_TRUE(Entries(*store).empty());
}

TEST_P(PreferenceStoreContractTest, KeyReadAsAnotherKindReadsThatKindsDefault) {
  for (StoredKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const std::string key = "held" + std::to_string(static_cast<int>(kind));
    WriteSample(*store, key, kind);
    ExpectHoldsOnlySample(*store, key, kind);
  }
}

TEST_P(PreferenceStoreContractTest, OverwriteReplacesValueAndKind) {
  for (StoredKind from : kKinds) {
    for (StoredKind to : kKinds) {
      SCOPED_TRACE(std::to_string(static_cast<int>(from)) + " -> " + std::to_string(static_cast<int>(to)));
      // "first" sorts before "key", so entries[1] below is the key under test. It is rewritten in
      // each round, which keeps the total at two.
      store->SetInt("first", 1);
      store->SetText("key", "previous");
      store->SetInt("key", 7);
      WriteSample(*store, "key", from);
      WriteSample(*store, "key", to);
      ExpectHoldsOnlySample(*store, "key", to);
      const auto entries = Entries(*store);
      ASSERT_EQ(entries.size(), 2u) << "an overwrite must not add a second row";
      EXPECT_EQ(std::get<1>(entries[1]), to);
    }
  }
}

TEST_P(PreferenceStoreContractTest, IntsKeepEveryValue) {
  for (std::int32_t value : {0, 1, -1, 1000000007, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max()}) {
    store->SetInt("n", value);
    EXPECT_EQ(store->GetInt("n"), value);
  }
}

TEST_P(PreferenceStoreContractTest, FloatsKeepEveryBit) {
  // 0.1f has no exact binary form, denorm_min is the smallest value above zero, 1.00000012f is the
  // float next above 1, and 86399.9921875f the last float below 86400.
  const float values[] = {0.1f,
                          -3.25f,
                          FLT_MAX,
                          -FLT_MAX,
                          FLT_MIN,
                          std::numeric_limits<float>::denorm_min(),
                          1.00000012f,
                          -0.0f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          86399.9921875f};
  for (float value : values) {
    store->SetFloat("f", value);
    // Bits are compared because == treats -0.0f and 0.0f as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f")), std::bit_cast<std::uint32_t>(value))
        << value;
  }
  store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(store->GetFloat("f")));
  // SQLite stores a double that is NaN as NULL, so the kind has to be kept in some way that does
  // not depend on the value.
  EXPECT_EQ(std::get<1>(Entries(*store).at(0)), StoredKind::kFloat);
}

// The file keeps no NaN's sign or payload, so every store lists any NaN alike.
TEST_P(PreferenceStoreContractTest, EveryNanIsListedAsNan) {
  // Two quiet NaNs, positive and negative, then a positive and a negative signalling one with
  // payload bits set.
  const std::uint32_t nanBits[] = {0x7fc00000u, 0xffc00000u, 0x7fa00001u, 0xff800001u};
  for (std::uint32_t bits : nanBits) {
    store->SetFloat("f", std::bit_cast<float>(bits));
    EXPECT_EQ(std::get<2>(Entries(*store).at(0)), "nan") << std::hex << bits;
  }
}

TEST_P(PreferenceStoreContractTest, TextAndKeysAreStoredLiterally) {
  // The length 12 covers "before", the NUL and "after" (6 + 1 + 5); without it the string would
  // end at the NUL.
  const std::string texts[] = {
      "It's a \"quoted\" text",         "'); DROP TABLE prefs; --",
      "?1 :key @key $key %s %n \\",     "Zorvane \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x80",
      std::string("before\0after", 12), "",
      std::string(70000, 'x'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    store->SetText("value", text);
    EXPECT_EQ(store->GetText("value"), text);
    store->SetInt(text, 5);
    EXPECT_TRUE(store->HasKey(text));
    EXPECT_EQ(store->GetInt(text), 5);
  }
  EXPECT_FALSE(store->HasKey("before")) << "a key must not end at an embedded NUL";
  EXPECT_TRUE(store->HasKey("value")) << "SQL-looking content must not have run";
  // Seven texts as keys plus "value" make 8 entries.
  EXPECT_EQ(Entries(*store).size(), std::size(texts) + 1);
}

TEST_P(PreferenceStoreContractTest, ForEachVisitsEveryKeyInByteOrderWithItsValueText) {
  // std::map orders std::string keys by unsigned bytes, the order expected of ForEach: A, Z, a,
  // a0, ab, b, then the key starting with 0xC3.
  std::map<std::string, std::string> expectedText;
  const std::pair<const char*, std::int32_t> ints[] = {
      {"b", -7}, {"a0", 12}, {"Z", 0}, {"\xC3\xA9t\xC3\xA9", 3}};
  for (const auto& [key, value] : ints) {
    store->SetInt(key, value);
    expectedText[key] = std::to_string(value);
  }
  store->SetFloat("ab", 0.1f);
  // The shortest text that reads back as the same float. Widened to double, 0.1f would print as
  // 0.10000000149011612.
  expectedText["ab"] = "0.1";
  store->SetFloat("A", -2.0e-40f);
  expectedText["A"] = "-2e-40";
  store->SetText("a", "text with spaces");
  expectedText["a"] = "text with spaces";

  std::vector<std::pair<std::string, std::string>> visited;
  for (const auto& [key, kind, value] : Entries(*store)) visited.emplace_back(key, value);
  const std::vector<std::pair<std::string, std::string>> expected(expectedText.begin(), expectedText.end());
  EXPECT_EQ(visited, expected);
}

TEST_P(PreferenceStoreContractTest, VisitorMayReadTheStore) {
  store->SetInt("one", 1);
  store->SetInt("two", 2);
  std::vector<std::int32_t> read;
  // GetInt runs while ForEach is still going, so a store must not keep a lock or a shared cursor
  // that this call would disturb.
  store->ForEach(
      [&](const std::string& key, StoredKind, const std::string&) { read.push_back(store->GetInt(key)); });
  EXPECT_EQ(read, (std::vector<std::int32_t>{1, 2}));
}

// The last argument turns the name into the test's suffix, as in IntsKeepEveryValue/Sqlite.
// GoogleTest accepts letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContractTest,
    ::testing::Values(StoreUnderTest{"Sqlite",
                                     [](const std::filesystem::path& folder, std::ostream& diagnostics) {
                                       return std::unique_ptr<PreferenceStore>(
                                           SqliteStore::Open(folder / "prefs.sqlite3", diagnostics).store);
                                     }},
                      StoreUnderTest{"Memory",
                                     [](const std::filesystem::path&, std::ostream&) {
                                       return std::unique_ptr<PreferenceStore>(
                                           std::make_unique<MemoryStore>());
                                     }}),
    [](const ::testing::TestParamInfo<StoreUnderTest>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
