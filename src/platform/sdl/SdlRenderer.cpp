#include "platform/sdl/SdlRenderer.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <vector>

#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/sdl/AdvertOverlay.h"
#include "platform/sdl/AtlasImage.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/UiPainter.h"
#include "platform/sdl/WorldPainter.h"
#include "platform/services/local/LocalAdService.h"

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(value <= 0.0f ? 0 : value >= 1.0f ? 255 : value * 255.0f + 0.5f);
}

}  // namespace

SdlRenderer::SdlRenderer(RenderCanvas& canvas) : canvas_(canvas), batch_(canvas) {}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::Create(RenderCanvas& canvas, const ArtRegistry& art,
                                                 std::string& error) {
  const Clock::time_point start = Clock::now();
  std::unique_ptr<SdlRenderer> self = Create(canvas, AtlasImage::Render(art), error);
  if (self)
    self->stats_.startupMilliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return self;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(RenderCanvas& canvas, AtlasImage&& art, std::string& error) {
  const Clock::time_point start = Clock::now();
  std::shared_ptr<FontSet> fonts = FontSet::OpenGameFonts(error);
  if (!fonts) return nullptr;
  std::unique_ptr<SdlRenderer> self = Create(canvas, std::move(art), std::move(fonts), error);
  if (self)
    self->stats_.startupMilliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return self;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(RenderCanvas& canvas, AtlasImage&& art,
                                                 std::shared_ptr<FontSet> fonts, std::string& error) {
  const Clock::time_point start = Clock::now();
  std::unique_ptr<SdlRenderer> self(new SdlRenderer(canvas));
  self->fonts_ = std::move(fonts);
  self->atlas_ = SpriteAtlas::Create(canvas, art, error);
  if (!self->atlas_) return nullptr;
  self->text_ = std::make_unique<TextCache>(canvas, *self->fonts_);
  self->MakePainters();
  self->stats_.startupMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return self;
}

void SdlRenderer::AwaitArt(std::future<AtlasImage> art, int bareScene) {
  art_ = std::move(art);
  bareScene_ = bareScene;
}

void SdlRenderer::AdvanceArt(bool needed) {
  if (!loading_) {
    if (!needed && art_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
      loading_ = SpriteAtlas::Begin(canvas_, art_.get());
    } catch (const std::exception& failure) {
      artFailure_ = std::string("cannot paint the art: ") + failure.what();
      return;
    }
  }
  do {
    if (!loading_->UploadNextPage(artFailure_)) {
      loading_.reset();
      return;
    }
  } while (needed && !loading_->Complete());
  if (loading_->Complete()) UseAtlas(std::move(loading_));
}

void SdlRenderer::AdvanceSets(const SceneManager& scenes) {
  const int active = scenes.ActiveScene();
  sets_->Prepare(active);
  for (const std::shared_ptr<SceneLoad>& load : scenes.Loads()) sets_->Prepare(load->SceneIndex());
  // A scene just made active is drawn with all of its art (its curtain is
  // closed: the wait does not show).
  const bool fresh = scenes.Serial() != setsSerial_;
  setsSerial_ = scenes.Serial();
  const bool needed = sets_->Deliver(*atlas_, active, artFailure_) || fresh;
  const std::size_t added = atlas_->Added();
  do {
    if (!atlas_->UploadNextPage(artFailure_)) break;
  } while (needed && !atlas_->Complete());
  if (atlas_->Added() != added) MakePainters();
}

void SdlRenderer::UseAtlas(std::unique_ptr<SpriteAtlas> atlas) {
  // The painters hold the atlas: the old one goes after them.
  const std::unique_ptr<SpriteAtlas> old = std::move(atlas_);
  atlas_ = std::move(atlas);
  MakePainters();
}

void SdlRenderer::MakePainters() {
  // SDL's software renderer fills a triangle's whole box before it clips.
  const bool software = std::strcmp(canvas_.Name(), "software") == 0;
  world_ = std::make_unique<WorldPainter>(*atlas_, batch_, occlusionPlans_.value_or(!software));
  ui_ = std::make_unique<UiPainter>(canvas_, *atlas_, batch_, *text_);
  ui_->SetFillsDirectly(software);
  // A rasteriser on the CPU draws a text's halo once instead of nine times.
  const bool onCpu = software || std::strcmp(canvas_.Name(), "cpu") == 0;
  text_->SetKeepsPixels(onCpu);
  ui_->SetComposesHalos(onCpu);
}

PlayArea SdlRenderer::CurrentPlayArea() const {
  const SDL_Point size = canvas_.OutputSize();
  return Letterbox::Fit(size.x, size.y);
}

void SdlRenderer::SetOcclusionPlans(bool on) {
  occlusionPlans_ = on;
  world_->SetPlans(on);
}

void SdlRenderer::BeginFrame() { batch_.ResetStats(); }

void SdlRenderer::Draw(Runtime& runtime) {
  lastRuntime_ = &runtime;
  if (ArtPending()) AdvanceArt(runtime.Scenes().ActiveScene() != bareScene_);
  if (sets_ && !ArtPending()) AdvanceSets(runtime.Scenes());
  if (!onlyForScreenshots_) Render(runtime);
}

void SdlRenderer::EndFrame() {
  if (presents_ && !onlyForScreenshots_) canvas_.Present();
  text_->EndFrame();
}

void SdlRenderer::Clear(const PlayArea& area, Color background) {
  canvas_.SetViewport(nullptr);
  canvas_.SetClip(nullptr);
  const SDL_Point size = canvas_.OutputSize();
  // Without bars the clear paints the background itself: every pixel is
  // filled once, not twice.
  const bool bars = area.x != 0 || area.y != 0 || area.width != size.x || area.height != size.y;
  const float shade = bars ? kBarShade : 1.0f;
  canvas_.Clear({Byte(background.r * shade), Byte(background.g * shade), Byte(background.b * shade), 255});
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  canvas_.SetViewport(&viewport);
  const SDL_Rect clip{0, 0, area.width, area.height};
  canvas_.SetClip(&clip);
  if (!bars) return;
  canvas_.Fill({Byte(background.r), Byte(background.g), Byte(background.b), 255}, SDL_BLENDMODE_NONE);
}

void SdlRenderer::Render(Runtime& runtime) {
  const PlayArea area = CurrentPlayArea();
  // The stats tell of this picture alone, a screenshot's redraw too.
  batch_.ResetStats();
  drawList_.Collect(runtime);
  Clear(area, drawList_.Background());
  const float width = static_cast<float>(area.width);
  const float height = static_cast<float>(area.height);
  if (const Camera* camera = drawList_.MainCamera(); camera != nullptr && area.width > 0) {
    world_->Paint(drawList_, WorldPainter::ViewOf(*camera, width, height), runtime.GetTime().GameTime());
  }
  ui_->SetArea(width, height);
  ui_->Paint(drawList_);
  if (ads_ != nullptr && ads_->IsShowing()) AdvertOverlay::Paint(*ui_, *ads_, {width, height});
  batch_.Flush();
  stats_.geometryCalls = batch_.DrawCalls();
  stats_.pixelsFilled = batch_.PixelsFilled();
  stats_.worldItems = drawList_.World().size();
  stats_.uiItems = drawList_.Ui().size();
}

bool SdlRenderer::Screenshot(const std::string& path) {
  if (lastRuntime_ == nullptr) {
    lastError_ = "no frame has been drawn yet";
    return false;
  }
  Render(*lastRuntime_);
  canvas_.SetViewport(nullptr);
  canvas_.SetClip(nullptr);
  const SDL_Point size = canvas_.OutputSize();
  const int width = size.x, height = size.y;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (pixels.empty() || !canvas_.ReadPixels(pixels.data(), width * 4)) {
    lastError_ = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  return PngWriter::WriteOpaque(path, pixels.data(), width, height, width * 4, lastError_);
}

}  // namespace zorvane
