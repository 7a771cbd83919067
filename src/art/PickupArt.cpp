/*
 * Draws the collectibles, the power-up bubbles and the white effect sprites, and registers each
 * drawing function under its sprite name and size. Sizes are derived from the box width alone, so
 * the boxes have to be square. The power-up drawers lay down a common bubble first and then paint
 * their own motif over it, and the coin is shared between its own sprite and the doubler. Later
 * layers cover earlier ones, so the order of calls within a drawer matters.
 */
#include "art/PickupArt.h"

#include <cmath>
#include <initializer_list>

#include "art/ArtPaint.h"
#include "art/ShapePath.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ArtColor kWhite = Hex(0xFFFFFF);
constexpr ArtColor kGoldRim = Hex(0xE0A100);
constexpr ArtColor kGoldInk = Hex(0x9A6200);

// The single value c serves as both x and y of the centre. Layers go from back to front: rim disc,
// shaded face at 0.8 of the radius, star, dark outline, and the gloss on top.
void Coin(cairo_t* cr, double c, double r) {
  ArtPaint::Disc(cr, c, c, r, kGoldRim);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r * 0.8, 0, 2 * kPi);
  ArtPaint::Ball(cr, c, c, r * 0.8, Hex(0xFFEE8A), Hex(0xF5B400));
  cairo_fill(cr);
  ShapePath::Star(cr, 5, c, c + r * 0.05, r * 0.44, r * 0.2);
  Hex(0xFFF6C4).Use(cr);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, r * 0.06, Hex(0xD39000));
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  ArtPaint::Stroke(cr, r * 0.07, kGoldInk);
  ArtPaint::Gloss(cr, c - r * 0.35, c - r * 0.4, r * 0.28, 0.45);
}

// In a 96-pixel box the centre is 48 and the radius 42.24. The outline adds half its width, about
// 1.5, so the coin ends near 43.7 and stays inside the box.
void DrawCoin(cairo_t* cr, const ArtBox& box) { Coin(cr, box.width / 2.0, box.width * 0.44); }

void DrawGem(cairo_t* cr, const ArtBox& box) {
  const double s = box.width / 96.0;
  // From here on the coordinates are on a 96-unit grid, whatever the size of the box.
  cairo_scale(cr, s, s);
  const double top = 18, girdle = 38, tip = 86;
  cairo_new_path(cr);
  cairo_move_to(cr, 30, top);
  cairo_line_to(cr, 66, top);
  cairo_line_to(cr, 86, girdle);
  cairo_line_to(cr, 10, girdle);
  cairo_close_path(cr);
  ArtPaint::VerticalGradient(cr, top, girdle, Hex(0xB8FBFF), Hex(0x5EE2FA));
  cairo_fill(cr);
  // The lower part starts on the same edge, x 10 to 86 at the girdle, that closed the upper part,
  // so the two gradients meet without a gap.
  cairo_move_to(cr, 10, girdle);
  cairo_line_to(cr, 86, girdle);
  cairo_line_to(cr, 48, tip);
  cairo_close_path(cr);
  ArtPaint::VerticalGradient(cr, girdle, tip, Hex(0x35C8F2), Hex(0x1476C8));
  cairo_fill(cr);
  // Facet lines go over both fills and under the outline, whose wider stroke then covers the line
  // ends that touch the silhouette.
  cairo_move_to(cr, 30, top);
  cairo_line_to(cr, 38, girdle);
  cairo_line_to(cr, 48, tip);
  cairo_line_to(cr, 58, girdle);
  cairo_line_to(cr, 66, top);
  cairo_move_to(cr, 38, girdle);
  cairo_line_to(cr, 48, top);
  cairo_line_to(cr, 58, girdle);
  ArtPaint::Stroke(cr, 2.0, Hex(0xFFFFFF, 0.65));
  cairo_move_to(cr, 30, top);
  cairo_line_to(cr, 66, top);
  cairo_line_to(cr, 86, girdle);
  cairo_line_to(cr, 48, tip);
  cairo_line_to(cr, 10, girdle);
  cairo_close_path(cr);
  ArtPaint::Stroke(cr, 4.0, Hex(0x0B5F8A));
}

// A glassy bubble with a coloured rim and a pale middle the icon sits on.
void Bubble(cairo_t* cr, double c, const ArtColor& rim) {
  ArtPaint::Disc(cr, c, c, c * 0.94, Hex(0xFFFFFF, 0.35));
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.78, 0, 2 * kPi);
  ArtPaint::Ball(cr, c, c, c * 0.78, Hex(0xFFFFFF), rim.Shade(1.75));
  cairo_fill(cr);
  cairo_new_path(cr);
  // With c at 64 the rim is 8.32 wide around radius 55.04, so it covers about 50.9 to 59.2. The
  // shaded middle ends at 49.9 and the faint disc behind reaches 60.2.
  cairo_arc(cr, c, c, c * 0.86, 0, 2 * kPi);
  ArtPaint::Stroke(cr, c * 0.13, rim);
}

void DrawMagnet(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  const ArtColor red = Hex(0xE53935);
  Bubble(cr, c, red);
  const double arm = c * 0.34;
  const double top = c * 0.62;
  const double bend = c * 1.06;
  cairo_new_path(cr);
  cairo_move_to(cr, c - arm, top);
  cairo_line_to(cr, c - arm, bend);
  // Running negatively from pi to 0 takes the arc through the bottom, which hangs the bend below
  // the two arms.
  cairo_arc_negative(cr, c, bend, arm, kPi, 0);
  cairo_line_to(cr, c + arm, top);
  // Butt caps stop the arms exactly at top, where the pale tips are laid over the ends. The same
  // path is stroked twice, dark at 0.3 c and then red at 0.22 c, which leaves a dark border of
  // 0.04 c on each side.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, c * 0.3);
  Hex(0x7F1010).Use(cr);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, c * 0.22);
  red.Use(cr);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_rectangle(cr, c + side * arm - c * 0.11, top - c * 0.1, c * 0.22, c * 0.2);
  }
  Hex(0xE0E6EA).Use(cr);
  cairo_fill(cr);
}

