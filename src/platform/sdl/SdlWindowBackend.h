#pragma once
// Everything the game needs from a desktop window, in the order the app's
// frame loop uses it (see app/Backend.h, whose adapter forwards here):
//   ProvideServices  the SDL_mixer audio output, whose device opens once
//                    the first frame is shown (silent, with one line on
//                    stderr, when there is no audio device); vibration
//                    as a gamepad rumble; sending to the background
//                    minimizes; the stand-in advert is drawn and closable;
//   Start            shows the window;
//   PumpEvents       waits for the frame's turn at the game's target rate,
//                    then feeds window, key, pointer and pad events to the
//                    runtime and tells it the play area's size;
//   FrameSeconds     the real length of the frame so paced;
//   Renderer         an SdlRenderer that presents every frame.
// With vsync on a display that already runs at the target rate, the
// display paces the frames and the pacer does not wait as well.
//
// A launch into the content's bare scene (the splash, drawn with no art)
// does not wait for the art, for GL or, where SDL uses X11, for SDL's
// video: Start draws the scene's first picture at once, offscreen and shown
// in a plain X11 window (see X11PictureWindow.h), or else in an SDL window
// on its surface (see SdlWindow.h); then it starts SDL's video and makes
// the GL window, hidden, whose renderer takes the art as the worker threads
// finish painting it; the first frame shows the GL window over the first
// one, which the next frame closes (the gamepads start after the first picture
// too). Drawn on the CPU (WindowDrawing), an SDL first window stays the
// game's window. Any other launch waits for the art in Open. Either way the fonts
// open and the icon is painted on a worker thread while SDL's video
// starts; the two renderers share the fonts. With content that names
// each scene's art sets, only set 0 is painted at start-up; the others come
// with their scenes (see ArtSetQueue.h).
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/audio/ClipBank.h"
#include "platform/sdl/AtlasImage.h"
#include "platform/sdl/BackendContent.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Gamepads.h"
#include "platform/sdl/SdlEventPump.h"

namespace zorvane {

class LocalAdService;
class LocalServices;
class RenderBackend;
class Runtime;
class FontSet;
class OffscreenTarget;
class SdlAudioOutput;
class SdlLibrary;
class SdlRenderer;
class SdlWindow;
class X11PictureWindow;

class SdlWindowBackend {
 public:
  // How close the display's rate must be to the target for vsync alone to
  // pace the frames.
  static constexpr int kVsyncMatch = 3;  // frames per second

  // A window showing and sounding content. Null, with the reason, when
  // there is no display or the window, its renderer, the art or the fonts
  // cannot be made (for a launch into the bare scene, some of these fail
  // later: see Failure).
  static std::unique_ptr<SdlWindowBackend> Open(BackendContent content, WindowDrawing drawing,
                                                std::string& error);
  ~SdlWindowBackend();

  void ProvideServices(PlatformServices& services, LocalServices& local);
  void Start(Runtime& runtime);
  // False, with Failure set, when the window cannot draw (no GL window, no
  // art): the loop ends.
  bool PumpEvents(Runtime& runtime);
  // Why the window cannot go on; empty while it can.
  const std::string& Failure() const { return failure_; }
  // When the first picture was on screen; unset until it is.
  std::optional<std::chrono::steady_clock::time_point> FirstPictureShown() const { return firstPicture_; }
  float FrameSeconds() const { return frameSeconds_; }
  RenderBackend& Renderer();
  // What draws the window: "gl", "cpu" or "software" (see App's Backend).
  const char* RendererName() const;
  // Off, frames follow each other at once (measurements).
  void SetPaced(bool paced) { paced_ = paced; }
  SdlRenderer& Sdl() { return *renderer_; }
  SdlWindow& Window() { return *window_; }

 private:
  SdlWindowBackend();
  PointerMapping Mapping() const;
  bool OpenWindow(std::string& error);
  // The window drawn by the game's rasteriser: the first window if there
  // is one, else a new one.
  bool OpenCpuWindow(std::string& error);
  bool Cpu() const;
  // The renderer on the window just made, with the art as far as it is.
  bool TakeWindow(std::string& error);
  void ShowFirstPicture(Runtime& runtime);
  void PaintArt();
  void OpenGamepads();
  void SwapWindows();
  bool TakeFonts(std::string& error);
  bool StartVideo(std::string& error);

  struct OpenedFonts {
    std::unique_ptr<FontSet> fonts;
    std::string error;  // why there are none
    std::vector<std::uint32_t> icon;
  };

  // First: what follows (the fonts being opened too) ends before SDL_ttf.
  std::unique_ptr<SdlLibrary> library_;
  std::future<OpenedFonts> openingFonts_;
  std::shared_ptr<FontSet> fonts_;
  std::string fontFailure_;
  std::vector<std::uint32_t> iconPixels_;
  ArtDraw icon_;
  ArtRegistry registry_;
  SceneArtSets artSets_;
  bool byScene_ = false;         // art painted set by set
  std::future<AtlasImage> art_;  // being painted, until a renderer takes it
  int bareScene_ = -1;
  WindowDrawing drawing_ = WindowDrawing::kAuto;
  bool video_ = false;  // SDL's video started
  // The first picture's window and renderer, until the GL window shows:
  // a plain X11 window showing a picture drawn offscreen where SDL uses
  // X11, else an SDL window drawn on its surface.
  std::unique_ptr<X11PictureWindow> pictureWindow_;
  std::unique_ptr<OffscreenTarget> firstTarget_;
  std::unique_ptr<SdlWindow> firstWindow_;
  std::unique_ptr<SdlRenderer> firstRenderer_;
  std::uint32_t firstWindowId_ = 0;
  bool windowShown_ = false;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  const LocalAdService* ads_ = nullptr;
  std::optional<std::chrono::steady_clock::time_point> firstPicture_;
  std::string failure_;
  Gamepads pads_;
  SdlEventPump pump_;
  FramePacer pacer_;
  ClipBank sounds_;
  std::unique_ptr<SdlAudioOutput> audio_;
  float frameSeconds_ = 0.0f;
  int pumps_ = 0;  // counted up to the one that opens the audio device
  bool paced_ = true;
};

}  // namespace zorvane
