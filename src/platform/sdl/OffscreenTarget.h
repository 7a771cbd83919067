#pragma once
// A picture in memory with a renderer drawing into it: the game's CPU
// rasteriser (headless screenshots and the splash's first picture, as the
// window drawn on the CPU shows them) or SDL's software renderer (tests of
// the painters on SDL's renderer). Needs no display and no video driver.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/RenderCanvas.h"

namespace zorvane {

class OffscreenTarget {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  enum class Drawing : unsigned char { kSdl, kCpu };

  // Null, with SDL's reason, when the surface or renderer cannot be made.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error,
                                                 Drawing drawing = Drawing::kSdl);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  RenderCanvas& GetCanvas() { return *canvas_; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  const SDL_Surface& Surface() const { return *surface_; }
  // 0xAARRGGBB of a pixel as last drawn (what is queued is drawn first).
  std::uint32_t PixelAt(int x, int y) const;

 private:
  OffscreenTarget() = default;

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderCanvas> canvas_;
};

}  // namespace zorvane
