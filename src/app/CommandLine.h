#pragma once
// The command line of `zorvane [options]`, parsed without side effects:
// ParseCommandLine either returns the options or a one-line message naming
// the option at fault (the caller prints it and exits with kUsageExitCode).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvane {

inline constexpr int kUsageExitCode = 2;

enum class AppAction : std::uint8_t { kRun, kHelp, kVersion, kDumpStore };

// A picture of the window to save once this many simulated seconds have
// passed; the window backend takes them.
struct ScreenshotRequest {
  std::string file;
  double atSeconds = 0.0;
  bool operator==(const ScreenshotRequest&) const = default;
};

// What draws the window: --renderer auto (GL, unless GL would itself run
// on the CPU: then the game's own rasteriser), gl or cpu.
enum class RendererChoice : std::uint8_t { kAuto, kGl, kCpu };

struct AppOptions {
  AppAction action = AppAction::kRun;
  // No window and no audio; frames of a fixed 1/60 s as fast as possible.
  bool headless = false;
  // Simulated seconds after which the run stops; none: until the game quits.
  std::optional<double> seconds;
  int scene = 0;
  // Seeds every random draw; none: a fresh seed each launch.
  std::optional<std::uint64_t> seed;
  // Folder of the saved progress; none: the default folder.
  std::optional<std::string> dataDir;
  // Where the run report goes; "-" is standard output; none: no report.
  std::optional<std::string> reportPath;
  bool autoplay = false;
  // How well the autoplay pilot taps: 1 as planned, lower misses some taps
  // (late, early or not at all), deterministically for a seed.
  double autoplaySkill = 1.0;
  std::vector<ScreenshotRequest> screenshots;
  // --record FILE: every input the game acts on, written as a replay file.
  std::optional<std::string> recordPath;
  // --replay FILE: plays such a file back; its settings stand in for the
  // command line's (see ReplayFile).
  std::optional<std::string> replayPath;
  // --from-notification: this launch was opened from a reminder (what a
  // desktop notification's action or a launcher runs): the menu opens on
  // the daily rewards.
  bool fromNotification = false;
  RendererChoice renderer = RendererChoice::kAuto;
  bool operator==(const AppOptions&) const = default;
};

struct CommandLineError {
  std::string message;
};

using ParsedCommandLine = std::variant<AppOptions, CommandLineError>;

// args excludes the program name. Accepts "--option value" and
// "--option=value".
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

// The text of --help.
std::string UsageText();

}  // namespace zorvane
