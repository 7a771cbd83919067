#pragma once
// Where the window backend plugs into the app: the loop asks this factory
// for a backend whenever --headless is not given, and for a headless run
// that takes screenshots. Without a window the launch fails; a headless one
// without the offscreen drawing runs on without pictures. The backends
// are the classes of src/platform/sdl/ (which alone see SDL) behind a
// Backend adapter; this factory's body is the one place that names them.
#include <iosfwd>
#include <memory>

#include "app/Backend.h"
#include "app/CommandLine.h"
#include "platform/sdl/BackendContent.h"

namespace zorvane {

// The window backend for these options, or with --headless the offscreen
// one (no window, fixed 1/60 s frames, pictures drawn only for
// screenshots); null when it cannot be made, and then a line on
// diagnostics says why.
std::unique_ptr<Backend> CreateWindowBackend(const AppOptions& options, std::ostream& diagnostics);

// The game's pictures and sounds, as the window backend is given them for a
// launch into startScene.
BackendContent GameContent(int startScene);

WindowDrawing WindowDrawingOf(RendererChoice choice);

}  // namespace zorvane
