#pragma once
// Draws the runtime's scene. The app calls, once per frame after
// Runtime::Frame: BeginFrame, Draw, EndFrame. A backend reads the render and
// UI components through a DrawList and owns whatever it needs to draw them
// (window, textures, fonts); it never changes the scene.
//
// Implementations: HeadlessRenderBackend (draws nothing) and the window
// backend under platform/sdl.
#include <string>

namespace zorvane {

class Runtime;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual void BeginFrame() = 0;
  virtual void Draw(Runtime& runtime) = 0;
  virtual void EndFrame() = 0;
  // Writes the last finished frame to an image file at path; false when no
  // file was written (no pixels, or the file could not be made).
  virtual bool Screenshot(const std::string& path) = 0;
};

}  // namespace zorvane
