#include "platform/services/local/ChildProcesses.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace zorvane {
namespace {

// Standard input, output and error are kept.
constexpr int kFirstDescriptorClosed = 3;

}  // namespace

ChildProcesses::~ChildProcesses() { Reap(); }

int ChildProcesses::Spawn(const std::vector<std::string>& argv) {
  Reap();
  if (argv.empty() || argv.front().empty()) return EINVAL;
  std::vector<std::string> copies(argv);
  std::vector<char*> args;
  args.reserve(copies.size() + 1);
  for (std::string& a : copies) args.push_back(a.data());
  args.push_back(nullptr);
  // Whatever the game holds open (the report, the save, fonts, sockets SDL
  // made) stays out of the child, close-on-exec or not.
  posix_spawn_file_actions_t actions;
  if (const int failure = posix_spawn_file_actions_init(&actions); failure != 0) return failure;
  int failure = posix_spawn_file_actions_addclosefrom_np(&actions, kFirstDescriptorClosed);
  pid_t pid = 0;
  if (failure == 0) failure = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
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
