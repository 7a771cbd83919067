/*
 * Builds a memory surface with a canvas on top, drawn by SoftCanvas or by SdlCanvas through SDL's
 * software renderer. The surface is made first because both canvases draw into it, and renderer_
 * stays null on the SoftCanvas path, which the later steps test for.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <utility>

#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SoftCanvas.h"

namespace zorvane {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error,
                                                         Drawing drawing) {
  std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
  target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (target->surface_ == nullptr) {
    error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
    // Returning early destroys target, whose destructor frees whatever was made so far.
    return nullptr;
  }
  if (drawing == Drawing::kCpu) {
    // The lambda copies the raw pointer, so it stays valid when target is moved out to the caller.
    SDL_Surface* surface = target->surface_;
    target->canvas_ = SoftCanvas::Create([surface] { return surface; }, [] { return true; }, error);
    return target->canvas_ ? std::move(target) : nullptr;
  }
  target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
  if (target->renderer_ == nullptr) {
    error = std::string("cannot make the software renderer: ") + SDL_GetError();
    return nullptr;
  }
  target->canvas_ = std::make_unique<SdlCanvas>(target->renderer_);
  return target;
}

OffscreenTarget::~OffscreenTarget() {
  // Teardown runs in reverse order of creation: the canvas uses the renderer, and the renderer
  // uses the surface.
  canvas_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::uint32_t OffscreenTarget::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // SDL may hold drawing commands in a batch, so without the flush the surface could show old
  // pixels.
  if (renderer_ != nullptr) SDL_RenderFlush(renderer_);
  // The pitch is in bytes, so the row is found with a byte pointer before reading 32-bit pixels.
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

}  // namespace zorvane
