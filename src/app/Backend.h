#pragma once
// What drives the frame loop from outside: the window (events, drawing,
// audio device) or nothing at all (headless). The app loop calls, in order:
//   ProvideServices  once, before the runtime exists;
//   Start            once, after the first scene is loaded;
//   per frame:       PumpEvents, FrameSeconds, (LocalServices::Tick),
//                    Runtime::Frame, then on Renderer(): BeginFrame, Draw,
//                    EndFrame, and Screenshot for each --screenshot due.
// The app owns the backend; it outlives the runtime it is handed.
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
  // Draws each frame once it has run; owned by the backend.
  virtual RenderBackend& Renderer() = 0;
};

}  // namespace zorvane
