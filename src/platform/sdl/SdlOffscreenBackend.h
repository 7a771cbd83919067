#pragma once
// A headless run that can still take screenshots: no window, no display,
// no audio, no events; frames of exactly 1/60 real second as fast as the
// machine allows, as in any headless run, and links only noted. Its
// renderer draws into an OffscreenTarget with SDL's software renderer, and
// only when a screenshot is taken, so the run is hardly slower than one
// that draws nothing.
#include <memory>
#include <string>

#include "platform/PlatformServices.h"
#include "platform/headless/NullAudioOutput.h"
#include "platform/headless/RecordingLinkOpener.h"

namespace zorvane {

class ArtRegistry;
class LocalServices;
class OffscreenTarget;
class RenderBackend;
class Runtime;
class SdlLibrary;
class SdlRenderer;

class SdlOffscreenBackend {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // A picture of width x height pixels drawn with art. Null, with the
  // reason, when SDL, the fonts or the art cannot be set up.
  static std::unique_ptr<SdlOffscreenBackend> Open(int width, int height, const ArtRegistry& art,
                                                   std::string& error);
  ~SdlOffscreenBackend();

  void ProvideServices(PlatformServices& services, LocalServices& local);
  void Start(Runtime& runtime) { PumpEvents(runtime); }
  // Tells the runtime the picture's size; never ends the loop.
  bool PumpEvents(Runtime& runtime);
  float FrameSeconds() const { return kFrameSeconds; }
  RenderBackend& Renderer();
  SdlRenderer& Sdl() { return *renderer_; }
  OffscreenTarget& Target() { return *target_; }

 private:
  SdlOffscreenBackend();

  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<SdlRenderer> renderer_;
  NullAudioOutput audio_;
  RecordingLinkOpener links_;
};

}  // namespace zorvane
