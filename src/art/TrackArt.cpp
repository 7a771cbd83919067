/*
 * Paints the gate, its badges and the track's ground marks with cairo, and enters each picture in
 * the registry with its id pattern, size and draw function. A draw function gets an ArtBox and
 * works from its top left corner at (0, 0), taking the shape number, where there is one, from the
 * box's first number. The beam and the badge are shared helpers, so a gate drawn directly into a
 * larger picture looks like the registered pieces.
 */
#include "art/TrackArt.h"

#include <cmath>

#include "art/ArtPaint.h"
#include "art/ShapePath.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ArtColor kInk = Hex(0x24304A);
// Badges and strip icons share one fill: the figure keeps its character's
// colours in every shape, so the outline, not a colour, says which shape.
constexpr ArtColor kCueFill = Hex(0xF7F4EA);
constexpr ArtColor Grey(double v, double a = 1.0) { return {v, v, v, a}; }

void Beam(cairo_t* cr, double w, double h) {
  // A glassy bar: bright rims, a paler middle and a light core line.
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(glass, 0.0, 0.55, 0.85, 1.0, 0.95);
  cairo_pattern_add_color_stop_rgba(glass, 0.22, 0.8, 0.95, 1.0, 0.55);
  cairo_pattern_add_color_stop_rgba(glass, 0.5, 1.0, 1.0, 1.0, 0.35);
  cairo_pattern_add_color_stop_rgba(glass, 0.78, 0.8, 0.95, 1.0, 0.55);
  cairo_pattern_add_color_stop_rgba(glass, 1.0, 0.55, 0.85, 1.0, 0.95);
  // The radius is half the inset width, so both ends are half circles: a beam 16 wide gets a bar
  // 14 wide with radius 7.
  ShapePath::RoundedRect(cr, 1, 1, w - 2, h - 2, (w - 2) / 2.0);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  cairo_rectangle(cr, w * 0.46, w * 0.5, w * 0.08, h - w);
  Grey(1.0, 0.8).Use(cr);
  cairo_fill(cr);
  // The rungs collect in one path and are filled together. For 16 x 320 they start at y = 16 and
  // repeat every 24, the twelfth and last at 280. A beam no taller than twice its width gets none.
  for (double y = w; y < h - w; y += w * 1.5) {
    cairo_rectangle(cr, w * 0.18, y, w * 0.64, w * 0.12);
  }
  Grey(1.0, 0.35).Use(cr);
  cairo_fill(cr);
}

void DrawFrame(cairo_t* cr, const ArtBox& box) { Beam(cr, box.width, box.height); }

void DrawBadgePiece(cairo_t* cr, const ArtBox& box) {
  TrackArt::DrawBadge(cr, box.numbers[0], box.width / 2.0, box.height / 2.0, box.width);
}

void DrawShapeIcon(cairo_t* cr, const ArtBox& box) {
  const int shape = box.numbers[0];
  const double c = box.width / 2.0;
  ShapePath::Append(cr, shape, c, c, box.width * 0.4);
  kCueFill.Use(cr);
  // Preserving the path lets the same outline be stroked next. The ink goes on last and straddles
  // the edge, so its inner half covers some of the fill.
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, box.width * 0.07, kInk);
}

void DrawShadow(cairo_t* cr, const ArtBox& box) {
  cairo_save(cr);
  cairo_translate(cr, box.width / 2.0, box.height / 2.0);
  // Scaling turns the unit circle into an ellipse that fills the box; at 128 x 48 the factors are
  // 64 and 24.
  cairo_scale(cr, box.width / 2.0, box.height / 2.0);
  cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.0);
  cairo_pattern_add_color_stop_rgba(soft, 0.0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(soft, 0.6, 0, 0, 0, 0.3);
  cairo_pattern_add_color_stop_rgba(soft, 1.0, 0, 0, 0, 0.0);
  cairo_set_source(cr, soft);
  // Paint covers the corners too, but cairo extends a radial gradient with its last stop, which is
  // fully transparent, so they stay empty.
  cairo_paint(cr);
  cairo_pattern_destroy(soft);
  cairo_restore(cr);
}

