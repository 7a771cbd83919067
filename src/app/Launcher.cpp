#include "app/Launcher.h"

#include <ostream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/store/OpenPreferenceStore.h"
#include "progression/StoreDump.h"

namespace zorvane {
namespace {

int DumpStore(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<PreferenceStore> store = OpenPreferenceStore(App::DataDir(options), err);
  DumpStoreJson(*store, out);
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
  App app(std::move(options), out, err);
  app.SetProcessStart(processStart);
  return app.Run();
}

}  // namespace zorvane
