#include "art/ThemeArt.h"

#include <cmath>
#include <string_view>

#include "art/ArtPaint.h"
#include "art/HazardArt.h"
#include "art/ThemePaint.h"
#include "art/TrackArt.h"
#include "platform/sdl/ArtRegistry.h"
#include "scenes/TrackLayout.h"
#include "scenes/TrackThemes.h"

namespace zorvane {
namespace {

using LookPainter = void (*)(cairo_t*, const ThemeLook&, double, double);

// A glassy bar in the theme's colour: bright rims, a paler middle and a
// light core line.
void GateBeam(cairo_t* cr, const ThemeLook& look, double w, double h) {
  const ArtColor rim = ThemePaint::Of(look.gateGlass, 1.0, 0.95);
  const ArtColor mid = ThemePaint::Of(look.gateGlass).Shade(1.5);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(glass, 0.0, rim.r, rim.g, rim.b, rim.a);
  cairo_pattern_add_color_stop_rgba(glass, 0.22, mid.r, mid.g, mid.b, 0.55);
  cairo_pattern_add_color_stop_rgba(glass, 0.5, 1.0, 1.0, 1.0, 0.35);
  cairo_pattern_add_color_stop_rgba(glass, 0.78, mid.r, mid.g, mid.b, 0.55);
  cairo_pattern_add_color_stop_rgba(glass, 1.0, rim.r, rim.g, rim.b, rim.a);
  ShapePath::RoundedRect(cr, 1, 1, w - 2, h - 2, (w - 2) / 2.0);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  cairo_rectangle(cr, w * 0.46, w * 0.5, w * 0.08, h - w);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
  for (double y = w; y < h - w; y += w * 1.5) cairo_rectangle(cr, w * 0.18, y, w * 0.64, w * 0.12);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

// A wall of the theme's blocks with spikes on the face the figure meets.
void HazardWall(cairo_t* cr, const ThemeLook& look, double w, double h) {
  HazardArt::DrawSpikedWall(cr, w, h, ThemePaint::Of(look.wallFace, 1.05), ThemePaint::Of(look.wallFace, 0.8),
                            ThemePaint::Of(look.wallMortar), ThemePaint::Of(look.spikeTint));
}

// The level panel's picture: the place with a gate and a framed edge.
void LevelPicture(cairo_t* cr, const ThemeLook& look, double w, double h) {
  ThemePaint::Place(cr, look, w, h);
  cairo_save(cr);
  cairo_translate(cr, w * 0.62, h * 0.3);
  GateBeam(cr, look, w * 0.035, h * 0.56);
  cairo_restore(cr);
  TrackArt::DrawBadge(cr, ShapePath::kStar, w * 0.62 + w * 0.0175, h * 0.72, h * 0.2);
}

void AddPart(ArtRegistry& registry, const TrackTheme& theme, std::string_view part, int width, int height,
             ArtPage page, LookPainter paint, int set = 0) {
  const ThemeLook* look = &theme.look;
  registry.Add({TrackThemes::SpriteId(part, theme),
                {},
                width,
                height,
                0,
                page,
                [look, paint](cairo_t* cr, const ArtBox& box) { paint(cr, *look, box.width, box.height); },
                set});
}

// A picture's pixel size on the play area ThemeArt::kSceneryScreenHeight
// high.
struct Shown {
  double width;
  double height;
};

// The track's scenery, `size` world units under the track camera.
Shown OnTrack(Vec2 size) {
  constexpr double kPixelsPerUnit = ThemeArt::kSceneryScreenHeight / (2.0 * TrackGeometry::kCameraHalfHeight);
  return {size.x * kPixelsPerUnit, size.y * kPixelsPerUnit};
}

// A menu picture of a logical width x height: the menu shows the
// 540-tall backdrop over the whole play area.
Shown OnMenu(double width, double height) {
  constexpr double kScale = ThemeArt::kSceneryScreenHeight / 540.0;
  return {width * kScale, height * kScale};
}

// A large picture, painted with the same strokes as a logical box of
// width x height, but at the size it is shown: one texel a screen pixel,
// so the renderer has nothing to filter.
void AddScenery(ArtRegistry& registry, const TrackTheme& theme, std::string_view part, double width,
                double height, Shown shown, LookPainter paint, int set) {
  const ThemeLook* look = &theme.look;
  registry.Add({TrackThemes::SpriteId(part, theme),
                {},
                static_cast<int>(std::lround(shown.width)),
                static_cast<int>(std::lround(shown.height)),
                0,
                ArtPage::kPictures,
                [look, paint, width, height](cairo_t* cr, const ArtBox& box) {
                  cairo_scale(cr, box.width / width, box.height / height);
                  paint(cr, *look, width, height);
                },
                set});
}

}  // namespace

void ThemeArt::Register(ArtRegistry& registry) {
  int level = 0;
  for (const TrackTheme& theme : TrackThemes::All()) {
    const int track = TrackSet(level++);
    AddScenery(registry, theme, "sky", 640, 288, OnTrack(TrackGeometry::kSkySize), ThemePaint::Sky, track);
    AddScenery(registry, theme, "scenery_far", 720, 300, OnTrack(TrackGeometry::kFarCellSize),
               ThemePaint::Far, track);
    AddScenery(registry, theme, "scenery_near", 480, 150, OnTrack(TrackGeometry::kNearCellSize),
               ThemePaint::Near, track);
    AddScenery(registry, theme, "ground", 640, 128, OnTrack(TrackGeometry::kGroundSize), ThemePaint::Ground,
               track);
    AddPart(registry, theme, "gate_frame", TrackArt::kBeamWidth, TrackArt::kBeamHeight, ArtPage::kSprites,
            GateBeam);
    AddPart(registry, theme, "hazard_wall", 128, 236, ArtPage::kSprites, HazardWall);
    AddPart(registry, theme, "ground_block", 480, 64, ArtPage::kSprites, ThemePaint::GroundBlock);
    AddPart(registry, theme, "level", 320, 180, ArtPage::kPictures, LevelPicture, kMenuSet);
    // The menu's backdrop fills its view top to bottom; the clouds are of
    // the same scale.
    AddScenery(registry, theme, "backdrop", 960, 540, OnMenu(960, 540), ThemePaint::Place, kMenuSet);
    AddScenery(registry, theme, "clouds", 960, 200, OnMenu(960, 200), ThemePaint::Clouds, kMenuSet);
  }
}

}  // namespace zorvane
