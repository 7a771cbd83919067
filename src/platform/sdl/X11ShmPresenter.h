#pragma once
// Shows the pictures of a window drawn on the CPU through memory shared
// with the X server, without waiting for the server: two images take
// turns, the game drawing into one while the server reads the other.
// SDL_UpdateWindowSurface waits for the server's answer at every frame,
// and with the server busy or slow to wake that wait, not the drawing,
// was what made a frame late.
#include <SDL.h>

#include <array>
#include <memory>

namespace zorvane {

class X11ShmPresenter {
 public:
  // Null where the window is not shown through X11, or the server cannot
  // share memory with this process (a display on another machine).
  static std::unique_ptr<X11ShmPresenter> Attach(SDL_Window* window);
  ~X11ShmPresenter();
  X11ShmPresenter(const X11ShmPresenter&) = delete;
  X11ShmPresenter& operator=(const X11ShmPresenter&) = delete;

  // The image to draw the next picture into, the window's size in pixels
  // (32 bits, 0x00RRGGBB); waits, if it must, until the server has read
  // it. Null when no image can be had.
  SDL_Surface* Target();
  // Sends the picture last drawn into Target() to the window, and returns
  // once it is on its way.
  bool Present();

 private:
  struct Connection;
  struct Image;
  X11ShmPresenter();
  bool Resize(int width, int height);
  void TakeCompletions(bool wait);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Connection> x_;
  std::array<std::unique_ptr<Image>, 2> images_;
  int drawn_ = 0;  // the image Target() last gave out
  bool hasTarget_ = false;
};

}  // namespace zorvane
