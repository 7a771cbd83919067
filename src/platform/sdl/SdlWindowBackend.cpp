#include "platform/sdl/SdlWindowBackend.h"

#include <cstdlib>
#include <future>
#include <iostream>
#include <utility>

#include "platform/Runtime.h"
#include "platform/sdl/AtlasImage.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/local/LocalServices.h"

namespace zorvane {

SdlWindowBackend::SdlWindowBackend() : pump_(&pads_), pacer_(FramePacer::Real()) {}

SdlWindowBackend::~SdlWindowBackend() = default;

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(BackendContent content, std::string& error) {
  // The art needs no SDL: it is drawn while SDL and the window start.
  std::future<AtlasImage> art = std::async(
      std::launch::async, [registry = std::move(content.art)] { return AtlasImage::Render(registry); });
  std::unique_ptr<SdlWindowBackend> self(new SdlWindowBackend());
  self->sounds_ = std::move(content.sounds);
  self->library_ = SdlLibrary::Open(SdlLibrary::Use::kWindow, error);
  if (!self->library_) return nullptr;
  self->window_ = SdlWindow::Open(content.icon, error);
  if (!self->window_) return nullptr;
  self->renderer_ = SdlRenderer::Create(self->window_->Renderer(), art.get(), error);
  if (!self->renderer_) return nullptr;
  self->renderer_->SetPresents(true);
  self->pads_.OpenAll();
  SdlWindow* window = self->window_.get();
  self->pump_.SetFullscreenToggle([window] { window->ToggleFullscreen(); });
  return self;
}

void SdlWindowBackend::ProvideServices(PlatformServices& services, LocalServices& local) {
  // Opened once the first frame is shown (see PumpEvents): the window
  // appears a tenth of a second sooner.
  std::ostream& diagnostics = services.diagnostics != nullptr ? *services.diagnostics : std::cerr;
  audio_ = std::make_unique<SdlAudioOutput>(diagnostics, sounds_, SdlAudioOutput::Opening::kLater);
  services.audio = audio_.get();
  local.vibrator.SetHandler([this] { pads_.Rumble(); });
  SdlWindow* window = window_.get();
  local.app.SetBackgroundHandler([window] { window->Minimize(); });
  local.ShowRemindersOnDesktop();
  pump_.SetAdverts(&local.ads);
  renderer_->ShowAdvertsOf(&local.ads);
}

void SdlWindowBackend::Start(Runtime& runtime) {
  const PlayArea area = renderer_->CurrentPlayArea();
  runtime.GetInput().SetScreenSize({static_cast<float>(area.width), static_cast<float>(area.height)});
  window_->Show();
}

PointerMapping SdlWindowBackend::Mapping() const {
  return {window_->WindowSize(), window_->OutputSize(), renderer_->CurrentPlayArea()};
}

bool SdlWindowBackend::PumpEvents(Runtime& runtime) {
  // The second pump follows the first presented frame.
  if (pumps_ < 2 && ++pumps_ == 2 && audio_) audio_->OpenDevice();
  const int target = runtime.GetTime().TargetFrameRate();
  const int refresh = window_->RefreshRate();
  const bool displayPaces =
      window_->HasVsync() && (refresh == 0 || std::abs(refresh - target) <= kVsyncMatch);
  frameSeconds_ = static_cast<float>(pacer_.NextFrame(target, paced_ && !displayPaces));

  const PointerMapping mapping = Mapping();
  runtime.GetInput().SetScreenSize(
      {static_cast<float>(mapping.area.width), static_cast<float>(mapping.area.height)});
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event) != 0) open = pump_.Handle(event, runtime, mapping) && open;
  return open;
}

RenderBackend& SdlWindowBackend::Renderer() { return *renderer_; }

}  // namespace zorvane
