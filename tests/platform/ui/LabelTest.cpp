/*
 * Checks how a Label stores its text: the buffer is reused while text fits and grows when it does
 * not, the revision counter moves with real changes, and numbers are written in decimal with a
 * suffix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/ui/Label.h"

namespace zorvane {
namespace {

TEST(Label, TextThatFitsReusesTheStorage) {
  Runtime rt;
  Label& label = rt.CreateObject("score").AddComponent<Label>();
  label.SetText("0 m");
  const char* storage = label.Text().data();
  const std::size_t capacity = label.Capacity();
  ASSERT_GE(capacity, Label::kDefaultCapacity);

  for (int metres = 0; metres < 2000; ++metres) label.SetNumber(metres, " m");
  // Text exactly as long as the capacity must still fit without growing.
  label.SetText(std::string(capacity, 'x'));

  EXPECT_EQ(label.Text().data(), storage);
  EXPECT_EQ(label.Capacity(), capacity);
}

TEST(Label, LongerTextGrowsTheStorageAndKeepsEveryCharacter) {
  Runtime rt;
  Label& label = rt.CreateObject("quest").AddComponent<Label>();
  const std::string longText(Label::kDefaultCapacity * 3, 'q');
  label.SetText(longText);
  EXPECT_EQ(label.Text(), longText);
}

TEST(Label, RevisionChangesOnlyWithTheText) {
  Runtime rt;
  Label& label = rt.CreateObject("coins").AddComponent<Label>("0");
  const auto start = label.Revision();

  // Writing 0 as a number gives the same text, so neither call may count as a change.
  label.SetText("0");
  label.SetNumber(0);
  EXPECT_EQ(label.Revision(), start);

  label.SetNumber(1);
  EXPECT_EQ(label.Revision(), start + 1);
}

TEST(Label, SetNumberWritesDecimalWithItsSuffix) {
  struct Case {
    std::int64_t value;
    const char* suffix;
    const char* expected;
  };
  // The smallest 64-bit value has no positive counterpart in the type, so negating it before
  // writing digits would overflow.
  const std::vector<Case> cases = {
      {0, "", "0"},
      {250, " m", "250 m"},
      {-7, "", "-7"},
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
  };
  Runtime rt;
  Label& label = rt.CreateObject("n").AddComponent<Label>();
  for (const Case& c : cases) {
    label.SetNumber(c.value, c.suffix);
    EXPECT_EQ(label.Text(), c.expected);
  }
}

TEST(Label, NumberOfTheSameLengthOrSuffixIsStillWritten) {
  Runtime rt;
  Label& label = rt.CreateObject("n").AddComponent<Label>("13 m");
  // Both texts are four characters long, and the next call keeps the number and drops only the
  // suffix, so comparing just the length or just the value would miss a change.
  label.SetNumber(12, " m");
  EXPECT_EQ(label.Text(), "12 m");
  label.SetNumber(12, "");
  EXPECT_EQ(label.Text(), "12");
}

}  // namespace
}  // namespace zorvane
