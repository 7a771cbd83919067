/*
 * Checks the JSON writer in two ways: by exact text for escaping, layout and number text, and by
 * reading whole documents back with ParseJson. Documents are built from nested BeginObject and
 * EndObject pairs, where Key names the object that follows and Field writes a name with its value.
 * The cases include broken UTF-8, floating-point values that JSON has no number for, and a stream
 * whose locale groups digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/MiniJson.h"
#include "platform/JsonWriter.h"

namespace zorvane {
namespace {

using testing::JsonValue;
using testing::ParseJson;

// The result includes the surrounding quotes, so it is a complete JSON value that ParseJson can
// read by itself.
std::string Quote(std::string_view text) {
  std::ostringstream out;
  WriteJsonString(out, text);
  return out.str();
}

// Views rather than C strings, so that an input can hold a zero byte: "a\0b"sv keeps all three
// characters. They point at literals, which live as long as the program.
struct EscapeCase {
  std::string_view input;
  std::string_view written;
};

TEST(JsonWriter, EscapesStringsAndRepairsBrokenUtf8) {
  using namespace std::string_view_literals;
  const std::vector<EscapeCase> cases = {
      {"plain", R"("plain")"},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"\n\t\r\b\f", R"("\n\t\r\b\f")"},
      {"\x01\x1f", R"("\u0001\u001f")"},
      {"a\0b"sv, R"("a\u0000b")"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
      {"\xFF", R"("\ufffd")"},
      {"\x80x", R"("\ufffdx")"},
      {"\xE2\x82", R"("\ufffd\ufffd")"},
      {"\xC0\xAF", R"("\ufffd\ufffd")"},
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
  };
  for (const EscapeCase& c : cases) {
    const std::string written = Quote(c.input);
    EXPECT_EQ(written, c.written);
    EXPECT_TRUE(ParseJson(written).has_value()) << written;
  }
}

TEST(JsonWriter, WritesADocumentThatReadsBack) {
  std::ostringstream out;
  JsonWriter json(out);
  json.BeginObject();
  json.Field("count", 300);
  json.Field("biggest", std::numeric_limits<std::uint64_t>::max());
  json.Field("smallest", std::numeric_limits<std::int64_t>::min());
  json.Field("tenth", 0.1);
  json.Field("float tenth", 0.1f);
  // NaN and infinity have no JSON number, so both are expected back as null.
  json.Field("not a number", std::nan(""));
  json.Field("infinite", std::numeric_limits<float>::infinity());
  json.Field("flag", true);
  json.Field("name", "a \"b\"");
  json.Key("nested");
  json.BeginObject();
  json.Field("inner", -2);
  json.Key("empty");
  json.BeginObject();
  json.EndObject();
  json.EndObject();
  json.EndObject();

  const auto doc = ParseJson(out.str());
  ASSERT_TRUE(doc) << out.str();
  EXPECT_EQ(doc->Find("count")->numberText, "300");
  // Compared as text because a double can't hold this 20-digit value exactly; a check on the
  // parsed number could miss a wrong last digit.
  EXPECT_EQ(doc->Find("biggest")->numberText, "18446744073709551615");
  EXPECT_EQ(doc->Find("smallest")->numberText, "-9223372036854775808");
  EXPECT_EQ(doc->Find("tenth")->number, 0.1);
  // Widened to double, 0.1f would print as 0.10000000149011612, so the writer has to format it as
  // a float.
  EXPECT_EQ(doc->Find("float tenth")->numberText, "0.1");
  EXPECT_EQ(doc->Find("not a number")->kind, JsonValue::Kind::kNull);
  EXPECT_EQ(doc->Find("infinite")->kind, JsonValue::Kind::kNull);
  EXPECT_TRUE(doc->Find("flag")->boolean);
  EXPECT_EQ(doc->Find("name")->text, "a \"b\"");
  const JsonValue* nested = doc->Find("nested");
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->Find("inner")->number, -2.0);
  EXPECT_EQ(nested->Find("empty")->kind, JsonValue::Kind::kObject);
  EXPECT_TRUE(nested->Find("empty")->members.empty());
}

TEST(JsonWriter, AnEmptyObjectIsBraces) {
  std::ostringstream out;
  JsonWriter json(out);
  json.BeginObject();
  json.EndObject();
  EXPECT_EQ(out.str(), "{}\n");
}

TEST(JsonWriter, AOneLineObjectKeepsItsFieldsAndItsInnerObjectsOnItsLine) {
  std::ostringstream out;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("a");
  json.BeginObject(JsonWriter::Layout::kOneLine);
  json.Field("kind", "int");
  json.Key("inner");
  // Begun with the default layout, yet it stays on the line because the object around it is
  // one-line. Once that one closes, "b" is back on a line of its own.
  json.BeginObject();
  json.Field("x", 1);
  json.EndObject();
  json.EndObject();
  json.Field("b", 2);
  json.EndObject();
  EXPECT_EQ(out.str(), "{\n  \"a\": {\"kind\": \"int\", \"inner\": {\"x\": 1}},\n  \"b\": 2\n}\n");
}

TEST(JsonWriter, NumberTextIsANumberOnlyWhenJsonReadsItAsOne) {
  // Text that JSON's number grammar refuses is written as a quoted string: a leading zero, a point
  // without digits on both sides, a plus sign, an exponent without digits, or nothing at all.
  const EscapeCase cases[] = {
      {"12", "12"},        {"-2.5", "-2.5"},  {"1e-30", "1e-30"}, {"0", "0"},
      {"01", R"("01")"},   {"1.", R"("1.")"}, {".5", R"(".5")"},  {"+1", R"("+1")"},
      {"inf", R"("inf")"}, {"1e", R"("1e")"}, {"", R"("")"},      {"-", R"("-")"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.input);
    std::ostringstream out;
    JsonWriter(out).WriteNumberText(c.input);
    EXPECT_EQ(out.str(), c.written);
  }
}

TEST(JsonWriter, NumbersIgnoreTheStreamLocale) {
  struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // "\3" means groups of three digits, so inserting 1234567 straight into this stream would give
    // 1,234,567, which isn't a JSON number.
    std::string do_grouping() const override { return "\3"; }
  };
  std::ostringstream out;
  // The locale takes ownership of the facet and deletes it, so the bare new needs no matching
  // delete.
  out.imbue(std::locale(out.getloc(), new Grouping));
  JsonWriter json(out);
  json.BeginObject();
  json.Field("frames", 1234567);
  json.EndObject();
  const auto doc = ParseJson(out.str());
  ASSERT_TRUE(doc) << out.str();
  EXPECT_EQ(doc->Find("frames")->numberText, "1234567");
}

}  // namespace
}  // namespace zorvane
