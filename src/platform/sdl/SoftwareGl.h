#pragma once
// Whether the window's GL would be a rasteriser on the CPU (Mesa's
// llvmpipe or softpipe, as on a computer or virtual machine without a GPU,
// or a display server without direct rendering). The game then draws with
// its own rasteriser (SoftCanvas), which does the same work for a fraction
// of the cost.
#include <SDL.h>

#include <string_view>

namespace zorvane {

class SoftwareGl {
 public:
  SoftwareGl() = delete;

  // Before any GL is loaded: no GPU to render on (no DRM render node), or
  // Mesa told to render in software.
  static bool Expected();
  // The GL of an SDL renderer made on it, from its GL_RENDERER string;
  // false for a renderer that is not GL.
  static bool Is(SDL_Renderer* renderer);
  // True for the GL_RENDERER strings of Mesa's software rasterisers.
  static bool Names(std::string_view glRenderer);
};

}  // namespace zorvane
