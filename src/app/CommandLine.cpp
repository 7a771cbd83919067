/*
 * Turns the argument list into AppOptions in one pass from left to right. ParseCommandLine splits
 * an argument into name and value, finds the name in a table of options and calls that entry's
 * setter, which stores the value or returns a message. The first message ends the parse and the
 * options gathered so far are dropped. Rules that involve several options are checked after the
 * pass, so those options may come in either order; a screenshot and its time are the exception,
 * paired by position.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <functional>

#include "app/ParseNumber.h"

namespace zorvane {
namespace {

using Setter = std::function<std::optional<std::string>(AppOptions&, std::string_view value)>;

// One row of the option table. The setter returns nothing on success and the message for the user
// on failure; for an option that takes no value it is handed an empty view.
struct OptionSpec {
  std::string_view name;
  bool takesValue;
  Setter set;
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Refuses infinity and NaN as well as negatives. Screenshot times depend on this: a negative time
// there marks a request that still lacks its --at.
std::optional<double> ParseSeconds(std::string_view text) {
  const auto seconds = ParseNumber<double>(text);
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) return std::nullopt;
  return seconds;
}

// Overwrites the target before checking, so a bad value leaves it empty; that does no harm because
// the error ends the parse. When the option is repeated, the last value wins.
std::optional<std::string> SetSeconds(std::optional<double>& target, std::string_view name,
                                      std::string_view value) {
  target = ParseSeconds(value);
  if (target) return std::nullopt;
  return std::string(name) + ": " + Quoted(value) + " is not a number of seconds (0 or more)";
}

std::optional<std::string> SetScene(AppOptions& options, std::string_view value) {
  const auto scene = ParseNumber<int>(value);
  if (!scene || *scene < 0) return "--scene: " + Quoted(value) + " is not a scene index (0 or more)";
  options.scene = *scene;
  return std::nullopt;
}

// Success is judged by whether a number was parsed, not by its value, so a seed of 0 is valid and
// differs from no seed.
std::optional<std::string> SetSeed(AppOptions& options, std::string_view value) {
  options.seed = ParseNumber<std::uint64_t>(value);
  if (options.seed) return std::nullopt;
  return "--seed: " + Quoted(value) + " is not a whole number from 0 to 18446744073709551615";
}

// Copies the text, so the options do not depend on the lifetime of the arguments. The empty case
// comes up with the inline form, as in "--report=".
std::optional<std::string> SetText(std::optional<std::string>& target, std::string_view name,
                                   std::string_view value) {
  if (value.empty()) return std::string(name) + " needs a non-empty value";
  target = std::string(value);
  return std::nullopt;
}

std::optional<std::string> SetRenderer(AppOptions& options, std::string_view value) {
  if (value == "auto") {
    options.renderer = RendererChoice::kAuto;
  } else if (value == "gl") {
    options.renderer = RendererChoice::kGl;
  } else if (value == "cpu") {
    options.renderer = RendererChoice::kCpu;
  } else {
    return "--renderer: " + Quoted(value) + " is not auto, gl or cpu";
  }
  return std::nullopt;
}

// Opens a request that the next --at completes. At most the last entry can be waiting, because a
// new one is refused until the one before has its time.
std::optional<std::string> AddScreenshot(AppOptions& options, std::string_view value) {
  if (value.empty()) return "--screenshot needs a file name";
  if (!options.screenshots.empty() && options.screenshots.back().atSeconds < 0.0)
    return "--screenshot " + options.screenshots.back().file + " has no --at before the next --screenshot";
  options.screenshots.push_back({std::string(value), -1.0});  // -1: waiting for its --at
  return std::nullopt;
}

// Fills in the last request. After "--screenshot a.png --at 2" the entry holds 2, so a second
// "--at 5" finds nothing waiting and is refused instead of replacing the 2.
std::optional<std::string> SetScreenshotTime(AppOptions& options, std::string_view value) {
  if (options.screenshots.empty() || options.screenshots.back().atSeconds >= 0.0)
    return "--at " + std::string(value) + " has no --screenshot before it";
  const auto at = ParseSeconds(value);
  if (!at) return "--at: " + Quoted(value) + " is not a number of seconds (0 or more)";
  options.screenshots.back().atSeconds = *at;
  return std::nullopt;
}

// The finite test matters for NaN, which would slip through both range comparisons because each of
// them is false for it.
std::optional<std::string> SetSkill(AppOptions& options, std::string_view value) {
  const auto skill = ParseNumber<double>(value);
  if (!skill || !std::isfinite(*skill) || *skill < 0.0 || *skill > 1.0)
    return "--autoplay-skill: " + Quoted(value) + " is not a number from 0 to 1";
  options.autoplaySkill = *skill;
  return std::nullopt;
}

std::optional<std::string> Flag(bool& target) {
  target = true;
  return std::nullopt;
}

// Relies on the order of AppAction, where a lower value outranks a higher one. kRun is the lowest
// yet must give way, hence its own test. "--version --help" goes from kVersion to kHelp, and the
// reverse order stays at kHelp.
std::optional<std::string> Action(AppOptions& options, AppAction action) {
  // --help outranks --version, which outranks --dump-store.
  if (options.action == AppAction::kRun || action < options.action) options.action = action;
  return std::nullopt;
}

// Built on the first call and kept for the life of the program, so the pointers FindOption returns
// into it stay valid.
const std::vector<OptionSpec>& Options() {
  static const std::vector<OptionSpec> kOptions = {
      {"--headless", false, [](AppOptions& o, std::string_view) { return Flag(o.headless); }},
      {"--seconds", true,
       [](AppOptions& o, std::string_view v) { return SetSeconds(o.seconds, "--seconds", v); }},
      {"--scene", true, SetScene},
      {"--seed", true, SetSeed},
      {"--data-dir", true,
       [](AppOptions& o, std::string_view v) { return SetText(o.dataDir, "--data-dir", v); }},
      {"--report", true,
       [](AppOptions& o, std::string_view v) { return SetText(o.reportPath, "--report", v); }},
      {"--dump-store", false,
       [](AppOptions& o, std::string_view) { return Action(o, AppAction::kDumpStore); }},
      {"--autoplay", false, [](AppOptions& o, std::string_view) { return Flag(o.autoplay); }},
      {"--autoplay-skill", true, SetSkill},
      {"--record", true,
       [](AppOptions& o, std::string_view v) { return SetText(o.recordPath, "--record", v); }},
      {"--replay", true,
       [](AppOptions& o, std::string_view v) { return SetText(o.replayPath, "--replay", v); }},
      {"--from-notification", false,
       [](AppOptions& o, std::string_view) { return Flag(o.fromNotification); }},
      {"--renderer", true, SetRenderer},
      {"--screenshot", true, AddScreenshot},
      {"--at", true, SetScreenshotTime},
      {"--help", false, [](AppOptions& o, std::string_view) { return Action(o, AppAction::kHelp); }},
      {"--version", false, [](AppOptions& o, std::string_view) { return Action(o, AppAction::kVersion); }},
  };
  return kOptions;
}

// A name has to match in full; abbreviations are not recognised. Null means there is no such
// option.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& spec : Options()) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inlineValue;
    // Splits at the first equals sign, so "--data-dir=a=b" gives the value "a=b". An argument
    // without the leading "--" is left whole.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionSpec* spec = FindOption(arg);
    if (spec == nullptr) {
      if (arg.starts_with("-")) return CommandLineError{"unknown option " + Quoted(arg) + " (see --help)"};
      return CommandLineError{"unexpected argument " + Quoted(arg) + " (see --help)"};
    }
    // Tests that an inline value is present, not that it has text, so "--headless=" is refused
    // too.
    if (!spec->takesValue && inlineValue) return CommandLineError{std::string(arg) + " takes no value"};
    std::string_view value;
    // A following argument that starts with "--" is taken as the next option, not as a value, so
    // "--report --autoplay" reports a missing value. A single dash passes: "--report -" works, and
    // "--seconds -1" reaches the setter, which gives the more exact message. A value that itself
    // begins with "--" needs the inline form.
    if (spec->takesValue) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
        value = args[++i];
      } else {
        return CommandLineError{std::string(arg) + " needs a value"};
      }
    }
    if (auto error = spec->set(options, value)) return CommandLineError{*error};
  }
  // AddScreenshot catches a missing time when another screenshot follows; this catches it for the
  // last one.
  if (!options.screenshots.empty() && options.screenshots.back().atSeconds < 0.0)
    return CommandLineError{"--screenshot " + options.screenshots.back().file + " needs an --at after it"};
  // Nothing else ends a headless run: no window to close, no one to quit.
  if (options.action == AppAction::kRun && options.headless && !options.seconds && !options.replayPath &&
      options.screenshots.empty())
    return CommandLineError{
        "--headless needs --seconds S, --replay FILE or --screenshot FILE --at S to know when to stop"};
  // Unlike the headless check above, this one applies whatever the action is.
  if (options.replayPath && options.autoplay)
    return CommandLineError{
        "--autoplay cannot go with --replay: the replay holds the recorded run's presses"};
  if (options.recordPath && options.replayPath && *options.recordPath == *options.replayPath)
    return CommandLineError{"--record " + *options.recordPath + " would overwrite the --replay file"};
  return options;
}

// Written by hand, apart from the option table: an option added there shows up in the help once it
// has a line here as well.
std::string UsageText() {
  return "Usage: zorvane [options]\n"
         "\n"
         "  --headless          no window and no audio; fixed 1/60 s frames as fast as possible\n"
         "  --seconds S         stop after S seconds of simulated time (S x 60 frames headless)\n"
         "  --scene I           start in scene I (0 splash, 1 menu, 2 and up tracks; default 0)\n"
         "  --seed N            seed every random draw with N, to replay a run\n"
         "  --data-dir DIR      keep the saved progress in DIR\n"
         "                      (default $XDG_DATA_HOME/zorvane or ~/.local/share/zorvane)\n"
         "  --report FILE       write a JSON summary of the run to FILE ('-' for standard output)\n"
         "  --dump-store        print every saved key with its kind and value as JSON, then exit\n"
         "  --autoplay          let the game play itself\n"
         "  --autoplay-skill P  how well it plays, 0 to 1 (default 1): below 1 some taps come\n"
         "                      late, early or not at all, the same ones for the same --seed\n"
         "  --screenshot FILE --at S\n"
         "                      save a picture of the window after S simulated seconds\n"
         "                      (repeatable; headless runs draw it offscreen; without --seconds\n"
         "                      a headless run stops after the last one)\n"
         "  --record FILE       write every input the game acts on, with the seed and settings,\n"
         "                      to FILE, a line-based text file (see the README)\n"
         "  --replay FILE       play a recorded or hand-written FILE back, headless or windowed\n"
         "  --from-notification start as if from a daily-reward reminder: the menu opens on\n"
         "                      the daily rewards\n"
         "  --renderer R        what draws the window: gl, cpu (the game's own rasteriser) or\n"
         "                      auto (default: gl, unless GL would itself run on the CPU)\n"
         "  --help              show this text\n"
         "  --version           show the version\n";
}

}  // namespace zorvane
