/*
 * Takes an exclusive flock without waiting and keeps the descriptor in fd_, since closing it
 * releases the lock.
 */
#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zorvane {

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / kFileName;
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A read-only folder may still hold the file from an earlier launch.
  if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return Result::kUnavailable;
  int code = 0;
  do {
    code = flock(fd, LOCK_EX | LOCK_NB);
  } while (code != 0 && errno == EINTR);
  if (code != 0) {
    // errno is read before close can change it.
    const bool inUse = errno == EWOULDBLOCK;
    close(fd);
    return inUse ? Result::kInUse : Result::kUnavailable;
  }
  // An earlier lock is given up only after the new one is held. Taking the same folder twice gives
  // kInUse, as flock treats separately opened descriptors as rivals.
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return Result::kTaken;
}

}  // namespace zorvane