// A lane painted on the ground: a dark band with white chevrons pointing the
// way, edged top and bottom, so the zone reads as a road marking.
void DrawFloorZone(cairo_t* cr, const ArtBox& box) {
  const double w = box.width, h = box.height;
  cairo_rectangle(cr, 0, 0, w, h);
  Grey(0.0, 0.35).Use(cr);
  cairo_fill(cr);
  constexpr double kEdge = 3.0;
  cairo_rectangle(cr, 0, 0, w, kEdge);
  cairo_rectangle(cr, 0, h - kEdge, w, kEdge);
  Grey(1.0, 0.9).Use(cr);
  cairo_fill(cr);
  const double pitch = h * 2.5;
  const double reach = h * 0.55;
  // The condition tests the tip, so no chevron is begun that would point past the right end. At
  // 1024 x 24 the pitch is 60 and the reach 13.2, giving 17 chevrons from x = 30 to x = 990.
  for (double x = pitch * 0.5; x + reach < w; x += pitch) {
    cairo_move_to(cr, x, h * 0.2);
    cairo_line_to(cr, x + reach, h * 0.5);
    cairo_line_to(cr, x, h * 0.8);
  }
  cairo_set_line_width(cr, h * 0.18);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Grey(1.0, 1.0).Use(cr);
  cairo_stroke(cr);
}

void DrawGroundBlock(cairo_t* cr, const ArtBox& box) {
  const double w = box.width, h = box.height;
  cairo_rectangle(cr, 0, 0, w, h);
  ArtPaint::VerticalGradient(cr, 0, h, Hex(0xD9CFC1), Hex(0xB3A796));
  cairo_fill(cr);
  for (double y = 16; y < h; y += 16) {
    cairo_rectangle(cr, 0, y, w, 2);
    // Every other course moves its upright joints by half a stone, 20 of 40. At y = 16 the
    // remainder is 16, so the shift is 20; at y = 32 it is 0, so there is no shift. The course
    // above y = 16 has no joints.
    const double shift = std::fmod(y, 32.0) < 16.0 ? 0.0 : 20.0;
    for (double x = shift; x < w; x += 40) cairo_rectangle(cr, x, y, 2, 16);
  }
  Hex(0x9C8F7E).Use(cr);
  cairo_fill(cr);
  // The light top and the dark line under it are painted last, so they cover the stone's gradient.
  cairo_rectangle(cr, 0, 0, w, 8);
  Hex(0xF3ECE2).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 8, w, 2);
  Hex(0x8D806F).Use(cr);
  cairo_fill(cr);
}

}  // namespace

void TrackArt::DrawBadge(cairo_t* cr, int shape, double cx, double cy, double size) {
  const ArtColor colour = kCueFill;
  const double r = size * 0.5;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, cx, cy, r, kInk, 0.6);
  cairo_fill(cr);
  ShapePath::Append(cr, shape, cx, cy, r * 0.66);
  // The copy allows the outline to be filled after it is stroked. The fill hides the inner half of
  // the rim, so 0.13 r of ink shows outside the shape: about 8 pixels for a badge 128 across. The
  // copy belongs to this function and must be destroyed here.
  cairo_path_t* outline = cairo_copy_path(cr);
  ArtPaint::Stroke(cr, r * 0.26, kInk);
  cairo_append_path(cr, outline);
  colour.Use(cr);
  cairo_fill(cr);
  cairo_path_destroy(outline);
  ArtPaint::Gloss(cr, cx - r * 0.22, cy - r * 0.3, r * 0.2, 0.35);
}

void TrackArt::DrawGate(cairo_t* cr, int shape, double x, double y, double width, double height,
                        double badgeY, double badgeSize) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  Beam(cr, width, height);
  cairo_restore(cr);
  // The move to (x, y) has been undone by now, so badgeY is measured in the caller's coordinates,
  // not from the top of the gate.
  DrawBadge(cr, shape, x + width / 2.0, badgeY, badgeSize);
}

void TrackArt::Register(ArtRegistry& registry) {
  // Shape numbers start at 0, so the last is one less than the count.
  const ArtRange shapes{0, ShapePath::kShapeCount - 1};
  registry.Add({"gate_frame", {}, kBeamWidth, kBeamHeight, 0, ArtPage::kSprites, DrawFrame});
  registry.Add({"gate_shape%d", {shapes}, 128, 128, 0, ArtPage::kSprites, DrawBadgePiece});
  registry.Add({"shape%d", {shapes}, 96, 96, 0, ArtPage::kSprites, DrawShapeIcon});
  registry.Add({"shadow", {}, 128, 48, 0, ArtPage::kSprites, DrawShadow});
  registry.Add({"floor_zone", {}, 1024, 24, 0, ArtPage::kSprites, DrawFloorZone});
  registry.Add({"ground_block", {}, 480, 64, 0, ArtPage::kSprites, DrawGroundBlock});
}

}  // namespace zorvane
