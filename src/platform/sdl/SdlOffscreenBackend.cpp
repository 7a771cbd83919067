/*
 * Builds a renderer over an offscreen target and hands the runtime silent audio and a link
 * recorder. Open makes the library, the target and the renderer in that order, each needing the
 * one before, and the members are destroyed in the reverse order. A failure at any step returns
 * null and drops what was made so far.
 */
#include "platform/sdl/SdlOffscreenBackend.h"

#include "platform/Runtime.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/services/local/LocalServices.h"

namespace zorvane {

SdlOffscreenBackend::SdlOffscreenBackend() { audio_.SetRecording(false); }

SdlOffscreenBackend::~SdlOffscreenBackend() = default;

std::unique_ptr<SdlOffscreenBackend> SdlOffscreenBackend::Open(int width, int height, const ArtRegistry& art,
                                                               std::string& error) {
  std::unique_ptr<SdlOffscreenBackend> self(new SdlOffscreenBackend());
  self->library_ = SdlLibrary::Open(SdlLibrary::Use::kOffscreen, error);
  if (!self->library_) return nullptr;
  self->target_ = OffscreenTarget::Create(width, height, error, OffscreenTarget::Drawing::kCpu);
  if (!self->target_) return nullptr;
  self->renderer_ = SdlRenderer::Create(self->target_->GetCanvas(), art, error);
  if (!self->renderer_) return nullptr;
  self->renderer_->SetDrawOnlyForScreenshots(true);
  return self;
}

// The services get pointers into this object, and the renderer keeps one to local.ads, so neither
// may be used after its owner is gone.
void SdlOffscreenBackend::ProvideServices(PlatformServices& services, LocalServices& local) {
  services.audio = &audio_;
  services.links = &links_;
  renderer_->ShowAdvertsOf(&local.ads);
}

bool SdlOffscreenBackend::PumpEvents(Runtime& runtime) {
  const PlayArea area = renderer_->CurrentPlayArea();
  runtime.GetInput().SetScreenSize({static_cast<float>(area.width), static_cast<float>(area.height)});
  return true;
}

RenderBackend& SdlOffscreenBackend::Renderer() { return *renderer_; }

}  // namespace zorvane
