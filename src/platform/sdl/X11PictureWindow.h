#pragma once
// A plain X11 window that shows one picture, made without SDL, so that the
// first picture is on screen before SDL's video driver starts: that start
// takes 20-25 ms, mostly parsing the locale's Compose table for the input
// method and waiting on the display server. The window is what SDL would
// make (title, class, icon, least size, centred on the primary monitor);
// the server paints the picture itself, as the window's background, when
// it is uncovered, so nothing has to answer the window while SDL starts.
// The game's own window then opens over it and this one closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvane {

class X11PictureWindow {
 public:
  struct Picture {
    const std::uint32_t* pixels = nullptr;  // ARGB8888, alpha ignored
    int width = 0;                          // pixels
    int height = 0;
    int pitch = 0;  // bytes from one row to the next
  };
  struct Look {
    std::string title;
    std::vector<std::uint32_t> icon;  // iconSize square, straight ARGB; may be empty
    int iconSize = 0;
    int minWidth = 0;
    int minHeight = 0;
  };

  // Whether SDL shows its windows through X11 with these environment
  // values (DISPLAY, SDL_VIDEODRIVER; null when unset): a display, and no
  // driver asked for first but X11. SDL tries X11 before Wayland.
  static bool SdlWouldUseX11(const char* display, const char* videoDriver);
  // Connected to the display, or null when it cannot be reached or does
  // not take 24-bit true-colour pictures.
  static std::unique_ptr<X11PictureWindow> Connect();
  ~X11PictureWindow();
  X11PictureWindow(const X11PictureWindow&) = delete;
  X11PictureWindow& operator=(const X11PictureWindow&) = delete;

  // Maps the window showing the picture and waits until the server has
  // drawn it. False, with nothing shown, when the server refuses.
  bool Show(const Picture& picture, const Look& look);
  // True once the player has asked to close the window (its close
  // button); reads the events waiting without blocking.
  bool CloseAsked();
  // The X window id; 0 until shown.
  unsigned long Id() const { return window_; }

 private:
  X11PictureWindow() = default;
  void SetLook(const Look& look, int x, int y, int width, int height);

  struct Connection;
  std::unique_ptr<Connection> x_;
  unsigned long window_ = 0;
  bool closeAsked_ = false;
};

}  // namespace zorvane
