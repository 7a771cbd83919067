#pragma once
// A file the launch writes (the run report), through a stream whose
// descriptor is close-on-exec: no program the game starts inherits it.
#include <ext/stdio_filebuf.h>
#include <memory>
#include <ostream>
#include <string>

namespace zorvane {

class OutputFile {
 public:
  // Creates or truncates path. False, with errno set, when it cannot.
  bool Open(const std::string& path);
  // Valid after a successful Open, for as long as this lives.
  std::ostream& Stream() { return stream_; }

 private:
  std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer_;
  std::ostream stream_{nullptr};
};

}  // namespace zorvane
