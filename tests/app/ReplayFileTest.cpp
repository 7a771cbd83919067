/*
 * Checks how replay text becomes a ReplayFile, or a ReplayError when an item is wrong.
 * ReplayFile::Parse returns a variant, so each test first asserts which alternative it holds and
 * then compares the events, the header fields, or the error's line and message. The first line
 * names the format, 1 to 3, and the same event text can mean different things, or be refused,
 * depending on it. The tests run from well-formed files through the differences between formats to
 * a table of malformed ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/ReplayFile.h"

namespace zorvane {
namespace {

using Kind = ReplayEvent::Kind;

// The README's example, as a person writes it.
constexpr std::string_view kHandWritten = R"(zorvane-replay 2
# Into the first track, then pause and resume.
seed 7
scene 2
700   press 165 630     # the left half: a jump
702 release 170 630.5
760 back
761 back
   900 focus lost
900 focus gained
950 window minimised
951 window restored
1000 advert close
1000 screen 1600 900
1200 frame-seconds 0.02
frames 1500
)";

// The sample mixes trailing comments, runs of spaces, an indented line and two events sharing
// frame 900, so passing means spacing and comments carry no meaning and events of one frame keep
// their written order.
TEST(ReplayFile, ReadsEveryItemOfAHandWrittenFile) {
  const auto parsed = ReplayFile::Parse(kHandWritten);
  // The streamed std::get<ReplayError> is evaluated only when the assertion fails, which is
  // exactly when the variant holds an error; on success it never runs and so cannot throw.
  ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed)) << std::get<ReplayError>(parsed).message;
  const ReplayFile& file = std::get<ReplayFile>(parsed);
  EXPECT_EQ(file.seed, 7u);
  EXPECT_EQ(file.scene, 2);
  EXPECT_TRUE(file.version.empty());
  // The frames line decides the end: the last event is at frame 1200, yet the replay goes on to
  // 1500.
  EXPECT_EQ(file.LastFrame(), 1500u);
  // Words are stored as numbers in the event's x: focus lost is 0 and gained is 1, window
  // minimised is 1 and restored is 0. The frame length 0.02 also goes in x, while events without
  // an argument keep a zero value.
  const std::vector<ReplayEvent> expected = {
      {700, Kind::kPress, {165, 630}},
      {702, Kind::kRelease, {170, 630.5f}},
      {760, Kind::kBack, {}},
      {761, Kind::kBack, {}},
      {900, Kind::kFocus, {0, 0}},
      {900, Kind::kFocus, {1, 0}},
      {950, Kind::kMinimise, {1, 0}},
      {951, Kind::kMinimise, {0, 0}},
      {1000, Kind::kCloseAdvert, {}},
      {1000, Kind::kScreen, {1600, 900}},
      {1200, Kind::kFrameSeconds, {0.02f, 0}},
  };
  EXPECT_EQ(file.events, expected);
}

// Without a frames line the last event's frame, 30, is the end. The carriage returns must be
// dropped too, or the version would compare as "0.1.0" plus a stray character, and the line
// holding nothing but one must count as blank.
TEST(ReplayFile, WithoutFramesItEndsWithItsLastEventAndTakesWindowsLineEnds) {
  const auto parsed = ReplayFile::Parse("zorvane-replay 1\r\nversion 0.1.0\r\n\r\n30 tap 10.5 20\r\n");
  ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed)) << std::get<ReplayError>(parsed).message;
  const ReplayFile& file = std::get<ReplayFile>(parsed);
  EXPECT_EQ(file.version, "0.1.0");
  EXPECT_EQ(file.LastFrame(), 30u);
  EXPECT_EQ(file.events, (std::vector<ReplayEvent>{{30, Kind::kTap, {10.5f, 20}}}));
}

// The same event lines are parsed under two headers, so a difference between the two results can
// come only from the format number.
TEST(ReplayFile, AFormatOnePressIsAClickAndAFormatTwoPressIsHeldUntilItsRelease) {
  // Frame 20 has two presses with no release between them, which shows whether releases are added
  // per press or per frame.
  const std::string events = "10 press 1 2\n10 tap 3 4\n20 press 5 6\n20 press 7 8\nframes 30\n";
  const auto old = ReplayFile::Parse("zorvane-replay 1\n" + events);
  ASSERT_TRUE(std::holds_alternative<ReplayFile>(old)) << std::get<ReplayError>(old).message;
  EXPECT_EQ(std::get<ReplayFile>(old).format, 1);
  // Four items become seven events: the three presses each gain a release at the same point and
  // frame, placed directly after the press and before the next item. The release at (1, 2)
  // therefore comes before the tap at (3, 4).
  EXPECT_EQ(std::get<ReplayFile>(old).events, (std::vector<ReplayEvent>{
                                                  {10, Kind::kPress, {1, 2}},
                                                  {10, Kind::kRelease, {1, 2}},
                                                  {10, Kind::kTap, {3, 4}},
                                                  {20, Kind::kPress, {5, 6}},
                                                  {20, Kind::kRelease, {5, 6}},
                                                  {20, Kind::kPress, {7, 8}},
                                                  {20, Kind::kRelease, {7, 8}},
                                              }))
      << "each press released where it was, in its frame; a key's tap has no release";

  const auto held = ReplayFile::Parse("zorvane-replay 2\n" + events);
  ASSERT_TRUE(std::holds_alternative<ReplayFile>(held)) << std::get<ReplayError>(held).message;
  EXPECT_EQ(std::get<ReplayFile>(held).events, (std::vector<ReplayEvent>{
                                                   {10, Kind::kPress, {1, 2}},
                                                   {10, Kind::kTap, {3, 4}},
                                                   {20, Kind::kPress, {5, 6}},
                                                   {20, Kind::kPress, {7, 8}},
                                               }))
      << "as written: a recording that ended with the pointer down replays it down";
}

// Each line is checked in both directions: the text parses to the event, and the word that
// ReplayFile::Word gives for the event's value is the one used in the line.
TEST(ReplayFile, FormatThreeReadsTheKeysTheUiActedOnAndTheDevice) {
  struct Case {
    std::string_view line;
    ReplayEvent event;
  };
  // The enum value travels as a float in x and y stays 0. The "next" line also has a tab, extra
  // spaces and a trailing comment, none of which may change the event.
  const std::vector<Case> cases = {
      {"5 ui up", {5, Kind::kUiKey, {static_cast<float>(UiKey::kUp), 0}}},
      {"5 ui down", {5, Kind::kUiKey, {static_cast<float>(UiKey::kDown), 0}}},
      {"5 ui left", {5, Kind::kUiKey, {static_cast<float>(UiKey::kLeft), 0}}},
      {"5 ui right", {5, Kind::kUiKey, {static_cast<float>(UiKey::kRight), 0}}},
      {"5\tui   next  # Tab", {5, Kind::kUiKey, {static_cast<float>(UiKey::kNext), 0}}},
      {"5 ui previous", {5, Kind::kUiKey, {static_cast<float>(UiKey::kPrevious), 0}}},
      {"5 ui confirm", {5, Kind::kUiKey, {static_cast<float>(UiKey::kConfirm), 0}}},
      {"5 ui activate", {5, Kind::kUiKey, {static_cast<float>(UiKey::kActivate), 0}}},
      {"5 device pointer", {5, Kind::kDevice, {static_cast<float>(InputDevice::kPointer), 0}}},
      {"5 device keyboard", {5, Kind::kDevice, {static_cast<float>(InputDevice::kKeyboard), 0}}},
      {"5 device gamepad", {5, Kind::kDevice, {static_cast<float>(InputDevice::kGamepad), 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = ReplayFile::Parse("zorvane-replay 3\n" + std::string(c.line) + "\n");
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed)) << std::get<ReplayError>(parsed).message;
    EXPECT_EQ(std::get<ReplayFile>(parsed).events, std::vector<ReplayEvent>{c.event});
    // What the recorder writes for the event reads back as it.
    const std::string_view word = c.event.kind == Kind::kUiKey
                                      ? ReplayFile::Word(static_cast<UiKey>(c.event.value.x))
                                      : ReplayFile::Word(static_cast<InputDevice>(c.event.value.x));
    // A search rather than an equality, because the line also holds the frame, the item's name and
    // perhaps a comment. For "5 ui up" the word to be found is "up".
    EXPECT_NE(c.line.find(word), std::string_view::npos);
  }
}

// Every text here must be refused, with the 1-based line of the fault and a fragment of the
// message that tells the user what was wrong.
TEST(ReplayFile, AMalformedItemIsAnErrorNamingItsLine) {
  struct Case {
    std::string text;
    int line;
    std::string_view mentions;
  };
  const std::vector<Case> cases = {
      {"", 1, "zorvane-replay 3"},
      {"# only a comment\n", 2, "zorvane-replay 3"},
      {"seed 3\n", 1, "zorvane-replay 3"},
      {"zorvane-replay 4\n", 1, "format 4"},
      {"zorvane-replay 0\n", 1, "formats 1 to 3"},
      {"zorvane-replay two\n", 1, "format two"},
      {"zorvane-replay 1\nseed -3\n", 2, "seed"},
      {"zorvane-replay 1\nseed 3 4\n", 2, "seed"},
      {"zorvane-replay 1\nscene x\n", 2, "scene"},
      {"zorvane-replay 1\nframes 0\n", 2, "frames"},
      {"zorvane-replay 1\nspeed 2\n", 2, "speed"},
      {"zorvane-replay 1\n\n0 back\n", 3, "frame '0'"},
      {"zorvane-replay 1\n10 back\n5 back\n", 3, "order"},
      {"zorvane-replay 1\n10\n", 2, "no event"},
      {"zorvane-replay 1\n10 press 1\n", 2, "press"},
      {"zorvane-replay 1\n10 press 1 nan\n", 2, "press"},
      {"zorvane-replay 1\n10 tap a b\n", 2, "tap"},
      {"zorvane-replay 1\n10 press 1 2\n11 release 1 2\n", 3, "every press is a click"},
      {"zorvane-replay 2\n10 release 1\n", 2, "release"},
      {"zorvane-replay 2\n10 release 1 inf\n", 2, "release"},
      {"zorvane-replay 2\n10 release 1 2 3\n", 2, "release"},
      {"zorvane-replay 2\n10 ui confirm\n", 2, "not in format 2"},
      {"zorvane-replay 1\n10 device keyboard\n", 2, "not in format 1"},
      {"zorvane-replay 3\n10 ui\n", 2, "'ui' takes one of"},
      {"zorvane-replay 3\n10 ui enter\n", 2, "'ui' takes one of"},
      {"zorvane-replay 3\n10 ui up down\n", 2, "'ui' takes one of"},
      {"zorvane-replay 3\n10 device mouse\n", 2, "'device' takes one of"},
      {"zorvane-replay 1\n10 jump\n", 2, "jump"},
      {"zorvane-replay 1\n10 back now\n", 2, "back"},
      {"zorvane-replay 1\n10 focus away\n", 2, "focus"},
      {"zorvane-replay 1\n10 window closed\n", 2, "window"},
      {"zorvane-replay 1\n10 screen 0 720\n", 2, "screen"},
      {"zorvane-replay 1\n10 frame-seconds 0\n", 2, "frame-seconds"},
      {"zorvane-replay 1\n10 frame-seconds 5\n", 2, "frame-seconds"},
      {"zorvane-replay 1\n10 back\n20 back\nframes 15\n", 3, "frames 15"},
      {"zorvane-replay 1\n99999999999 back\n", 2, "99999999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ReplayFile::Parse(c.text);
    // An ASSERT, because the std::get below would throw if the text had parsed. It leaves the
    // whole test, so the cases after a failing one are not tried.
    ASSERT_TRUE(std::holds_alternative<ReplayError>(parsed));
    const ReplayError& error = std::get<ReplayError>(parsed);
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
    // The message has to stay on one line even though it may quote the input, since the launcher's
    // complaint about a bad replay is expected to be a single line.
    EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
  }
}

}  // namespace
}  // namespace zorvane
