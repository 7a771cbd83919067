#include "app/App.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/AllocationCounter.h"
#include "app/AutoplayDriver.h"
#include "app/FrameLoopMeter.h"
#include "app/GameReportFields.h"
#include "app/HeadlessBackend.h"
#include "app/OutputFile.h"
#include "app/ReplayFile.h"
#include "app/RestartAllocations.h"
#include "app/ScreenshotSchedule.h"
#include "app/StopSignal.h"
#include "app/WindowBackendFactory.h"
#include "core/GameManager.h"
#include "game/Reminder.h"
#include "hud/RunSave.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/sdl/ErrorBox.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/OpenPreferenceStore.h"
#include "scenes/GameScenes.h"

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

// Frame lengths are floats summed into a double; this keeps 300 frames of
// 1/60 s from missing 5 seconds by a rounding error.
constexpr double kSecondsTolerance = 1e-6;
constexpr int kSignalExitBase = 128;

// The settings a recording was made with, as a command line, for reading.
std::string SettingsText(const AppOptions& options) {
  std::ostringstream text;
  if (options.headless) text << " --headless";
  if (options.seconds) text << " --seconds " << *options.seconds;
  if (options.autoplay) text << " --autoplay --autoplay-skill " << options.autoplaySkill;
  if (options.fromNotification) text << " --from-notification";
  for (const ScreenshotRequest& shot : options.screenshots)
    text << " --screenshot " << shot.file << " --at " << shot.atSeconds;
  const std::string joined = text.str();
  return joined.empty() ? joined : joined.substr(1);
}

}  // namespace

App::App(AppOptions options, std::ostream& out, std::ostream& err, SceneRegistrar registerScenes)
    : options_(std::move(options)),
      out_(out),
      err_(err),
      registerScenes_(std::move(registerScenes)),
      processStart_(Clock::now()) {}

App::App(AppOptions options, std::ostream& out, std::ostream& err)
    : App(std::move(options), out, err, RegisterGameScenes) {}

std::filesystem::path App::DataDir(const AppOptions& options) {
  return options.dataDir ? std::filesystem::path(*options.dataDir) : DefaultDataDirectory();
}

bool App::ChooseBackend(std::ostream& diagnostics) {
  if (backend_) return true;
  if (!options_.headless || !options_.screenshots.empty())
    backend_ = CreateWindowBackend(options_, diagnostics);
  // A windowed launch without a window would run unseen for ever.
  if (!backend_ && !options_.headless) return false;
  if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
  return true;
}

