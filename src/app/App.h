#pragma once
// One launch of the game: opens the saved progress and the desktop device
// services (both in the data folder), picks the backend, builds the runtime
// and the scene table, loads the first scene, runs (with --autoplay, played
// by the AutoplayDriver through the input, or with --replay by a replay
// file, and with --record writing one) and draws frames until
// --seconds of simulated time have passed, the game asks to quit, the
// window closes or a stop signal arrives (or a replay's last frame has run,
// or, headless without --seconds, the last screenshot is taken), takes the screenshots asked for on the
// way, and writes the run report. Each of these ends is an orderly quit: a
// run in play is saved as leaving it to the menu would save it, and every
// component is disabled (saving what it saves then) when the runtime goes.
// When the player left (the window, the game's quit, a stop signal), the
// components first hear of the focus loss that leaving an app is on a
// phone, so the daily-reward reminders are set as on a minimise.
//
// Measuring does not allocate: frame times go into a histogram made before
// the first frame, so heap_allocations_after_warmup counts the game alone.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/Backend.h"
#include "app/CommandLine.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/RunReport.h"

namespace zorvane {

class AutoplayDriver;
class DataFolderLock;
class OutputFile;
class GameReportFields;
class PreferenceStore;
class RestartAllocations;
class Runtime;
class SceneManager;
class ScreenshotSchedule;

using SceneRegistrar = std::function<void(SceneManager&)>;

class App {
 public:
  // Simulated seconds before allocations start to count for the report.
  static constexpr double kWarmupSeconds = 10.0;

  // out takes a report sent to "-"; err takes the diagnostics lines.
  // registerScenes fills the scene table (the game's scenes by default).
  App(AppOptions options, std::ostream& out, std::ostream& err, SceneRegistrar registerScenes);
  App(AppOptions options, std::ostream& out, std::ostream& err);

  // The folder of the saved progress: --data-dir, else the user's data home.
  static std::filesystem::path DataDir(const AppOptions& options);

  // Where first_frame_ms counts from: the process's start (main passes
  // it); the App's construction by default.
  void SetProcessStart(std::chrono::steady_clock::time_point start) { processStart_ = start; }

  // Replaces the backend the options would choose (tests).
  void UseBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }

  // Runs the launch to its end; returns the process exit code: 0, 1 when
  // the report or a screenshot cannot be written (or the run ends before a
  // screenshot is due), no window can be opened without --headless,
  // another launch uses the data folder, or the replay or record file
  // cannot be read or written; kUsageExitCode for a missing scene, an
  // output file that is the saved progress (both found before any file is
  // touched) or a malformed replay line; 128 + the signal for a run cut
  // short by Ctrl+C or SIGTERM (its report is still written).
  int Run();

  // The summary of the last Run().
  const RunSummary& Summary() const { return summary_; }

 private:
  // 0, or kUsageExitCode with a line on err: a scene that does not exist,
  // an output file that is the saved progress.
  int CheckOptions(const std::filesystem::path& dataDir);
  // False, with a line on err (and a box on a display), when another
  // launch holds the data folder.
  bool LockDataFolder(DataFolderLock& lock, const std::filesystem::path& dataDir);
  // Reads and parses --replay, whose seed and scene then stand in for the
  // options'; the exit code of a failure (1 unreadable, 2 malformed), or 0.
  int LoadReplay();
  // False, with a line on err, when the report file cannot be made.
  bool OpenReport(OutputFile& file, std::ostream*& reportOut);
  // False when the window cannot be opened and --headless was not given
  // (the factory has said why on diagnostics).
  bool ChooseBackend(std::ostream& diagnostics);
  // Saves a run a crash or kill cut short, with one line on err.
  void CreditLeftRun(PreferenceStore& store);
  // True, with a line on err_, when the backend cannot go on.
  bool BackendFailed();
  std::uint64_t ChooseSeed() const;
  // autoplay, when given, queues its presses before every frame. True when
  // the player left: closed the window, quit from the game, or stopped it
  // with a signal; not when --seconds, a replay or the screenshots ended
  // it, which keeps such runs free of reminders.
  bool RunFrames(Runtime& runtime, LocalServices& local, ScreenshotSchedule& screenshots,
                 AutoplayDriver* autoplay, GameReportFields& gameFields, RestartAllocations& restarts);
  bool Finished(const Runtime& runtime, const LocalServices& local, const ScreenshotSchedule& screenshots,
                double simulatedSeconds) const;
  bool PlayerLeft(const Runtime& runtime, const LocalServices& local, bool windowClosed) const;
  static void EndRunOnQuit(Runtime& runtime);
  bool WriteReport(const Runtime& runtime, std::ostream& reportOut);

  AppOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  SceneRegistrar registerScenes_;
  std::unique_ptr<Backend> backend_;
  std::optional<ReplayPlayer> replay_;
  std::optional<ReplayRecorder> recorder_;
  RunSummary summary_;
  std::chrono::steady_clock::time_point processStart_;
};

}  // namespace zorvane
