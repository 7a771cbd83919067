#include "platform/sdl/SdlWindowBackend.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include "platform/Runtime.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SoftwareGl.h"
#include "platform/sdl/X11PictureWindow.h"
#include "platform/services/local/LocalServices.h"

namespace zorvane {

SdlWindowBackend::SdlWindowBackend() : pump_(&pads_), pacer_(FramePacer::Real()) {}

SdlWindowBackend::~SdlWindowBackend() = default;

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(BackendContent content, WindowDrawing drawing,
                                                         std::string& error) {
  std::unique_ptr<SdlWindowBackend> self(new SdlWindowBackend());
  self->drawing_ = drawing;
  const bool bareStart = content.bareScene >= 0 && content.startScene == content.bareScene;
  self->registry_ = std::move(content.art);
  self->byScene_ = static_cast<bool>(content.artSets);
  // The art needs no SDL: it is painted while SDL and the window start, or,
  // when the first picture needs none, once that is shown (before, its
  // threads would slow the picture down).
  if (!bareStart) self->PaintArt();
  self->sounds_ = std::move(content.sounds);
  self->icon_ = std::move(content.icon);
  self->artSets_ = std::move(content.artSets);
  self->library_ = SdlLibrary::OpenText(error);
  if (!self->library_) return nullptr;
  // The fonts open and the icon is painted while SDL's video starts, which
  // is mostly waiting on the display server.
  self->openingFonts_ = std::async(std::launch::async, [draw = self->icon_] {
    OpenedFonts opened;
    opened.fonts = FontSet::OpenGameFonts(opened.error);
    opened.icon = SdlWindow::PaintIcon(draw);
    return opened;
  });
  if (bareStart) {
    self->bareScene_ = content.bareScene;
    if (X11PictureWindow::SdlWouldUseX11(std::getenv("DISPLAY"), std::getenv("SDL_VIDEODRIVER")))
      self->pictureWindow_ = X11PictureWindow::Connect();
  }
  // With X11 showing the first picture, SDL's video starts once it shows.
  if (!self->pictureWindow_ && !self->StartVideo(error)) return nullptr;
  if (bareStart) {
    RenderCanvas* first = nullptr;
    // The picture's memory is set up while the fonts still open.
    if (self->pictureWindow_) {
      self->firstTarget_ = OffscreenTarget::Create(SdlWindow::kWidth, SdlWindow::kHeight, error,
                                                   OffscreenTarget::Drawing::kCpu);
      if (!self->firstTarget_ || !self->TakeFonts(error)) return nullptr;
      first = &self->firstTarget_->GetCanvas();
    } else {
      if (!self->TakeFonts(error)) return nullptr;
      self->firstWindow_ = SdlWindow::OpenOnSurface(self->iconPixels_, error);
      if (!self->firstWindow_) return nullptr;
      first = &self->firstWindow_->GetCanvas();
    }
    self->firstRenderer_ =
        SdlRenderer::Create(*first, AtlasImage::Render(ArtRegistry()), self->fonts_, error);
    if (!self->firstRenderer_) return nullptr;
  } else if (!self->OpenWindow(error)) {
    return nullptr;
  }
  if (!bareStart) self->OpenGamepads();
  self->pump_.SetFullscreenToggle([window = self.get()] {
    if (window->window_) window->window_->ToggleFullscreen();
  });
  return self;
}

// The game's window: GL, hidden until shown, or drawn on the CPU where GL
// would itself run there; with the art still being painted when the launch
// is into the bare scene, else with all of it.
bool SdlWindowBackend::OpenWindow(std::string& error) {
  if (!TakeFonts(error)) return false;
  if (Cpu()) return OpenCpuWindow(error);
  window_ = SdlWindow::Open(iconPixels_, error);
  if (!window_) return false;
  if (drawing_ == WindowDrawing::kAuto && SoftwareGl::Is(window_->Renderer())) {
    window_.reset();
    return OpenCpuWindow(error);
  }
  return TakeWindow(error);
}

bool SdlWindowBackend::Cpu() const {
  return drawing_ == WindowDrawing::kCpu || (drawing_ == WindowDrawing::kAuto && SoftwareGl::Expected());
}

bool SdlWindowBackend::OpenCpuWindow(std::string& error) {
  drawing_ = WindowDrawing::kCpu;
  if (firstWindow_) {
    // Already on screen with the first picture: it draws the rest too.
    firstRenderer_.reset();
    window_ = std::move(firstWindow_);
    firstWindowId_ = 0;
    windowShown_ = true;
  } else {
    window_ = SdlWindow::OpenOnSurface(iconPixels_, error);
    if (!window_) return false;
  }
  return TakeWindow(error);
}

bool SdlWindowBackend::TakeWindow(std::string& error) {
  if (bareScene_ >= 0) {
    renderer_ = SdlRenderer::Create(window_->GetCanvas(), AtlasImage::Render(ArtRegistry()), fonts_, error);
    if (renderer_) renderer_->AwaitArt(std::move(art_), bareScene_);
  } else {
    renderer_ = SdlRenderer::Create(window_->GetCanvas(), art_.get(), fonts_, error);
  }
  if (!renderer_) return false;
  if (byScene_) renderer_->PaintSetsWhenNeeded(std::make_unique<ArtSetQueue>(registry_, artSets_));
  renderer_->SetPresents(true);
  renderer_->SetBeforePresent([this] { pacer_.WaitForBeat(); });
  renderer_->ShowAdvertsOf(ads_);
  return true;
}

// The first renderer and the window's share the fonts, the windows the icon.
bool SdlWindowBackend::TakeFonts(std::string& error) {
  if (openingFonts_.valid()) {
    OpenedFonts opened = openingFonts_.get();
    fonts_ = std::move(opened.fonts);
    fontFailure_ = std::move(opened.error);
    iconPixels_ = std::move(opened.icon);
  }
  if (!fonts_) error = fontFailure_;
  return fonts_ != nullptr;
}

void SdlWindowBackend::ProvideServices(PlatformServices& services, LocalServices& local) {
  // Opened once the first frame is shown (see PumpEvents): the window
  // appears a tenth of a second sooner.
  std::ostream& diagnostics = services.diagnostics != nullptr ? *services.diagnostics : std::cerr;
  audio_ = std::make_unique<SdlAudioOutput>(diagnostics, sounds_, SdlAudioOutput::Opening::kLater);
  services.audio = audio_.get();
  local.vibrator.SetHandler([this] { pads_.Rumble(); });
  local.app.SetBackgroundHandler([this] {
    if (window_) window_->Minimize();
  });
  local.ShowRemindersOnDesktop();
  pump_.SetAdverts(&local.ads);
  ads_ = &local.ads;
  if (renderer_) renderer_->ShowAdvertsOf(ads_);
}

bool SdlWindowBackend::StartVideo(std::string& error) {
  if (!video_) video_ = library_->StartSdl(SdlLibrary::Use::kWindow, error);
  return video_;
}

void SdlWindowBackend::Start(Runtime& runtime) {
  if (firstRenderer_) {
    ShowFirstPicture(runtime);
    if (!StartVideo(failure_)) return;
    PaintArt();
    OpenGamepads();
    if (!OpenWindow(failure_)) return;
  }
  const PlayArea area = renderer_->CurrentPlayArea();
  runtime.GetInput().SetScreenSize({static_cast<float>(area.width), static_cast<float>(area.height)});
  if (!firstRenderer_) window_->Show();
}

void SdlWindowBackend::OpenGamepads() {
  std::string error;
  if (!library_->StartGamepads(error)) {
    std::cerr << "zorvane: gamepads cannot be used (" << error << "); the keyboard and mouse still play\n";
    return;
  }
  pads_.OpenAll();
}

void SdlWindowBackend::PaintArt() {
  // The registry stays: the sets of the scenes to come are painted from it.
  art_ = std::async(std::launch::async, [this] {
    return byScene_ ? AtlasImage::RenderSet(registry_, 0) : AtlasImage::Render(registry_);
  });
}

void SdlWindowBackend::ShowFirstPicture(Runtime& runtime) {
  if (pictureWindow_) {
    firstRenderer_->BeginFrame();
    firstRenderer_->Draw(runtime);
    firstRenderer_->EndFrame();
    const SDL_Surface& drawn = firstTarget_->Surface();
    const X11PictureWindow::Picture picture{static_cast<const std::uint32_t*>(drawn.pixels), drawn.w, drawn.h,
                                            drawn.pitch};
    const X11PictureWindow::Look look{SdlWindow::kTitle, iconPixels_, SdlWindow::kIconSize,
                                      SdlWindow::kMinWidth, SdlWindow::kMinHeight};
    if (pictureWindow_->Show(picture, look))
      firstPicture_ = std::chrono::steady_clock::now();
    else
      pictureWindow_.reset();  // the first picture is the GL window's
    return;
  }
  firstWindowId_ = SDL_GetWindowID(firstWindow_->Window());
  firstWindow_->Show();
  firstRenderer_->BeginFrame();
  firstRenderer_->Draw(runtime);
  firstRenderer_->EndFrame();
  if (firstWindow_->ShowSurface()) firstPicture_ = std::chrono::steady_clock::now();
}

// The GL window is shown where the first one is, which stays beneath it
// until the GL window's first frame is presented.
void SdlWindowBackend::SwapWindows() {
  if (!windowShown_) {
    window_->Show();
    windowShown_ = true;
    return;
  }
  firstRenderer_.reset();
  firstWindow_.reset();
  firstTarget_.reset();
  pictureWindow_.reset();
}

PointerMapping SdlWindowBackend::Mapping() const {
  return {window_->WindowSize(), window_->OutputSize(), renderer_->CurrentPlayArea()};
}

bool SdlWindowBackend::PumpEvents(Runtime& runtime) {
  if (!renderer_) return false;
  if (!renderer_->ArtFailure().empty()) failure_ = renderer_->ArtFailure();
  if (!failure_.empty()) return false;
  if (firstRenderer_) SwapWindows();
  // The second pump follows the first presented frame.
  if (pumps_ < 2 && ++pumps_ == 2 && audio_) audio_->OpenDevice();
  const int target = runtime.GetTime().TargetFrameRate();
  const int refresh = window_->RefreshRate();
  const bool displayPaces =
      window_->HasVsync() && (refresh == 0 || std::abs(refresh - target) <= kVsyncMatch);
  // A minimised window shows nothing: it is not drawn, and with no present
  // to wait on vsync the pacer waits.
  const bool unseen = window_->Minimized();
  renderer_->SetDrawOnlyForScreenshots(unseen);
  frameSeconds_ = static_cast<float>(pacer_.NextFrame(target, paced_ && (!displayPaces || unseen)));

  const PointerMapping mapping = Mapping();
  runtime.GetInput().SetScreenSize(
      {static_cast<float>(mapping.area.width), static_cast<float>(mapping.area.height)});
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event) != 0) {
    // The first window's comings and goings are not the game's; its close
    // button still quits.
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == firstWindowId_ &&
        event.window.event != SDL_WINDOWEVENT_CLOSE)
      continue;
    open = pump_.Handle(event, runtime, mapping) && open;
  }
  // The X11 first window's close button quits too.
  if (pictureWindow_ && pictureWindow_->CloseAsked()) open = false;
  return open;
}

RenderBackend& SdlWindowBackend::Renderer() { return *renderer_; }

const char* SdlWindowBackend::RendererName() const {
  if (window_ == nullptr) return drawing_ == WindowDrawing::kCpu ? "cpu" : "gl";
  const char* name = window_->RendererName();
  // SDL names its GL renderers after the API ("opengl", "opengles2").
  return std::strcmp(name, "cpu") == 0 || std::strcmp(name, "software") == 0 ? name : "gl";
}

}  // namespace zorvane
