/*
 * Draws a runtime's frame through a canvas, and lets art arrive while frames go on. Draw first
 * moves pending art forward, then the art sets, and then calls Render, which collects the draw
 * list and paints world, UI and advert through one shared batch. Whenever the atlas is replaced or
 * grows, the painters are made again, because they hold on to it. Screenshot calls Render again on
 * the runtime that Draw last saw.
 */
#include "platform/sdl/SdlRenderer.h"

#include <array>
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

// Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(value <= 0.0f ? 0 : value >= 1.0f ? 255 : value * 255.0f + 0.5f);
}

// The parts of whole outside core (which lies in it): above, below, left
// and right.
std::array<SDL_Rect, 4> BandsAround(const SDL_Rect& whole, const SDL_Rect& core) {
  // The upper and lower bands take the full width and the side bands only the core's height, so no
  // pixel is in two bands. For a 1280 x 720 whole and a 600 x 400 core at (100, 50) they are 1280
  // x 50, 1280 x 270, 100 x 400 and 580 x 400.
  const int bottom = core.y + core.h, right = core.x + core.w;
  return {SDL_Rect{whole.x, whole.y, whole.w, core.y - whole.y},
          SDL_Rect{whole.x, bottom, whole.w, whole.y + whole.h - bottom},
          SDL_Rect{whole.x, core.y, core.x - whole.x, core.h},
          SDL_Rect{right, core.y, whole.x + whole.w - right, core.h}};
}

}  // namespace

SdlRenderer::SdlRenderer(RenderCanvas& canvas) : canvas_(canvas), batch_(canvas) {}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::Create(RenderCanvas& canvas, const ArtRegistry& art,
                                                 std::string& error) {
  // Each form of Create times itself and overwrites the figure set by the form it calls, so the
  // outermost one counts: here it includes painting the art, in the next one opening the fonts.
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

// Takes one step towards the awaited art: picks up the painted image if it is ready, then uploads
// a page. With needed set it blocks until the image is painted and uploads every page in this one
// call. After a failure neither art_ nor loading_ is left, so ArtPending turns false and the old
// atlas stays in use.
void SdlRenderer::AdvanceArt(bool needed) {
  if (!loading_) {
    if (!needed && art_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
      // get() empties art_ even when it rethrows the painter's exception; from here on loading_
      // alone keeps ArtPending true.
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
  // The active scene's set is asked for before those of scenes still loading.
  sets_->Prepare(active);
  for (const std::shared_ptr<SceneLoad>& load : scenes.Loads()) sets_->Prepare(load->SceneIndex());
  // A scene just made active is drawn with all of its art (its curtain is
  // closed: the wait does not show).
  const bool fresh = scenes.Serial() != setsSerial_;
  setsSerial_ = scenes.Serial();
  // Deliver stands first so that it runs even when fresh is true; the other way round, || would
  // skip it.
  const bool needed = sets_->Deliver(*atlas_, active, artFailure_) || fresh;
  const std::size_t added = atlas_->Added();
  do {
    if (!atlas_->UploadNextPage(artFailure_)) break;
  } while (needed && !atlas_->Complete());
  // Painters made for the smaller atlas are replaced only if the uploads above added something.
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
  // A choice made with SetOcclusionPlans wins and survives each remake; without one, plans are off
  // for the canvas named "software" and on for others.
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
  // Kept as a bare pointer for Screenshot, so the runtime must still be alive when one is taken.
  lastRuntime_ = &runtime;
  if (ArtPending()) AdvanceArt(runtime.Scenes().ActiveScene() != bareScene_);
  // Asked again because AdvanceArt may just have finished; the sets then go into the new atlas in
  // the same frame.
  if (sets_ && !ArtPending()) AdvanceSets(runtime.Scenes());
  if (!onlyForScreenshots_) Render(runtime);
}

// The text cache is told of the frame's end even when nothing is presented.
void SdlRenderer::EndFrame() {
  if (presents_ && !onlyForScreenshots_) {
    if (beforePresent_) beforePresent_();
    canvas_.Present();
  }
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
  // A background channel of 0.8 becomes 0.8 * 0.45 = 0.36, or 92, in the bars, and 204 in the play
  // area.
  canvas_.Clear({Byte(background.r * shade), Byte(background.g * shade), Byte(background.b * shade), 255});
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  canvas_.SetViewport(&viewport);
  // The clip is relative to the viewport just set, hence its origin at 0, 0.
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
  ui_->SetArea(width, height);
  // An empty play area has no world view; the UI is still passed through.
  const Camera* camera = area.width > 0 ? drawList_.MainCamera() : nullptr;
  const auto paintBelow = [&](std::size_t cover) {
    if (camera != nullptr)
      world_->Paint(drawList_, WorldPainter::ViewOf(*camera, width, height), runtime.GetTime().GameTime());
    ui_->Paint(drawList_, 0, cover);
  };
  const SDL_Rect whole{0, 0, area.width, area.height};
  SDL_Rect core{};
  const bool software = std::strcmp(canvas_.Name(), "software") == 0;
  // Without covers the index is the item count and core stays empty, so paintBelow draws the whole
  // UI and the later Paint from cover to the end has nothing left.
  const std::size_t cover = covers_.value_or(!software) ? Cover(whole, core) : drawList_.Ui().size();
  if (core.w > 0) {
    // What the cover hides is not drawn: all before it goes in the bands
    // around its core, one clip each.
    for (const SDL_Rect& band : BandsAround(whole, core)) {
      if (band.w <= 0 || band.h <= 0) continue;
      canvas_.SetClip(&band);
      paintBelow(cover);
      // The batch must go out under this band's clip; quads still waiting would be drawn with the
      // next one.
      batch_.Flush();
    }
    canvas_.SetClip(&whole);
  } else {
    paintBelow(cover);
  }
  ui_->Paint(drawList_, cover, drawList_.Ui().size());
  if (ads_ != nullptr && ads_->IsShowing()) AdvertOverlay::Paint(*ui_, *ads_, {width, height});
  // Sent before the stats are read, so that they include the last quads.
  batch_.Flush();
  stats_.geometryCalls = batch_.DrawCalls();
  stats_.pixelsFilled = batch_.PixelsFilled();
  stats_.worldItems = drawList_.World().size();
  stats_.uiItems = drawList_.Ui().size();
}

std::size_t SdlRenderer::Cover(const SDL_Rect& whole, SDL_Rect& core) const {
  const std::vector<UiDrawItem>& items = drawList_.Ui();
  std::size_t cover = items.size();
  // The least size that counts, raised as larger cores are found. A 1280 x 720 area starts at
  // 921600 / 6 = 153600 pixels, which a 480 x 320 core just meets.
  long best = static_cast<long>(whole.w) * whole.h / kCoverShare;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SDL_Rect c = ui_->OpaqueCore(items[i]);
    const long size = static_cast<long>(c.w) * c.h;
    // Equal sizes pass, so of two equal cores the later item wins, and more lies beneath it to
    // leave out.
    if (size < best) continue;
    best = size, cover = i, core = c;
  }
  return cover;
}

bool SdlRenderer::Screenshot(const std::string& path) {
  if (lastRuntime_ == nullptr) {
    lastError_ = "no frame has been drawn yet";
    return false;
  }
  Render(*lastRuntime_);
  // Render leaves the viewport on the play area; without this reset the bars would not be part of
  // the picture.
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
