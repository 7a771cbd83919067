/*
 * Runs ParseCommandLine over two tables of argument lists and checks which side of its variant
 * result comes back. An accepted list is judged by comparing the whole AppOptions with a default
 * one that the row has edited, so an option that disturbs an unrelated field also fails. A
 * rejected list is judged by its message, which has to name the option at fault and stay on one
 * line. A last test keeps the usage text in step with the option names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace zorvane {
namespace {

using Args = std::vector<std::string_view>;

// Joins the arguments with a space after each, so a failing row can be told from the others in the
// test output.
std::string Describe(const Args& args) {
  std::string text;
  for (std::string_view a : args) text += std::string(a) + " ";
  return text;
}

// One accepted argument list. The row states only what differs from the defaults, so an empty
// lambda means nothing may change.
struct GoodCase {
  Args args;
  std::function<void(AppOptions&)> expect;  // applied to the defaults
};

// Values may follow as the next argument or after an equals sign. Repeating an option keeps the
// last value: seconds 1 and then 7 gives 7. In the rows that name two actions, the later one
// stands.
TEST(CommandLine, AcceptsEveryOptionInBothSpellings) {
  const std::vector<GoodCase> cases = {
      {{}, [](AppOptions&) {}},
      {{"--headless", "--seconds", "5"},
       [](AppOptions& o) {
         o.headless = true;
         o.seconds = 5.0;
       }},
      {{"--seconds=2.5"}, [](AppOptions& o) { o.seconds = 2.5; }},
      {{"--seconds", "0"}, [](AppOptions& o) { o.seconds = 0.0; }},
      {{"--scene", "3"}, [](AppOptions& o) { o.scene = 3; }},
      {{"--scene=0"}, [](AppOptions& o) { o.scene = 0; }},
      {{"--seed", "18446744073709551615"},
       [](AppOptions& o) { o.seed = std::numeric_limits<std::uint64_t>::max(); }},
      {{"--seed=0"}, [](AppOptions& o) { o.seed = 0; }},
      {{"--data-dir", "/tmp/z z", "--report", "-"},
       [](AppOptions& o) {
         o.dataDir = "/tmp/z z";
         o.reportPath = "-";
       }},
      {{"--report=out/run.json"}, [](AppOptions& o) { o.reportPath = "out/run.json"; }},
      {{"--autoplay"}, [](AppOptions& o) { o.autoplay = true; }},
      {{"--autoplay-skill", "0.5"}, [](AppOptions& o) { o.autoplaySkill = 0.5; }},
      {{"--autoplay-skill=0"}, [](AppOptions& o) { o.autoplaySkill = 0.0; }},
      {{"--record", "run.txt"}, [](AppOptions& o) { o.recordPath = "run.txt"; }},
      {{"--headless", "--replay=run.txt"},
       [](AppOptions& o) {
         o.headless = true;
         o.replayPath = "run.txt";
       }},
      {{"--headless", "--screenshot", "a.png", "--at", "1"},
       [](AppOptions& o) {
         o.headless = true;
         o.screenshots = {{"a.png", 1.0}};
       }},
      {{"--headless", "--dump-store"},
       [](AppOptions& o) {
         o.headless = true;
         o.action = AppAction::kDumpStore;
       }},
      {{"--screenshot", "a.png", "--at", "2", "--screenshot=b.png", "--at=4.5"},
       [](AppOptions& o) {
         // Each --at belongs to the --screenshot before it, so the list keeps the pairs in order:
         // a.png at 2 and b.png at 4.5.
         o.screenshots = {{"a.png", 2.0}, {"b.png", 4.5}};
       }},
      {{"--seconds", "1", "--seconds", "7"}, [](AppOptions& o) { o.seconds = 7.0; }},
      {{"--dump-store", "--data-dir", "d"},
       [](AppOptions& o) {
         o.action = AppAction::kDumpStore;
         o.dataDir = "d";
       }},
      {{"--from-notification"}, [](AppOptions& o) { o.fromNotification = true; }},
      {{"--help"}, [](AppOptions& o) { o.action = AppAction::kHelp; }},
      {{"--version"}, [](AppOptions& o) { o.action = AppAction::kVersion; }},
      {{"--version", "--help"}, [](AppOptions& o) { o.action = AppAction::kHelp; }},
      {{"--dump-store", "--version"}, [](AppOptions& o) { o.action = AppAction::kVersion; }},
  };
  for (const GoodCase& c : cases) {
    // Built afresh for each row, so no edit carries over to the next one.
    AppOptions expected;
    c.expect(expected);
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    // The streamed text is evaluated only when the assertion fails. That matters because std::get
    // would throw if the variant held AppOptions instead of the error.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed))
        << Describe(c.args) << ": " << std::get<CommandLineError>(parsed).message;
    EXPECT_EQ(std::get<AppOptions>(parsed), expected) << Describe(c.args);
  }
}

struct BadCase {
  Args args;
  std::string_view named;  // what the message must mention
};

// A number must be used up to its end and be finite and in range, so 5s, nan and -1 all fail for
// --seconds. An option is not taken as another's value: --seconds followed by --headless is an
// error about --seconds. Asking for help does not hide a later unknown option.
TEST(CommandLine, RejectsBadInputWithOneLineNamingTheOption) {
  const std::vector<BadCase> cases = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"stray"}, "stray"},
      {{"--headless", "--seconds"}, "--seconds"},
      {{"--seconds", "abc"}, "--seconds"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "5s"}, "--seconds"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--seconds="}, "--seconds"},
      {{"--seconds", "--headless"}, "--seconds"},
      {{"--scene", "-1"}, "--scene"},
      {{"--scene", "1.5"}, "--scene"},
      {{"--scene", "99999999999"}, "--scene"},
      {{"--seed", "-3"}, "--seed"},
      {{"--seed", "1e3"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--report"}, "--report"},
      {{"--report="}, "--report"},
      {{"--data-dir"}, "--data-dir"},
      {{"--headless=yes"}, "--headless"},
      {{"--at", "3"}, "--at"},
      {{"--screenshot", "a.png"}, "--screenshot"},
      {{"--screenshot", "a.png", "--screenshot", "b.png", "--at", "1"}, "--screenshot"},
      {{"--screenshot", "a.png", "--at", "-2"}, "--at"},
      {{"--help", "--bogus"}, "--bogus"},
      // A headless run needs something to end it.
      {{"--headless"}, "--seconds"},
      {{"--headless", "--autoplay", "--scene", "2"}, "--headless"},
      {{"--autoplay-skill", "1.5"}, "--autoplay-skill"},
      {{"--autoplay-skill", "-0.1"}, "--autoplay-skill"},
      {{"--autoplay-skill", "nan"}, "--autoplay-skill"},
      {{"--record", "a.txt", "--replay", "a.txt"}, "--record"},
      {{"--replay="}, "--replay"},
      {{"--from-notification=1"}, "--from-notification"},
  };
  for (const BadCase& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    // Asserted rather than expected, since the next line reads the error out of the variant.
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << Describe(c.args);
    const std::string& message = std::get<CommandLineError>(parsed).message;
    EXPECT_NE(message.find(c.named), std::string::npos) << Describe(c.args) << "-> " << message;
    // Whoever prints the message adds the line end, so the message itself must hold none.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

// A new option needs its name added to this list as well as to the usage text.
TEST(CommandLine, UsageListsEveryOption) {
  const std::string usage = UsageText();
  for (std::string_view option : {"--headless", "--seconds", "--scene", "--seed", "--data-dir", "--report",
                                  "--dump-store", "--autoplay", "--autoplay-skill", "--screenshot", "--at",
                                  "--record", "--replay", "--from-notification", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace zorvane
