#pragma once
// No window, no audio, no events: every frame stands for exactly 1/60 real
// second and the loop runs as fast as the machine allows, so a run of S
// seconds is S x 60 frames on any machine. Frames are gathered for drawing
// but draw nothing (so no screenshot can be taken); the audio output plays
// nothing, and links are only noted: a run without a window opens no
// browser.
#include "app/Backend.h"
#include "platform/headless/HeadlessRenderBackend.h"
#include "platform/headless/NullAudioOutput.h"
#include "platform/headless/RecordingLinkOpener.h"

namespace zorvane {

class HeadlessBackend final : public Backend {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  HeadlessBackend();

  void ProvideServices(PlatformServices& services, LocalServices& local) override;
  bool PumpEvents(Runtime& runtime) override;
  float FrameSeconds() override { return kFrameSeconds; }
  RenderBackend& Renderer() override { return renderer_; }

 private:
  NullAudioOutput audio_;
  RecordingLinkOpener links_;
  HeadlessRenderBackend renderer_;
};

}  // namespace zorvane
