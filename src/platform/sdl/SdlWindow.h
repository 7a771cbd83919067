#pragma once
// The game's window and its renderer: a resizable window, high-DPI aware,
// 1280 x 720 points to begin with, drawn by SDL's preferred renderer with
// vsync when it offers it (a plain one, then the software one, if not).
// It starts hidden and is shown once the first scene is ready.
//
// A window on its surface is the same window drawn by the game's own
// rasteriser (SoftCanvas) into the window's own pixels, shown with a plain
// image copy and no GL. It shows a picture a tenth of a second sooner than
// the GL window, whose libraries and context take that long to start, and
// stands in for it meanwhile; where GL would itself draw on the CPU, it is
// the game's window for good.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/RenderCanvas.h"
#include "platform/sdl/X11ShmPresenter.h"

namespace zorvane {

class SdlWindow {
 public:
  static constexpr char kTitle[] = "Zorvane";
  static constexpr int kWidth = 1280;  // points
  static constexpr int kHeight = 720;
  // The UI at 0.625 of its size: its smallest text stays 11 pixels tall.
  static constexpr int kMinWidth = 800;
  static constexpr int kMinHeight = 450;
  static constexpr int kIconSize = 64;  // pixels, square

  // The window's icon, kIconSize pixels square, straight ARGB; empty
  // leaves the system's.
  using Icon = std::vector<std::uint32_t>;
  // draw paints into a kIconSize box; needs no SDL (a worker thread can
  // paint it while SDL starts). Empty when draw is.
  static Icon PaintIcon(const ArtDraw& draw);

  // Needs SdlLibrary for a window. Null, with SDL's reason, on failure.
  static std::unique_ptr<SdlWindow> Open(const Icon& icon, std::string& error);
  static std::unique_ptr<SdlWindow> OpenOnSurface(const Icon& icon, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  // The GL or SDL renderer; null for a window on its surface.
  SDL_Renderer* Renderer() const { return renderer_; }
  // What the window is drawn through.
  RenderCanvas& GetCanvas() { return *canvas_; }
  bool HasVsync() const { return vsync_; }
  // Vsync on or off if the renderer lets it change; false if not.
  bool SetVsync(bool on);
  // Frames per second of the display the window is on; 0 when unknown.
  int RefreshRate() const;
  const char* RendererName() const;

  // Copies what was drawn into the window (windows on their surface only).
  bool ShowSurface();
  void Show();
  void ToggleFullscreen();
  void Minimize();
  bool Minimized() const;
  Vec2 WindowSize() const;  // points
  Vec2 OutputSize() const;  // render pixels

 private:
  SdlWindow() = default;
  static std::unique_ptr<SdlWindow> Create(const Icon& icon, std::uint32_t flags, std::string& error);
  void SetIcon(const Icon& icon);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<X11ShmPresenter> presenter_;  // for a window on its surface, under X11
  std::unique_ptr<RenderCanvas> canvas_;
  bool vsync_ = false;
  bool onSurface_ = false;
};

}  // namespace zorvane
