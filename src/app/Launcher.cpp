/*
 * Turns a parsed command line into one action and its exit code. A command-line error, the help,
 * the version and a store dump are each finished here, and only kRun goes on to build an App.
 * Results go to out and complaints to err, so a dump can be piped on without messages mixed in.
 */
#include "app/Launcher.h"

#include <filesystem>
#include <ostream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/SqliteStore.h"
#include "progression/StoreDump.h"

namespace zorvane {
namespace {

// Reads only: nothing is made, moved or repaired, so a damaged file is
// left as it is for whoever looks at it.
int DumpStore(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path dir = App::DataDir(options);
  const std::filesystem::path file = dir / kPreferenceFileName;
  std::error_code error;
  // symlink_status does not follow links: a link to a vanished file still counts as present and
  // goes to Open, instead of passing for an empty store.
  if (dir.empty() || !std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
    DumpStoreJson(MemoryStore(), out);
  } else {
    SqliteStore::OpenResult opened = SqliteStore::Open(file, err, SqliteStore::Access::kReadOnly);
    if (!opened.store) {
      err << "zorvane: --dump-store: " << file.string()
          << (opened.status == SqliteStore::OpenStatus::kDamaged ? " is damaged (" : " cannot be read (")
          << opened.reason << ")\n";
      return 1;
    }
    DumpStoreJson(*opened.store, out);
  }
  // Flushing first lets a failed write, such as to a full disk, show in the state tested next.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace

int Launch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           std::chrono::steady_clock::time_point processStart) {
  ParsedCommandLine parsed = ParseCommandLine(args);
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    err << "zorvane: " << error->message << '\n';
    return kUsageExitCode;
  }
  AppOptions& options = std::get<AppOptions>(parsed);
  switch (options.action) {
    case AppAction::kHelp:
      out << UsageText();
      return 0;
    case AppAction::kVersion:
      out << "zorvane " << ZORVANE_VERSION << '\n';
      return 0;
    case AppAction::kDumpStore:
      return DumpStore(options, out, err);
    case AppAction::kRun:
      break;
  }
  // options is moved from here and must not be read afterwards.
  App app(std::move(options), out, err);
  app.SetProcessStart(processStart);
  return app.Run();
}

}  // namespace zorvane