void DrawCoinDoubler(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  Bubble(cr, c, Hex(0xF5B400));
  Coin(cr, c, c * 0.62);
  // The mark is laid out for a 128-pixel box, where c is 64 and s is 1.
  const double s = c / 64.0;
  cairo_new_path(cr);
  cairo_move_to(cr, 38 * s, 52 * s);
  cairo_line_to(cr, 56 * s, 76 * s);
  cairo_move_to(cr, 56 * s, 52 * s);
  cairo_line_to(cr, 38 * s, 76 * s);
  cairo_move_to(cr, 66 * s, 57 * s);
  cairo_arc(cr, 76 * s, 58 * s, 10 * s, kPi * 1.05, kPi * 2.25);
  cairo_line_to(cr, 66 * s, 77 * s);
  cairo_line_to(cr, 88 * s, 77 * s);
  // The copy lets one outline be stroked twice, 13 units dark and then 7 units white, for a 3-unit
  // border. The caller owns the copied path and has to destroy it.
  cairo_path_t* mark = cairo_copy_path(cr);
  ArtPaint::Stroke(cr, 13 * s, kGoldInk);
  cairo_append_path(cr, mark);
  ArtPaint::Stroke(cr, 7 * s, kWhite);
  cairo_path_destroy(mark);
}

void MiniShape(cairo_t* cr, int shape, double x, double y, double r) {
  ShapePath::Append(cr, shape, x, y, r);
  ShapePath::Colour(shape).Use(cr);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, r * 0.22, kWhite);
}

void DrawMultiform(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  Bubble(cr, c, ShapePath::Colour(ShapePath::kStar));
  const double r = c * 0.3;
  MiniShape(cr, ShapePath::kSquare, c - c * 0.3, c + c * 0.2, r);
  MiniShape(cr, ShapePath::kCircle, c + c * 0.3, c + c * 0.2, r);
  // The star comes last so that it lies over the other two shapes. With c at 64 they sit at (44.8,
  // 76.8) and (83.2, 76.8), and the star at (64, 49.9).
  MiniShape(cr, ShapePath::kStar, c, c - c * 0.22, r * 1.1);
}

void DrawParticle(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  cairo_pattern_t* soft = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(soft, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(soft, 0.45, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(soft, 1.0, 1, 1, 1, 0.0);
  cairo_set_source(cr, soft);
  // Painting needs no path. Beyond the outer radius a cairo gradient keeps its last stop, here
  // alpha 0, so the corners stay transparent.
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this releases only the one created
  // here.
  cairo_pattern_destroy(soft);
}

void DrawSpark(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.7, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, c, c, c * 0.7, kWhite, 0.5);
  cairo_fill(cr);
  ShapePath::Star(cr, 4, c, c, c * 0.95, c * 0.22);
  kWhite.Use(cr);
  cairo_fill(cr);
}

void DrawRing(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.8, 0, 2 * kPi);
  // The solid band covers 0.72 c to 0.88 c and the faint one drawn over it 0.63 c to 0.97 c, which
  // gives soft edges on both sides and still fits the box.
  ArtPaint::Stroke(cr, c * 0.16, kWhite);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.8, 0, 2 * kPi);
  ArtPaint::Stroke(cr, c * 0.34, Hex(0xFFFFFF, 0.3));
}

void DrawBurst(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  const int rays = 8;
  cairo_new_path(cr);
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * kPi * i / rays;
    // Each ray needs its own move, or the rays would be joined up. They start at 0.3 c, outside
    // the central disc of 0.22 c.
    cairo_move_to(cr, c + c * 0.3 * std::cos(a), c + c * 0.3 * std::sin(a));
    cairo_line_to(cr, c + c * 0.92 * std::cos(a), c + c * 0.92 * std::sin(a));
  }
  ArtPaint::Stroke(cr, c * 0.14, kWhite);
  ArtPaint::Disc(cr, c, c, c * 0.22, kWhite);
}

}  // namespace

void PickupArt::Register(ArtRegistry& registry) {
  registry.Add({"coin", {}, 96, 96, 0, ArtPage::kSprites, DrawCoin});
  registry.Add({"gem", {}, 96, 96, 0, ArtPage::kSprites, DrawGem});
  registry.Add({"pickup_magnet", {}, 128, 128, 0, ArtPage::kSprites, DrawMagnet});
  registry.Add({"pickup_doubler", {}, 128, 128, 0, ArtPage::kSprites, DrawCoinDoubler});
  registry.Add({"pickup_multiform", {}, 128, 128, 0, ArtPage::kSprites, DrawMultiform});
  registry.Add({"particle", {}, 32, 32, 0, ArtPage::kSprites, DrawParticle});
  registry.Add({"spark", {}, 48, 48, 0, ArtPage::kSprites, DrawSpark});
  registry.Add({"effect_ring", {}, 128, 128, 0, ArtPage::kSprites, DrawRing});
  registry.Add({"effect_burst", {}, 128, 128, 0, ArtPage::kSprites, DrawBurst});
}

}  // namespace zorvane
