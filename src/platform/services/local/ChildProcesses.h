#pragma once
// Starts helper programs (e.g. xdg-open) without a shell: the program is
// looked up on PATH and gets exactly the given argv, and inherits no file
// descriptor but 0, 1 and 2. The children are not
// waited for; those that have ended are reaped at each Spawn and when this
// object goes.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zorvane {

class ChildProcesses {
 public:
  ChildProcesses() = default;
  ~ChildProcesses();
  ChildProcesses(const ChildProcesses&) = delete;
  ChildProcesses& operator=(const ChildProcesses&) = delete;

  // argv[0] names the program. Returns 0 once it runs, else an errno value
  // (ENOENT when the program is not found, EINVAL for an empty argv).
  int Spawn(const std::vector<std::string>& argv);
  // Reaps the children that have ended; never blocks.
  void Reap();
  std::size_t Running() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace zorvane
