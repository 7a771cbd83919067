#include "platform/services/local/ChildProcesses.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace zorvane {

ChildProcesses::~ChildProcesses() { Reap(); }

int ChildProcesses::Spawn(const std::vector<std::string>& argv) {
  Reap();
  if (argv.empty() || argv.front().empty()) return EINVAL;
  std::vector<std::string> copies(argv);
  std::vector<char*> args;
  args.reserve(copies.size() + 1);
  for (std::string& a : copies) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  const int failure = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (failure != 0) return failure;
  children_.push_back(pid);
  return 0;
}

void ChildProcesses::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r = 0;
    do {
      r = ::waitpid(pid, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    return r != 0;  // ended, or not ours to wait for any more
  });
}

}  // namespace zorvane
