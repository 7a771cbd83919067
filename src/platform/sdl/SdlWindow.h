#pragma once
// The game's window and its renderer: a resizable window, high-DPI aware,
// 1280 x 720 points to begin with, drawn by SDL's preferred renderer with
// vsync when it offers it (a plain one, then the software one, if not).
// It starts hidden and is shown once the first scene is ready.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {

class SdlWindow {
 public:
  static constexpr char kTitle[] = "Zorvane";
  static constexpr int kWidth = 1280;  // points
  static constexpr int kHeight = 720;
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 180;
  static constexpr int kIconSize = 64;  // pixels, square

  // Needs SdlLibrary for a window. icon draws the window's icon into a
  // kIconSize box; an empty one leaves the system's. Null, with SDL's
  // reason, on failure.
  static std::unique_ptr<SdlWindow> Open(const ArtDraw& icon, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  bool HasVsync() const { return vsync_; }
  // Vsync on or off if the renderer lets it change; false if not.
  bool SetVsync(bool on);
  // Frames per second of the display the window is on; 0 when unknown.
  int RefreshRate() const;
  const char* RendererName() const;

  void Show();
  void ToggleFullscreen();
  void Minimize();
  Vec2 WindowSize() const;  // points
  Vec2 OutputSize() const;  // render pixels

 private:
  SdlWindow() = default;
  void SetIcon(const ArtDraw& draw);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
};

}  // namespace zorvane
