#include <iostream>
#include <string_view>
#include <vector>

#include "app/Launcher.h"
#include "app/StopSignal.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  zorvane::InstallStopSignalHandlers();
  return zorvane::Launch(args, std::cout, std::cerr);
}
