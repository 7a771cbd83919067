/*
 * Checks the text form of a moment: 100 ns ticks since 0001-01-01 in the low 62 bits with a mark
 * above them, written as a signed decimal number. The cases go from TicksOf and Text to
 * DecodeTicks and back again, and cover the edges where a text or a range gives nullopt instead of
 * ticks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "progression/DateCode.h"

namespace zorvane {
namespace {

using std::chrono::seconds;
using TimePoint = DateCode::TimePoint;

// 2020-01-01 00:00:00 UTC: 1577836800 s after 1970, and in ticks since
// 0001-01-01 the 637134336000000000 that .NET-style clocks also count.
constexpr std::int64_t k2020Ticks = 637'134'336'000'000'000;
const TimePoint k2020 = TimePoint(seconds(1'577'836'800));

TEST(DateCode, AnInstantIsWrittenAsItsUtcTicksWithTheLocalMarkSoTheTextIsNegative) {
  EXPECT_EQ(DateCode::TicksOf(k2020), k2020Ticks);
  // The ticks with bit 63 set, read as a signed number: ticks - 2^63.
  EXPECT_EQ(DateCode::Text(k2020), "-8586237700854775808");
  EXPECT_EQ(DateCode::TicksOf(TimePoint{}), DateCode::kUnixEpochTicks);
  // 250 ns is 2.5 ticks of 100 ns; the fraction is dropped.
  EXPECT_EQ(DateCode::TicksOf(k2020 + std::chrono::nanoseconds(250)), k2020Ticks + 2) << "whole ticks";
}

TEST(DateCode, ReadingKeepsTheLowBitsAsUtcTicksAndRefusesWhatIsNoDateInRange) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> ticks;
  };
  // Adding 2^63 to a negative code removes the mark: -6067993060854775809 becomes
  // 3155378975999999999, the last tick of year 9999. The number must fill the whole text, so a
  // space or a trailing letter gives nullopt.
  const Case cases[] = {
      {"-8586237700854775808", k2020Ticks},
      // Bit 63 clear (a UTC-marked code) holds the instant just the same.
      {"637134336000000000", k2020Ticks},
      {"-9223372036854775808", 0},  // 0001-01-01 00:00:00
      {"-6067993060854775809", DateCode::kMaxTicks},
      // One tick past 9999-12-31 and the all-ones pattern of bits 0..61.
      {"-6067993060854775808", std::nullopt},
      {"-1", std::nullopt},
      {"garbage", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+637134336000000000", std::nullopt},
      {" -8586237700854775808", std::nullopt},
      {"-8586237700854775808 ", std::nullopt},
      {"-8586237700854775808x", std::nullopt},
      {"99999999999999999999", std::nullopt},  // past 64 bits
      {"1.5", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateCode::DecodeTicks(c.text), c.ticks) << '"' << c.text << '"';
  }
}

TEST(DateCode, NegativeTicksWrapIntoBit62AsTheirWritersDo) {
  const std::int64_t code = DateCode::Encode(-1);
  EXPECT_LT(code, 0);
  // -1 plus 2^62 leaves bits 0 to 61 all ones, 4611686018427387903. That lies above kMaxTicks, so
  // reading the code back gives nullopt.
  EXPECT_EQ(static_cast<std::uint64_t>(code) & ((std::uint64_t{1} << 62) - 1), (std::uint64_t{1} << 62) - 1);
  EXPECT_EQ(DateCode::DecodeTicks(std::to_string(code)), std::nullopt) << "before 0001-01-01: out of range";
}

TEST(DateCode, WhatIsWrittenReadsBackAsTheSameInstant) {
  for (const TimePoint t : {k2020, TimePoint(seconds(1'767'268'800)), TimePoint(seconds(4'102'444'799))}) {
    const std::optional<std::int64_t> ticks = DateCode::DecodeTicks(DateCode::Text(t));
    ASSERT_TRUE(ticks);
    EXPECT_EQ(*ticks, DateCode::TicksOf(t));
    EXPECT_DOUBLE_EQ(DateCode::SecondsBetween(DateCode::TicksOf(k2020), *ticks),
                     std::chrono::duration<double>(t - k2020).count());
  }
  // The result is second argument minus first, hence negative here: 3155378975999999999 ticks at
  // 10,000,000 per second.
  EXPECT_DOUBLE_EQ(DateCode::SecondsBetween(DateCode::kMaxTicks, 0), -315537897599.9999999);
}

}  // namespace
}  // namespace zorvane
