/*
 * Reads the text of a replay line by line into settings and a list of events ordered by frame, or
 * stops at the first error with its line number. ReplayFile::Parse cuts off comments and splits
 * the words, and LineParser checks them: the format line has to come first, since later lines are
 * judged by the format it sets. Checks that need the whole file, and the conversion of format 1,
 * follow once all lines are read. The word tables serve both directions, parsing and Word.
 */
#include "app/ReplayFile.h"

#include <array>
#include <cmath>

#include "app/ParseNumber.h"

namespace zorvane {
namespace {

// The words are views into line, so its text must outlive them. A carriage return counts as a
// blank, which lets files with CRLF line ends through.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // Blanks at the end of a line leave end == at, which must not add an empty word.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// In the order of UiKey and InputDevice.
constexpr std::array<const char*, 8> kUiKeyWords = {"up",   "down",     "left",    "right",
                                                    "next", "previous", "confirm", "activate"};
constexpr std::array<const char*, 3> kDeviceWords = {"pointer", "keyboard", "gamepad"};
// An enum value is used as an index into its table. These checks compare sizes only: two swapped
// words would still compile and change what a replay means.
static_assert(static_cast<std::size_t>(UiKey::kActivate) + 1 == kUiKeyWords.size());
static_assert(static_cast<std::size_t>(InputDevice::kGamepad) + 1 == kDeviceWords.size());

// The word's index among words, as the float an event's value holds.
template <std::size_t N>
std::optional<float> WordIndex(const std::array<const char*, N>& words, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (word == words[i]) return static_cast<float>(i);
  }
  return std::nullopt;
}

// from_chars also accepts words such as "inf" and "nan", which are no use as a position or a time.
std::optional<float> Finite(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

// Parses one line's items into file; an empty string when they are sound.
class LineParser {
 public:
  // Keeps references to both arguments, so they must outlive the parser.
  LineParser(ReplayFile& file, bool& seenMagic) : file_(file), seenMagic_(seenMagic) {}

  // words must hold at least one word; the caller skips blank lines.
  std::string Parse(const std::vector<std::string_view>& words) {
    if (!seenMagic_) {
      if (words.size() != 2 || words[0] != ReplayFile::kMagic)
        return "a replay file starts with '" + std::string(ReplayFile::kMagic) + " " +
               std::to_string(ReplayFile::kFormat) + "'";
      const auto format = ParseNumber<int>(words[1]);
      if (!format || *format < ReplayFile::kOldFormat || *format > ReplayFile::kFormat)
        return "format " + std::string(words[1]) + " is not known (this game reads formats " +
               std::to_string(ReplayFile::kOldFormat) + " to " + std::to_string(ReplayFile::kFormat) + ")";
      file_.format = *format;
      seenMagic_ = true;
      return {};
    }
    // The first character alone picks the branch, so "12x" is reported as a bad frame number and
    // not as an unknown setting.
    if (!words[0].empty() && words[0][0] >= '0' && words[0][0] <= '9') return Event(words);
    return Setting(words);
  }

 private:
  std::string Setting(const std::vector<std::string_view>& words) {
    const std::string_view key = words[0];
    if (key == "settings") {
      // The words are joined again with single spaces, whatever blanks stood between them.
      for (std::size_t i = 1; i < words.size(); ++i) {
        if (i > 1) file_.settings += ' ';
        file_.settings += words[i];
      }
      return {};
    }
    if (words.size() != 2) return "'" + std::string(key) + "' takes one value";
    const std::string_view value = words[1];
    // Each key below overwrites its field, so the last value counts when a key is repeated.
    if (key == "version") {
      file_.version = std::string(value);
    } else if (key == "seed") {
      // For an unsigned type from_chars takes no minus sign, and a value too large for 64 bits
      // fails as well.
      const auto seed = ParseNumber<std::uint64_t>(value);
      if (!seed) return "seed '" + std::string(value) + "' is not a whole number of 0 or more";
      file_.seed = *seed;
    } else if (key == "scene") {
      const auto scene = ParseNumber<int>(value);
      if (!scene || *scene < 0) return "scene '" + std::string(value) + "' is not a scene index";
      file_.scene = *scene;
    } else if (key == "frames") {
      const auto frames = ParseNumber<std::uint64_t>(value);
      if (!frames || *frames == 0 || *frames > ReplayFile::kMaxFrames)
        return "frames '" + std::string(value) + "' is not a number of frames from 1 to 1000000000";
      file_.frames = *frames;
    } else {
      return "'" + std::string(key) + "' is neither a setting nor a frame number";
    }
    return {};
  }

  std::string Event(const std::vector<std::string_view>& words) {
    using Kind = ReplayEvent::Kind;
    const auto frame = ParseNumber<std::uint64_t>(words[0]);
    if (!frame || *frame == 0 || *frame > ReplayFile::kMaxFrames)
      return "frame '" + std::string(words[0]) + "' is not a frame number from 1 to 1000000000";
    // Equal frames are allowed and keep the order of the file. LastFrame relies on this check when
    // it takes the last event's frame as the highest.
    if (!file_.events.empty() && *frame < file_.events.back().frame)
      return "frame " + std::to_string(*frame) + " comes after frame " +
             std::to_string(file_.events.back().frame) + ": events go in the order of their frames";
    if (words.size() < 2) return "frame " + std::to_string(*frame) + " has no event";
    ReplayEvent event;
    event.frame = *frame;
    const std::string_view what = words[1];
    const std::size_t args = words.size() - 2;
    if (what == "press" || what == "release" || what == "tap" || what == "screen") {
      if (what == "release" && file_.format == ReplayFile::kOldFormat)
        return "'release' is not in format 1, where every press is a click: start the file with '" +
               std::string(ReplayFile::kMagic) + " " + std::to_string(ReplayFile::kFormat) + "'";
      if (args != 2) return "'" + std::string(what) + "' takes two numbers";
      const auto x = Finite(words[2]);
      const auto y = Finite(words[3]);
      if (!x || !y) return "'" + std::string(what) + "' takes two numbers";
      // Only a screen size has a lower limit; the other three take any finite position, negative
      // ones included.
      if (what == "screen" && (*x < 1.0f || *y < 1.0f))
        return "'screen' takes a width and a height of 1 or more";
      event.kind = what == "press"     ? Kind::kPress
                   : what == "release" ? Kind::kRelease
                   : what == "tap"     ? Kind::kTap
                                       : Kind::kScreen;
      event.value = {*x, *y};
    } else if (what == "back" && args == 0) {
      event.kind = Kind::kBack;
    } else if (what == "ui" || what == "device") {
      if (file_.format < ReplayFile::kFormat)
        return "'" + std::string(what) + "' is not in format " + std::to_string(file_.format) +
               ": start the file with '" + std::string(ReplayFile::kMagic) + " " +
               std::to_string(ReplayFile::kFormat) + "'";
      const bool ui = what == "ui";
      // A wrong number of words ends in the same message as an unknown word. Otherwise the index
      // becomes the event's value: "ui left" gives 2, as does "device gamepad".
      const auto index = args != 1 ? std::nullopt
                         : ui      ? WordIndex(kUiKeyWords, words[2])
                                   : WordIndex(kDeviceWords, words[2]);
      if (!index)
        return ui ? "'ui' takes one of up, down, left, right, next, previous, confirm, activate"
                  : "'device' takes one of pointer, keyboard, gamepad";
      event.kind = ui ? Kind::kUiKey : Kind::kDevice;
      event.value.x = *index;
    } else if (what == "focus" && args == 1 && (words[2] == "lost" || words[2] == "gained")) {
      event.kind = Kind::kFocus;
      event.value.x = words[2] == "gained" ? 1.0f : 0.0f;
    } else if (what == "window" && args == 1 && (words[2] == "minimised" || words[2] == "restored")) {
      event.kind = Kind::kMinimise;
      event.value.x = words[2] == "minimised" ? 1.0f : 0.0f;
    } else if (what == "advert" && args == 1 && words[2] == "close") {
      event.kind = Kind::kCloseAdvert;
    } else if (what == "frame-seconds" && args == 1) {
      const auto seconds = Finite(words[2]);
      if (!seconds || *seconds <= 0.0f || *seconds > 1.0f)
        return "'frame-seconds' takes a number of seconds above 0 and at most 1";
      event.kind = Kind::kFrameSeconds;
      event.value.x = *seconds;
    } else {
      // The branches above that test args themselves also end here when the count is wrong, so
      // "back 1" gets this list of the valid forms.
      return "'" + std::string(what) +
             "' with these words is not an event (press X Y, release X Y, tap X Y, back, ui KEY, device "
             "D, focus lost|gained, window minimised|restored, advert close, screen W H, frame-seconds S)";
    }
    file_.events.push_back(event);
    return {};
  }

  ReplayFile& file_;
  bool& seenMagic_;
};

// Format 1 knew presses only, each acted on at once: each becomes a click.
void ReleaseEveryPress(std::vector<ReplayEvent>& events) {
  std::vector<ReplayEvent> clicks;
  // Room for the worst case, in which every event is a press and doubles.
  clicks.reserve(events.size() * 2);
  for (const ReplayEvent& event : events) {
    // The release gets the frame and position of its press and goes right behind it, so the order
    // by frame holds. Format 1 text cannot contain releases of its own, as Event rejects them.
    clicks.push_back(event);
    if (event.kind == ReplayEvent::Kind::kPress)
      clicks.push_back({event.frame, ReplayEvent::Kind::kRelease, event.value});
  }
  events = std::move(clicks);
}

}  // namespace

std::variant<ReplayFile, ReplayError> ReplayFile::Parse(std::string_view text) {
  ReplayFile file;
  bool seenMagic = false;
  LineParser parser(file, seenMagic);
  int lineNumber = 0;
  std::vector<int> eventLines;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    // The cut comes before the words are split, so no value can contain a '#': "12 back # pause"
    // is read as "12 back".
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    if (std::string error = parser.Parse(words); !error.empty()) return ReplayError{lineNumber, error};
    // A line adds one event at most, so eventLines[i] stays the line of file.events[i]; lines with
    // settings add nothing.
    if (eventLines.size() < file.events.size()) eventLines.push_back(lineNumber);
  }
  if (!seenMagic)
    return ReplayError{lineNumber, "the file is empty: a replay file starts with '" + std::string(kMagic) +
                                       " " + std::to_string(kFormat) + "'"};
  // Done after the loop because 'frames' may stand below the events it limits. Without that
  // setting nothing is checked.
  for (std::size_t i = 0; file.frames && i < file.events.size(); ++i) {
    if (file.events[i].frame > *file.frames)
      return ReplayError{eventLines[i], "frame " + std::to_string(file.events[i].frame) +
                                            " is past the last, 'frames " + std::to_string(*file.frames) +
                                            "'"};
  }
  // Has to follow the check above: the added releases would shift the events against eventLines.
  if (file.format == kOldFormat) ReleaseEveryPress(file.events);
  return file;
}

const char* ReplayFile::Word(UiKey key) { return kUiKeyWords[static_cast<std::size_t>(key)]; }

const char* ReplayFile::Word(InputDevice device) { return kDeviceWords[static_cast<std::size_t>(device)]; }

std::uint64_t ReplayFile::LastFrame() const {
  // An explicit 'frames' wins, even when it lies well past the last event. A result of 0 means
  // neither was given, since the parser accepts 0 for neither.
  if (frames) return *frames;
  return events.empty() ? 0 : events.back().frame;
}

}  // namespace zorvane
