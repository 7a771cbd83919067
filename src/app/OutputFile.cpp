/*
 * Opens the file by descriptor, so that O_CLOEXEC applies from the start, and puts a stdio_filebuf
 * that owns the descriptor under the stream.
 */
#include "app/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace zorvane {

namespace {
constexpr mode_t kReportMode = 0644;
}  // namespace

bool OutputFile::Open(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReportMode);
  if (fd < 0) return false;
  buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::out);
  stream_.rdbuf(buffer_.get());
  stream_.clear();
  return true;
}

}  // namespace zorvane
