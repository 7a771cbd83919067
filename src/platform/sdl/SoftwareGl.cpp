/*
 * Guesses from the environment and the device directory before GL exists, or reads the live
 * context's renderer string afterwards, to tell whether GL runs on the CPU.
 */
#include "platform/sdl/SoftwareGl.h"

#include <SDL_opengl.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

namespace zorvane {
namespace {

bool Set(const char* name, std::string_view value) {
  const char* set = std::getenv(name);
  return set != nullptr && std::string_view(set) == value;
}

bool HasRenderNode() {
  std::error_code error;
  // With the error code, a missing or unreadable directory gives an empty loop, not an exception,
  // so it counts as no render node.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace

bool SoftwareGl::Expected() {
  // The variables come first, since they force software even where a render node exists.
  if (Set("LIBGL_ALWAYS_SOFTWARE", "1") || Set("LIBGL_ALWAYS_SOFTWARE", "true")) return true;
  if (Set("GALLIUM_DRIVER", "llvmpipe") || Set("GALLIUM_DRIVER", "softpipe")) return true;
  return !HasRenderNode();
}

bool SoftwareGl::Is(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return false;
  // A prefix test, so "opengles2" passes as well as "opengl"; others stop before any GL call.
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  // Null when no context is current, which gives false.
  const GLubyte* name = getString(GL_RENDERER);
  return name != nullptr && Names(reinterpret_cast<const char*>(name));
}

bool SoftwareGl::Names(std::string_view glRenderer) {
  // Searched anywhere in the string, case-sensitively, as Mesa adds details after the name:
  // "llvmpipe (LLVM ...)".
  for (const std::string_view rasteriser : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (glRenderer.find(rasteriser) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace zorvane
