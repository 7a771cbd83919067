#pragma once
// SDL and SDL_ttf switched on for as long as this object lives. Both count
// their users, so several can live at once (tests). Offscreen drawing needs
// no video driver; the window needs one with a display behind it.
#include <memory>
#include <string>

namespace zorvane {

class SdlLibrary {
 public:
  enum class Use : unsigned char { kOffscreen, kWindow };

  // Null, with the reason, when SDL or SDL_ttf cannot start; for kWindow
  // also when the video driver has no display to show a window on (SDL's
  // "dummy" and "offscreen" drivers).
  static std::unique_ptr<SdlLibrary> Open(Use use, std::string& error);
  // In two steps, SDL_ttf first: the fonts can be opened on a worker thread
  // while the video driver starts, the slowest part (keep that work's end
  // before this object's).
  static std::unique_ptr<SdlLibrary> OpenText(std::string& error);
  bool StartSdl(Use use, std::string& error);
  // The gamepads' subsystem, started apart: the window can show its first
  // picture before it. False, with SDL's reason, when it cannot start.
  bool StartGamepads(std::string& error);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

 private:
  SdlLibrary() = default;

  unsigned subsystems_ = 0;
  bool ttf_ = false;
};

}  // namespace zorvane
