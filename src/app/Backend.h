#pragma once
// What drives the frame loop from outside: the window (events, drawing,
// audio device) or nothing at all (headless). The app loop calls, in order:
//   ProvideServices  once, before the runtime exists;
//   Start            once, after the first scene is loaded (it may show the
//                    first picture before any frame runs);
//   per frame:       PumpEvents, FrameSeconds, (LocalServices::Tick),
//                    Runtime::Frame, then on Renderer(): BeginFrame, Draw,
//                    EndFrame, and Screenshot for each --screenshot due.
// The app owns the backend; it outlives the runtime it is handed.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PlatformServices.h"
#include "platform/render/RenderBackend.h"
#include "platform/services/local/LocalServices.h"

namespace zorvane {

class Runtime;

class Backend {
 public:
  virtual ~Backend() = default;

  // services arrive holding the store and the desktop services of local;
  // the backend adds what it provides (the audio output at least), may
  // replace others, and may hook local's handlers (vibration, sending to
  // the background). It keeps ownership of what it adds; both it and
  // local outlive the runtime.
  virtual void ProvideServices(PlatformServices& services, LocalServices& local) = 0;
  virtual void Start(Runtime& runtime) { (void)runtime; }
  // Feeds this frame's window, key and pointer events to the runtime.
  // False when the player closed the window: the loop ends.
  virtual bool PumpEvents(Runtime& runtime) = 0;
  // Real seconds that the coming frame stands for.
  virtual float FrameSeconds() = 0;
  // Draws each frame once it has run; owned by the backend. Asked for only
  // while Failure is empty.
  virtual RenderBackend& Renderer() = 0;
  // Why the backend cannot go on (after Start, or when PumpEvents ended the
  // loop); empty while it can.
  virtual std::string Failure() const { return {}; }
  // What drew the frames, for the run report: "gl", "cpu" (the game's own
  // rasteriser), "software" (SDL's, where no other renderer could be
  // made) or "headless".
  virtual std::string_view RendererName() const { return "headless"; }
  // When the first picture was on screen, if the backend showed one before
  // the first frame was drawn.
  virtual std::optional<std::chrono::steady_clock::time_point> FirstPictureShown() const {
    return std::nullopt;
  }
};

}  // namespace zorvane
