/*
 * Checks the JSON text DumpStoreJson writes for a PreferenceStore. Tests fill a MemoryStore
 * through its setters, and Dump collects the stream into a string. Most compare the whole string,
 * whitespace and final newline included; the float test looks for fragments.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "platform/store/MemoryStore.h"
#include "progression/StoreDump.h"

namespace zorvane {
namespace {

std::string Dump(const PreferenceStore& store) {
  std::ostringstream out;
  DumpStoreJson(store, out);
  return out.str();
}

TEST(StoreDumpTest, AnEmptyStoreIsAnEmptyObject) {
  MemoryStore store;
  EXPECT_EQ(Dump(store), "{}\n");
}

// The keys go in as Coins, UnlockTimer, QuitTime, Gems and must come out sorted, whatever the
// order of the set calls.
TEST(StoreDumpTest, EachKeyShowsItsKindAndValueInKeyOrder) {
  MemoryStore store;
  store.SetInt("Coins", 12);
  store.SetFloat("UnlockTimer", -2.5f);
  store.SetText("QuitTime", "638412345678901234");
  store.SetInt("Gems", -7);
  EXPECT_EQ(Dump(store),
            "{\n"
            "  \"Coins\": {\"kind\": \"int\", \"value\": 12},\n"
            "  \"Gems\": {\"kind\": \"int\", \"value\": -7},\n"
            "  \"QuitTime\": {\"kind\": \"text\", \"value\": \"638412345678901234\"},\n"
            "  \"UnlockTimer\": {\"kind\": \"float\", \"value\": -2.5}\n"
            "}\n");
}

TEST(StoreDumpTest, TextsAndKeysAreEscaped) {
  struct Case {
    std::string stored;
    const char* written;
  };
  const Case cases[] = {
      {"say \"hi\"", R"("say \"hi\"")"},
      {"two\nlines\r\n", R"("two\nlines\r\n")"},
      {"back\\slash\ttab", R"("back\\slash\ttab")"},
      {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"bad\xFF", R"("bad\ufffd")"},
      {"cut\xC3", R"("cut\ufffd")"},
      {"surrogate\xED\xA0\x80", R"("surrogate\ufffd\ufffd\ufffd")"},
      {"overlong\xC0\xAF", R"("overlong\ufffd\ufffd")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    MemoryStore store;
    store.SetText("k", c.stored);
    EXPECT_EQ(Dump(store),
              std::string("{\n  \"k\": {\"kind\": \"text\", \"value\": ") + c.written + "}\n}\n");
  }

  // A key needs the same escaping as a text value, or its quote would end the JSON name early.
  MemoryStore store;
  store.SetInt("a\"b\n", 1);
  EXPECT_EQ(Dump(store), "{\n  \"a\\\"b\\n\": {\"kind\": \"int\", \"value\": 1}\n}\n");
}

TEST(StoreDumpTest, FloatsJsonCannotHoldAsNumbersAreWrittenAsStrings) {
  MemoryStore store;
  store.SetFloat("inf", std::numeric_limits<float>::infinity());
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("small", 1e-30f);
  const std::string dump = Dump(store);
  EXPECT_NE(dump.find("\"inf\": {\"kind\": \"float\", \"value\": \"inf\"}"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"value\": \"nan\"}"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"small\": {\"kind\": \"float\", \"value\": 1e-30}"), std::string::npos) << dump;
}

}  // namespace
}  // namespace zorvane
