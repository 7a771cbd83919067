#pragma once
// Where the window backend plugs into the app: the loop asks this factory
// for a backend whenever --headless is not given, and runs headless when it
// gets none. The window backend is a Backend written in src/app/ on top of
// the classes of src/platform/sdl/ (which alone see SDL); this factory's
// body is the one place that names it.
#include <iosfwd>
#include <memory>

#include "app/Backend.h"
#include "app/CommandLine.h"

namespace zorvane {

// The window backend for these options (screenshots, autoplay), or null
// when this build has none or the window cannot be opened; then a line on
// diagnostics says why.
std::unique_ptr<Backend> CreateWindowBackend(const AppOptions& options, std::ostream& diagnostics);

}  // namespace zorvane