std::uint64_t App::ChooseSeed() const {
  if (options_.seed) return *options_.seed;
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

bool App::OpenReport(OutputFile& file, std::ostream*& reportOut) {
  reportOut = nullptr;
  if (!options_.reportPath) return true;
  if (*options_.reportPath == "-") {
    reportOut = &out_;
    return true;
  }
  // Opened before the run, so a bad path fails at once, not after it.
  if (!file.Open(*options_.reportPath)) {
    err_ << "zorvane: --report: cannot write '" << *options_.reportPath << "': " << std::strerror(errno)
         << '\n';
    return false;
  }
  reportOut = &file.Stream();
  return true;
}

int App::LoadReplay() {
  std::ifstream in(*options_.replayPath, std::ios::binary);
  if (!in) {
    err_ << "zorvane: --replay: cannot read '" << *options_.replayPath << "': " << std::strerror(errno)
         << '\n';
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = ReplayFile::Parse(text.str());
  if (const auto* error = std::get_if<ReplayError>(&parsed)) {
    err_ << "zorvane: --replay " << *options_.replayPath << ": line " << error->line << ": " << error->message
         << '\n';
    return kUsageExitCode;
  }
  ReplayFile& file = std::get<ReplayFile>(parsed);
  if (!file.version.empty() && file.version != ZORVANE_VERSION) {
    err_ << "zorvane: --replay " << *options_.replayPath << " was recorded by zorvane " << file.version
         << ", this is " << ZORVANE_VERSION << ": it may play out differently\n";
  }
  options_.scene = file.scene;
  options_.seed = file.seed;
  replay_.emplace(std::move(file));
  return 0;
}

// Before any file is opened or made, so a mistaken option costs nothing.
int App::CheckOptions(const std::filesystem::path& dataDir) {
  Runtime probe;
  registerScenes_(probe.Scenes());
  if (!probe.Scenes().Has(options_.scene)) {
    err_ << "zorvane: --scene: there is no scene " << options_.scene << " (the game has "
         << probe.Scenes().Count() << ")\n";
    return kUsageExitCode;
  }
  std::vector<std::pair<const char*, std::string>> outputs;
  if (options_.reportPath && *options_.reportPath != "-")
    outputs.emplace_back("--report", *options_.reportPath);
  if (options_.recordPath) outputs.emplace_back("--record", *options_.recordPath);
  for (const ScreenshotRequest& shot : options_.screenshots) outputs.emplace_back("--screenshot", shot.file);
  for (const auto& [option, file] : outputs) {
    if (!NamesPreferenceFile(file, dataDir)) continue;
    err_ << "zorvane: " << option << ": '" << file
         << "' is the saved progress; writing it would destroy it\n";
    return kUsageExitCode;
  }
  return 0;
}

bool App::LockDataFolder(DataFolderLock& lock, const std::filesystem::path& dataDir) {
  std::string reason;
  if (dataDir.empty() || !EnsureDirectory(dataDir, reason)) return true;  // said when the store opens
  if (lock.Take(dataDir) != DataFolderLock::Result::kInUse) return true;
  const std::string text = "Zorvane is already running with the saved progress in " + dataDir.string() +
                           "; close it first (only one game can use a data folder).";
  err_ << "zorvane: " << text << '\n';
  if (!options_.headless) ShowErrorBox(text);
  return false;
}

int App::Run() {
  replay_.reset();
  recorder_.reset();
  // First: the replay's scene is checked with the other options.
  if (options_.replayPath) {
    if (const int failed = LoadReplay(); failed != 0) return failed;
  }
  const std::filesystem::path dataDir = DataDir(options_);
  if (const int code = CheckOptions(dataDir); code != 0) return code;
  DataFolderLock lock;
  if (!LockDataFolder(lock, dataDir)) return 1;
  OutputFile reportFile;
  std::ostream* reportOut = nullptr;
  if (!OpenReport(reportFile, reportOut)) return 1;

  // The saved progress opens (on a first launch it is made and synced to
  // the disk) while the window starts; nothing reads or writes it before.
  std::ostringstream storeNotes;
  std::future<std::unique_ptr<PreferenceStore>> opening = std::async(
      std::launch::async, [&dataDir, &storeNotes] { return OpenPreferenceStore(dataDir, storeNotes); });
  LocalServices local(
      dataDir, options_.fromNotification ? std::optional<std::string>(Reminder::kOpenData) : std::nullopt);
  std::ostringstream backendNotes;
  const bool chosen = ChooseBackend(backendNotes);
  const std::unique_ptr<PreferenceStore> store = opening.get();
  err_ << storeNotes.str() << backendNotes.str();
  if (!chosen) return 1;
  CreditLeftRun(*store);
  PlatformServices services;
  services.store = store.get();
  services.diagnostics = &err_;
  local.Fill(services);
  backend_->ProvideServices(services, local);
  services.allocations = CountingProbe();

  Runtime runtime(services);
  summary_ = RunSummary{};
  summary_.seed = ChooseSeed();
  runtime.GetRandom().Seed(summary_.seed);
  if (options_.recordPath) {
    recorder_.emplace();
    if (!recorder_->Open(*options_.recordPath,
                         {summary_.seed, options_.scene, ZORVANE_VERSION, SettingsText(options_)}, err_))
      return 1;
  }
  registerScenes_(runtime.Scenes());
  // Both hear the event hub from the first scene on.
  GameReportFields gameFields(runtime);
  RestartAllocations restarts(runtime);
  std::optional<AutoplayDriver> autoplay;
  if (options_.autoplay) autoplay.emplace(runtime, options_.autoplaySkill, summary_.seed, &local.ads);
  runtime.Scenes().LoadNow(options_.scene);
  backend_->Start(runtime);
  if (BackendFailed()) {
    store->FinishWrites();
    return 1;
  }
  ScreenshotSchedule screenshots(options_.screenshots);
  const bool left =
      RunFrames(runtime, local, screenshots, autoplay ? &*autoplay : nullptr, gameFields, restarts);
  // Before the components go, so that what they set on leaving (the
  // reminders) outlives the process.
  if (left) runtime.LoseFocusOnQuit();
  EndRunOnQuit(runtime);
  store->FinishWrites();
  if (BackendFailed()) return 1;
  if (recorder_ && !recorder_->Finish(summary_.frames, err_)) return 1;
  if (reportOut != nullptr && !WriteReport(runtime, *reportOut)) return 1;
  // As the shell reports a process the signal ended: a script can tell a
  // cut-short run from a finished one.
  if (const int signal = StopSignalled(); signal != 0) return kSignalExitBase + signal;
  return screenshots.AllTaken() ? 0 : 1;
}

bool App::BackendFailed() {
  const std::string failure = backend_->Failure();
  if (failure.empty()) return false;
  err_ << "zorvane: the window cannot draw (" << failure << ")\n";
  return true;
}

void App::CreditLeftRun(PreferenceStore& store) {
  const std::optional<RunTotals> left = RunSave::CreditLeftCheckpoint(store);
  if (!left) return;
  err_ << "zorvane: the last run did not end (" << left->score << " m, " << left->coins << " coins, "
       << left->gems << " gems); it was saved as if it had ended then\n";
}

void App::EndRunOnQuit(Runtime& runtime) {
  // Every way out of the loop is an orderly quit: the run in play is saved
  // as leaving it would save it; the runtime disables every component when
  // it goes, after the report.
  if (GameManager* run = runtime.FindActive<GameManager>()) run->QuitRun();
}

bool App::Finished(const Runtime& runtime, const LocalServices& local, const ScreenshotSchedule& screenshots,
                   double simulatedSeconds) const {
  if (options_.seconds && simulatedSeconds >= *options_.seconds - kSecondsTolerance) return true;
  // With nothing else to end it, a headless run ends with its last picture.
  if (replay_ && replay_->Done(runtime.GetTime().FrameCount())) return true;
  if (options_.headless && !options_.seconds && !replay_ && !screenshots.Empty() && screenshots.Done())
    return true;
  return runtime.QuitRequested() || local.app.QuitRequested() || StopSignalled() != 0;
}

bool App::PlayerLeft(const Runtime& runtime, const LocalServices& local, bool windowClosed) const {
  // A backend that cannot go on ends the loop too, and no one left.
  if (windowClosed) return backend_->Failure().empty();
  return runtime.QuitRequested() || local.app.QuitRequested() || StopSignalled() != 0;
}

bool App::RunFrames(Runtime& runtime, LocalServices& local, ScreenshotSchedule& screenshots,
                    AutoplayDriver* autoplay, GameReportFields& gameFields, RestartAllocations& restarts) {
  RenderBackend& renderer = backend_->Renderer();
  FrameLoopMeter meter(processStart_, kWarmupSeconds);
  double simulatedSeconds = 0.0;
  bool windowClosed = false;
  while (!Finished(runtime, local, screenshots, simulatedSeconds)) {
    if (!backend_->PumpEvents(runtime)) {
      windowClosed = true;
      break;
    }
    float frameSeconds = backend_->FrameSeconds();
    const std::uint64_t frame = runtime.GetTime().FrameCount() + 1;
    if (replay_) frameSeconds = replay_->BeforeFrame(frame, runtime, local.ads);
    if (recorder_) recorder_->BeforeFrame(frame, frameSeconds, runtime, local.ads);
    local.Tick(frameSeconds);
    if (autoplay != nullptr) autoplay->BeforeFrame(frameSeconds);
    meter.BeginGameFrame();
    runtime.Services().store->RetryUnsavedWrites();
    runtime.Frame(frameSeconds);
    meter.EndGameFrame();
    if (recorder_) recorder_->AfterFrame(frame, runtime.GetInput());
    gameFields.AfterFrame();
    meter.BeginDrawing();
    renderer.BeginFrame();
    renderer.Draw(runtime);
    renderer.EndFrame();
    meter.EndDrawing(backend_->FirstPictureShown());
    restarts.AfterFrame(meter.FrameAllocations());
    simulatedSeconds += frameSeconds;
    screenshots.TakeDue(simulatedSeconds, renderer, err_);
    meter.EndFrame(simulatedSeconds);
  }
  screenshots.Finish(simulatedSeconds, err_);
  meter.Fill(summary_);
  summary_.gameSeconds = runtime.GetTime().GameTime();
  summary_.scene = runtime.Scenes().ActiveScene();
  return PlayerLeft(runtime, local, windowClosed);
}

bool App::WriteReport(const Runtime& runtime, std::ostream& reportOut) {
  summary_.renderer = backend_->RendererName();
  WriteRunReport(summary_, runtime.GetMetrics(), reportOut, err_);
  reportOut.flush();
  if (reportOut) return true;
  err_ << "zorvane: --report: writing the report failed\n";
  return false;
}

}  // namespace zorvane
