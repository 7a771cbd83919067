// The command line: the input split at NUL bytes into arguments. A parse
// either fails with a message or gives options inside their documented
// ranges; it never crashes, and the same arguments always parse the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace {

using zorvane::AppOptions;
using zorvane::CommandLineError;

std::vector<std::string_view> SplitArguments(std::string_view input) {
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= input.size();) {
    std::size_t end = input.find('\0', start);
    if (end == std::string_view::npos) end = input.size();
    args.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

bool IsSeconds(double seconds) { return std::isfinite(seconds) && seconds >= 0.0; }

void CheckOptions(const AppOptions& options) {
  if (options.seconds && !IsSeconds(*options.seconds)) std::abort();
  if (options.scene < 0) std::abort();
  if (options.dataDir && options.dataDir->empty()) std::abort();
  if (options.reportPath && options.reportPath->empty()) std::abort();
  for (const auto& shot : options.screenshots) {
    if (shot.file.empty() || !IsSeconds(shot.atSeconds)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> args =
      SplitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
  const zorvane::ParsedCommandLine parsed = zorvane::ParseCommandLine(args);
  if (const auto* options = std::get_if<AppOptions>(&parsed)) {
    CheckOptions(*options);
    if (std::get<AppOptions>(zorvane::ParseCommandLine(args)) != *options) std::abort();
  } else if (std::get<CommandLineError>(parsed).message.empty()) {
    std::abort();
  }
  return 0;
}
