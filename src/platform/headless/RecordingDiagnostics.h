#pragma once
// A diagnostics stream for tests: keeps every line written to it, where the
// app's would go to standard error.
//
//   RecordingDiagnostics diagnostics;
//   Runtime rt(diagnostics.Services());
//   ...
//   EXPECT_EQ(diagnostics.LineCount(), 1u);
//   const std::string said = diagnostics.Take();  // and forget it
#include <cstddef>
#include <sstream>
#include <string>

#include "platform/PlatformServices.h"

namespace zorvane {

class RecordingDiagnostics {
 public:
  // services with their diagnostics pointed here; the recording must
  // outlive whatever the services are handed to.
  PlatformServices Services(PlatformServices services = {}) {
    services.diagnostics = &stream_;
    return services;
  }
  std::ostream& Stream() { return stream_; }

  // Everything written since the last Take.
  std::string Text() const { return stream_.str(); }
  std::size_t LineCount() const;
  // Text(), then starts afresh.
  std::string Take();

 private:
  std::ostringstream stream_;
};

}  // namespace zorvane
