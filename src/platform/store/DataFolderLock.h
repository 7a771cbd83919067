#pragma once
// One game per data folder: an advisory lock (flock) on a file in the
// folder, held for as long as this object lives (the app holds it for the
// whole launch). A second launch on the same folder finds it taken; the
// lock goes with the process however it ends, so a crash leaves none behind.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zorvane {

class DataFolderLock {
 public:
  inline static constexpr char kFileName[] = "zorvane.lock";

  enum class Result : std::uint8_t {
    kTaken,
    kInUse,        // another process holds it
    kUnavailable,  // the lock file cannot be made (read-only folder): nothing to guard
  };

  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Never waits. The folder must exist.
  Result Take(const std::filesystem::path& dir);

 private:
  int fd_ = -1;
};

}  // namespace zorvane
