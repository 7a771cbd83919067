/*
 * Opens the game's window in one of two ways and gives both the same RenderCanvas to draw through.
 * Open puts an SDL renderer behind the canvas, while OpenOnSurface uses shared-memory X11 images
 * where they can be attached and the window's SDL surface otherwise. Create makes the hidden
 * window for both. Pictures drawn on a surface reach the screen through a presenter or a surface
 * update, and vsync can be changed only with an SDL renderer.
 */
#include "platform/sdl/SdlWindow.h"

#include <cairo.h>

#include <vector>

#include "platform/sdl/PixelConversion.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SoftCanvas.h"
#include "platform/sdl/X11ShmPresenter.h"

namespace zorvane {

std::unique_ptr<SdlWindow> SdlWindow::Create(const Icon& icon, std::uint32_t flags, std::string& error) {
  std::unique_ptr<SdlWindow> self(new SdlWindow());
  // The object owns the window from here on, so a later failure in Open or OpenOnSurface closes it
  // by dropping self.
  self->window_ =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                       flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (self->window_ == nullptr) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(self->window_, kMinWidth, kMinHeight);
  if (!icon.empty()) self->SetIcon(icon);
  return self;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Icon& icon, std::string& error) {
  std::unique_ptr<SdlWindow> self = Create(icon, 0, error);
  if (!self) return nullptr;
  // Three tries, each asking for less: accelerated with vsync, then whatever SDL picks, then
  // software.
  self->renderer_ =
      SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (self->renderer_ == nullptr) self->renderer_ = SDL_CreateRenderer(self->window_, -1, 0);
  if (self->renderer_ == nullptr)
    self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_SOFTWARE);
  if (self->renderer_ == nullptr) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(self->renderer_, &info);
  // Read back from the renderer made, since the later tries do not ask for vsync.
  self->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  self->canvas_ = std::make_unique<SdlCanvas>(self->renderer_);
  return self;
}

std::unique_ptr<SdlWindow> SdlWindow::OpenOnSurface(const Icon& icon, std::string& error) {
  // Else SDL would back the surface with a renderer of its own, GL
  // included, and save nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<SdlWindow> self = Create(icon, 0, error);
  if (!self) return nullptr;
  SDL_Window* window = self->window_;
  self->presenter_ = X11ShmPresenter::Attach(window);
  if (X11ShmPresenter* presenter = self->presenter_.get()) {
    // The callbacks hold the bare presenter pointer, so the canvas must not be used once
    // presenter_ is gone.
    self->canvas_ = SoftCanvas::Create([presenter] { return presenter->Target(); },
                                       [presenter] { return presenter->Present(); }, error);
  } else {
    // Asked anew each frame: a resized window has a new surface.
    if (!SoftCanvas::Drawable(SDL_GetWindowSurface(window))) {
      error = std::string("cannot draw into the window's pixels: ") + SDL_GetError();
      return nullptr;
    }
    self->canvas_ = SoftCanvas::Create([window] { return SDL_GetWindowSurface(window); },
                                       [window] { return SDL_UpdateWindowSurface(window) == 0; }, error);
  }
  if (!self->canvas_) return nullptr;
  self->onSurface_ = true;
  return self;
}

bool SdlWindow::ShowSurface() {
  if (!onSurface_) return false;
  return presenter_ ? presenter_->Present() : SDL_UpdateWindowSurface(window_) == 0;
}

SdlWindow::~SdlWindow() {
  // The canvas goes first because it draws through the presenter, the renderer or the window
  // released after it.
  canvas_.reset();
  presenter_.reset();  // before the window it draws into goes
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

SdlWindow::Icon SdlWindow::PaintIcon(const ArtDraw& draw) {
  if (!draw) return {};
  // Cairo draws straight into this vector, 64 x 64 pixels with rows of 64 * 4 = 256 bytes, so it
  // must not be resized while the surface exists.
  Icon pixels(static_cast<std::size_t>(kIconSize) * kIconSize, 0);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_ARGB32, kIconSize, kIconSize, kIconSize * 4);
  cairo_t* cr = cairo_create(surface);
  draw(cr, ArtBox{static_cast<double>(kIconSize), static_cast<double>(kIconSize), {}});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // Cairo leaves colours multiplied by alpha, while an Icon holds straight ARGB; without this
  // step, half-transparent edges would look too dark.
  UnpremultiplyPixels(pixels.data(), pixels.size());
  return pixels;
}

void SdlWindow::SetIcon(const Icon& icon) {
  // An icon of any size but 64 * 64 = 4096 pixels is ignored, as SDL would otherwise read past its
  // end or skew its rows.
  if (icon.size() != static_cast<std::size_t>(kIconSize) * kIconSize) return;
  // SDL copies the pixels; it only reads them here.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.data()), kIconSize, kIconSize, 32,
                                         kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

bool SdlWindow::SetVsync(bool on) {
  // A window on its surface has no renderer and answers false; on failure vsync_ keeps its old
  // value.
  if (renderer_ == nullptr || SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) return false;
  vsync_ = on;
  return true;
}

int SdlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate;
}

const char* SdlWindow::RendererName() const { return canvas_->Name(); }

void SdlWindow::Show() {
  // Again here: a GL renderer remakes the window and the first hint is lost.
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

void SdlWindow::ToggleFullscreen() {
  // The window's own flags are asked instead of a stored state, so the toggle stays right if
  // fullscreen was changed elsewhere.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Minimize() { SDL_MinimizeWindow(window_); }

bool SdlWindow::Minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

Vec2 SdlWindow::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Differs from WindowSize on high-DPI displays: at a scale of 2, 1280 x 720 points can be 2560 x
// 1440 pixels. Mouse positions come in points and need both sizes to be mapped.
Vec2 SdlWindow::OutputSize() const {
  const SDL_Point size = canvas_->OutputSize();
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace zorvane
