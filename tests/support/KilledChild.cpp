/*
 * Forks a child to run the work and carries its finished steps to the parent as raw 32-bit
 * integers over a pipe. The parent reads them, sends SIGKILL once the kill step arrives, and reads
 * on until the pipe closes before it reaps the child. The flags and wait status gathered on the
 * way tell a kill from an exit.
 */
#include "support/KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace zorvane::testing {
namespace {

// The child never returns into the test runner it was forked from.
[[noreturn]] void RunChild(const KilledChild::Work& work, KilledChild::Reporter& report) {
  try {
    work(report);
  } catch (...) {
    // _exit skips the exit handlers and the unflushed stdio buffers copied from the parent, which
    // exit would run and write a second time.
    _exit(4);
  }
  _exit(0);
}

// Reads one whole step; false once the child's end of the pipe is closed.
bool ReadStep(int in, std::int32_t& step) {
  std::size_t filled = 0;
  while (filled < sizeof step) {
    const ssize_t n = read(in, reinterpret_cast<char*>(&step) + filled, sizeof step - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    filled += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void KilledChild::Reporter::Returned(std::int32_t step) {
  if (write(out_, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) _exit(3);
  if (step >= killAfter_) reportedKill_ = true;
}

void KilledChild::Reporter::AwaitKill() const {
  if (!reportedKill_) _exit(0);
  for (;;) pause();
}

KilledChild KilledChild::Run(const Work& work, std::int32_t killAfter) {
  KilledChild child;
  int fds[2];
  if (pipe(fds) != 0) return child;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return child;
  }
  if (pid == 0) {
    close(fds[0]);
    Reporter report(fds[1], killAfter);
    RunChild(work, report);
  }
  child.started_ = true;
  // If the parent kept this copy of the write end, read would not report end of file and the loop
  // below would hang.
  close(fds[1]);
  for (std::int32_t step = 0; ReadStep(fds[0], step);) {
    child.lastStep_ = step;
    // Steps already in the pipe still count after the kill: with killAfter 2, lastStep_ can end at
    // 3.
    if (step >= killAfter && !child.sentKill_) {
      kill(pid, SIGKILL);
      child.sentKill_ = true;
    }
  }
  close(fds[0]);
  while (waitpid(pid, &child.status_, 0) < 0 && errno == EINTR) {
  }
  return child;
}

// The child may exit by itself before the signal lands, so sentKill_ alone is not enough.
bool KilledChild::Killed() const { return sentKill_ && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }

std::string KilledChild::Ending() const {
  if (!started_) return "the child could not be started";
  std::string ending;
  if (WIFEXITED(status_)) {
    ending = "the child exited with " + std::to_string(WEXITSTATUS(status_));
  } else if (WIFSIGNALED(status_)) {
    ending = "the child was ended by signal " + std::to_string(WTERMSIG(status_));
  } else {
    ending = "the child ended with status " + std::to_string(status_);
  }
  if (!sentKill_) ending += " before the kill step was reported";
  return ending + ", last step " + std::to_string(lastStep_);
}

}  // namespace zorvane::testing
