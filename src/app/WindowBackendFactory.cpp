#include "app/WindowBackendFactory.h"

#include <ostream>

namespace zorvane {

std::unique_ptr<Backend> CreateWindowBackend(const AppOptions& options, std::ostream& diagnostics) {
  (void)options;
  diagnostics << "zorvane: the window is not built yet; running headless\n";
  return nullptr;
}

}  // namespace zorvane
