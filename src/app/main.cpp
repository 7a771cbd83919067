#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/Launcher.h"
#include "app/ProcessClock.h"
#include "app/StopSignal.h"

int main(int argc, char** argv) {
  const auto started = zorvane::EstimatedProcessStart();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  zorvane::InstallStopSignalHandlers();
  try {
    return zorvane::Launch(args, std::cout, std::cerr, started);
  } catch (const std::exception& error) {
    // A failure nothing below could answer (a folder that vanished, memory
    // exhausted): one line rather than an abort.
    std::cerr << "zorvane: " << error.what() << '\n';
    return 1;
  }
}
