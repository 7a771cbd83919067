#pragma once
// Everything main() does, apart from the process itself: parses the command
// line, then shows the help or the version, dumps the store, or runs the
// game. Returns the exit code: 0, 1 for a failure at run time,
// kUsageExitCode for a bad command line (one line on err names the option).
#include <chrono>
#include <iosfwd>
#include <span>
#include <string_view>

namespace zorvane {

// processStart: when the process started, for the report's first_frame_ms.
int Launch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now());

}  // namespace zorvane
