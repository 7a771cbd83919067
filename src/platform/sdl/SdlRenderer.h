#pragma once
// The RenderBackend on a RenderCanvas, for the window and for offscreen
// pictures alike. Start-up renders the art into the atlas and opens the
// fonts; each frame clears the output, fills the bars around the 16:9 play
// area, and draws the DrawList into the play area: the world through the
// main camera over its background colour, then the canvases, then the
// stand-in advert if one is showing.
//
// The art may also come later, from worker threads still painting it: the
// renderer then draws with the art it was made with (the white block and the
// fonts are enough for a scene of plain panels and text) and takes the new
// art when it is ready, uploading a page a frame; a scene other than the one
// drawn without art waits for the rest of it before it is drawn.
//
// Screenshots draw the last frame's runtime once more and read it back
// before anything is shown, so they work whether or not frames are
// presented (a presented back buffer may be gone).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/sdl/ArtSetQueue.h"
#include "platform/sdl/AtlasImage.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/RenderCanvas.h"

namespace zorvane {

class ArtRegistry;
class FontSet;
class SceneManager;
class LocalAdService;
class SpriteAtlas;
class TextCache;
class UiPainter;
class WorldPainter;

struct RenderStats {
  int geometryCalls = 0;  // batches sent in the last drawn frame
  // Pixels the last drawn frame's batches covered, overlaps counted each
  // time (the clear not included): the fill a software renderer pays for.
  double pixelsFilled = 0.0;
  std::size_t worldItems = 0;
  std::size_t uiItems = 0;
  double startupMilliseconds = 0.0;  // atlas upload and fonts (and art, if rendered here)
};

class SdlRenderer final : public RenderBackend {
 public:
  // Bars beside the play area: the camera's background, this much darker.
  static constexpr float kBarShade = 0.45f;

  // canvas is not owned and must outlive this. Null, with the reason in
  // error, when the fonts or the atlas cannot be made. The first form
  // renders the art itself; the second uploads art rendered beforehand (the
  // window renders it while the window opens), and lets its pixels go.
  static std::unique_ptr<SdlRenderer> Create(RenderCanvas& canvas, const ArtRegistry& art,
                                             std::string& error);
  static std::unique_ptr<SdlRenderer> Create(RenderCanvas& canvas, AtlasImage&& art, std::string& error);
  // With fonts opened beforehand (the window opens them while SDL starts),
  // which may be shared with another renderer on the same thread.
  static std::unique_ptr<SdlRenderer> Create(RenderCanvas& canvas, AtlasImage&& art,
                                             std::shared_ptr<FontSet> fonts, std::string& error);
  ~SdlRenderer() override;

  // Takes art still being painted; only scene bareScene is drawn before it
  // is all uploaded. A failure to paint or upload it shows in ArtFailure
  // and the renderer goes on with the art it has.
  void AwaitArt(std::future<AtlasImage> art, int bareScene);
  // Paints the other art sets when a scene that shows them comes (a page a
  // frame while it loads; all at once if it is on screen).
  void PaintSetsWhenNeeded(std::unique_ptr<ArtSetQueue> sets) { sets_ = std::move(sets); }
  bool ArtPending() const { return art_.valid() || loading_ != nullptr; }
  const std::string& ArtFailure() const { return artFailure_; }

  void BeginFrame() override;
  void Draw(Runtime& runtime) override;
  void EndFrame() override;
  bool Screenshot(const std::string& path) override;

  // Offscreen runs draw only when a screenshot is taken: nobody sees the
  // other frames.
  void SetDrawOnlyForScreenshots(bool onlyForScreenshots) { onlyForScreenshots_ = onlyForScreenshots; }
  // Whether the world leaves out what is hidden or clear (WorldPainter);
  // on by default but for SDL's software renderer.
  void SetOcclusionPlans(bool on);
  // Whether what an opaque card hides (UiPainter::OpaqueCore) is left
  // undrawn; on by default but for SDL's software renderer (which rounds
  // its quads as they are clipped). The picture is the same either way.
  void SetCovers(bool on) { covers_ = on; }
  void SetPresents(bool presents) { presents_ = presents; }
  // Called just before each picture is shown: the pacer holds it to its beat.
  void SetBeforePresent(std::function<void()> hold) { beforePresent_ = std::move(hold); }
  void ShowAdvertsOf(const LocalAdService* ads) { ads_ = ads; }

  // The play area of the canvas's output as it is now.
  PlayArea CurrentPlayArea() const;
  const RenderStats& Stats() const { return stats_; }
  // Why the last Screenshot failed.
  const std::string& LastError() const { return lastError_; }

 private:
  explicit SdlRenderer(RenderCanvas& canvas);
  void Render(Runtime& runtime);
  void AdvanceArt(bool needed);
  void UseAtlas(std::unique_ptr<SpriteAtlas> atlas);
  void AdvanceSets(const SceneManager& scenes);
  void MakePainters();
  void Clear(const PlayArea& area, Color background);
  // The UI item whose opaque core hides the most of the play area (whole),
  // if it hides a kCoverShare-th of it at least, with that core; else the
  // count of items and no core.
  std::size_t Cover(const SDL_Rect& whole, SDL_Rect& core) const;

  // A cover smaller than this share of the play area is not worth drawing
  // what lies below it in four clipped passes.
  static constexpr long kCoverShare = 6;

  RenderCanvas& canvas_;
  GeometryBatch batch_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::shared_ptr<FontSet> fonts_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<WorldPainter> world_;
  // Set by SetOcclusionPlans; else the renderer's kind decides. Kept here
  // since the painters are made again as art arrives.
  std::optional<bool> occlusionPlans_;
  std::unique_ptr<UiPainter> ui_;
  DrawList drawList_;
  Runtime* lastRuntime_ = nullptr;
  const LocalAdService* ads_ = nullptr;
  bool onlyForScreenshots_ = false;
  bool presents_ = false;
  std::optional<bool> covers_;  // as occlusionPlans_
  std::function<void()> beforePresent_;
  RenderStats stats_;
  std::string lastError_;
  std::future<AtlasImage> art_;           // still being painted
  std::unique_ptr<SpriteAtlas> loading_;  // painted, its pages being uploaded
  int bareScene_ = -1;
  std::unique_ptr<ArtSetQueue> sets_;
  std::uint64_t setsSerial_ = 0;  // the scene the sets were last brought for
  std::string artFailure_;
};

}  // namespace zorvane
