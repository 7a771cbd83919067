#pragma once
// Held by a test that shows a real window and reads back what the display
// shows: the tests run in parallel on one display, and another test's
// window over this one would be read instead of it. A lock file per
// display, taken with flock, so the test processes take turns.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zorvane::testing {

class DisplayLock {
 public:
  DisplayLock() {
    const char* display = std::getenv("DISPLAY");
    std::string path = "/tmp/zorvane-tests-display";
    for (const char* c = display != nullptr ? display : ""; *c != '\0'; ++c) path += (*c == '/' ? '_' : *c);
    fd_ = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~DisplayLock() {
    if (fd_ >= 0) close(fd_);  // lets go of the lock
  }
  DisplayLock(const DisplayLock&) = delete;
  DisplayLock& operator=(const DisplayLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace zorvane::testing
