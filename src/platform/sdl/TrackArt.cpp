/*
 * Paints the gates, shape icons, hazards and shadow with cairo and enters them in the art
 * registry. Register ties each id to a size and a draw function, and the function lays its piece
 * out from the ArtBox it is given. The pieces are mostly built the same way: make a path, fill it
 * while keeping it, then stroke the same path. DrawGate is a second way to the gate, painting it
 * straight into a caller's context at a chosen place and size.
 */
#include "platform/sdl/TrackArt.h"

#include <cmath>
#include <initializer_list>

#include "platform/sdl/ArtPaint.h"
#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/ShapePath.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ArtColor kFrame = Hex(0x2F3B52);
constexpr ArtColor kFrameEdge = Hex(0x7D8BA6);
constexpr ArtColor kSteelLight = Hex(0xE3EAEE);
constexpr ArtColor kSteelDark = Hex(0x7E909A);
constexpr ArtColor kSteelInk = Hex(0x2E3B43);

void DrawGatePiece(cairo_t* cr, const ArtBox& box) {
  const int shape = box.numbers[0];
  const ArtColor colour = ShapePath::Colour(shape);
  // The frame's stroke is 13 wide and reaches 6.5 beyond its path, so an inset of 8 keeps it
  // inside the box.
  const double inset = 8.0;
  const double w = box.width - 2 * inset;
  const double h = box.height - 2 * inset;

  ShapePath::RoundedRect(cr, inset, inset, w, h, 24.0);
  ArtPaint::VerticalGradient(cr, inset, inset + h, ArtColor{colour.r, colour.g, colour.b, 0.32},
                             ArtColor{colour.r, colour.g, colour.b, 0.12});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 13.0);
  kFrame.Use(cr);
  cairo_stroke_preserve(cr);
  // The narrower light stroke runs along the middle of the dark one, leaving 4.75 of dark on
  // either side. The path has to be preserved until this last stroke.
  cairo_set_line_width(cr, 3.5);
  kFrameEdge.Use(cr);
  cairo_stroke(cr);

  const double cx = box.width / 2.0;
  const double cy = box.height / 2.0;
  // cairo_arc draws a line from the current point if there is one, so each circle starts from an
  // empty path.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 50.0, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, cx, cy, 50.0, colour, 0.45);
  cairo_fill(cr);

  ShapePath::Append(cr, shape, cx, cy, 40.0);
  colour.Use(cr);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6.0);
  Hex(0xFFFFFF).Use(cr);
  cairo_stroke(cr);

  for (double y : {inset + 20.0, inset + h - 20.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, 6.0, 0, 2 * kPi);
    colour.Use(cr);
    cairo_fill(cr);
  }
}

void DrawShapeIcon(cairo_t* cr, const ArtBox& box) {
  const int shape = box.numbers[0];
  // Centre, size and outline all come from the width, so the box has to be square. At 96 the
  // centre is 48 and the outline 5.76 wide.
  const double c = box.width / 2.0;
  ShapePath::Append(cr, shape, c, c, box.width * 0.4);
  ShapePath::Colour(shape).Use(cr);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, box.width * 0.06);
  Hex(0xFFFFFF).Use(cr);
  cairo_stroke(cr);
}

void DrawSpikeBall(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  ShapePath::Star(cr, 12, c, c, c - 3.0, c * 0.62);
  ArtPaint::VerticalGradient(cr, 0, box.height, kSteelLight, kSteelDark);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3.0);
  kSteelInk.Use(cr);
  cairo_stroke(cr);

  cairo_new_path(cr);
  // At a width of 128 this disc has a radius of 42.24, slightly more than the 39.68 given to the
  // star above. It is painted after the star and so lies over its middle.
  cairo_arc(cr, c, c, c * 0.66, 0, 2 * kPi);
  ArtPaint::Ball(cr, c, c, c * 0.66, Hex(0x5B6B78), Hex(0x1F2A33));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.0);
  kSteelInk.Use(cr);
  cairo_stroke(cr);
  // Cairo's y grows downwards, so subtracting from both coordinates puts the gloss up and to the
  // left of the centre.
  ArtPaint::Gloss(cr, c - c * 0.22, c - c * 0.28, c * 0.22, 0.35);
}

void DrawSaw(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  const int teeth = 18;
  cairo_new_path(cr);
  // Each tooth spans 20 degrees: an inner point at its start and an outer point 15 degrees on,
  // then back in over the last 5, which makes the teeth lean. The first cairo_line_to acts as a
  // move because the path is empty.
  for (int i = 0; i < teeth; ++i) {
    const double a0 = 2 * kPi * i / teeth;
    const double a1 = a0 + 2 * kPi / teeth * 0.75;
    cairo_line_to(cr, c + (c - 14) * std::cos(a0), c + (c - 14) * std::sin(a0));
    cairo_line_to(cr, c + (c - 2) * std::cos(a1), c + (c - 2) * std::sin(a1));
  }
  cairo_close_path(cr);
  ArtPaint::VerticalGradient(cr, 0, box.height, kSteelLight, kSteelDark);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.5);
  kSteelInk.Use(cr);
  cairo_stroke(cr);

  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.48, 0, 2 * kPi);
  kSteelDark.Shade(1.1).Use(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.2, 0, 2 * kPi);
  Hex(0xE53935).Use(cr);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.0);
  kSteelInk.Use(cr);
  cairo_stroke(cr);
  // The three dots sit 120 degrees apart at 0.34 of c, between the hub's edge at 0.2 and the inner
  // disc's at 0.48. The added 0.4 radians only turns the set.
  for (int i = 0; i < 3; ++i) {
    const double a = 2 * kPi * i / 3 + 0.4;
    cairo_new_path(cr);
    cairo_arc(cr, c + c * 0.34 * std::cos(a), c + c * 0.34 * std::sin(a), 4.5, 0, 2 * kPi);
    kSteelInk.Use(cr);
    cairo_fill(cr);
  }
}

// The order of painting matters: the base comes first, then the coil, and the cap last, so that
// the cap, from y 10 to 32, hides the coil's upper end at 30.
void DrawSpring(cairo_t* cr, const ArtBox& box) {
  const double w = box.width;
  const double h = box.height;
  ShapePath::RoundedRect(cr, w * 0.12, h - 16, w * 0.76, 14, 6);
  Hex(0x37474F).Use(cr);
  cairo_fill(cr);

  const int loops = 4;
  const double top = 30.0;
  const double bottom = h - 16;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.28, bottom);
  // Eight straight segments zigzag upwards. In a box 128 high they run from 112 to 30 in steps of
  // 10.25, so the first ends on the right at 101.75 and the last on the left at 30.
  for (int i = 0; i < loops * 2; ++i) {
    const double y = bottom - (bottom - top) * (i + 1) / (loops * 2.0);
    cairo_line_to(cr, i % 2 == 0 ? w * 0.72 : w * 0.28, y);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 11.0);
  kSteelInk.Use(cr);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6.0);
  kSteelLight.Use(cr);
  cairo_stroke(cr);

  ShapePath::RoundedRect(cr, w * 0.08, 10, w * 0.84, 22, 10);
  ArtPaint::VerticalGradient(cr, 10, 32, Hex(0xFF7A59), Hex(0xE53935));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.0);
  Hex(0x8E1B1B).Use(cr);
  cairo_stroke(cr);
}

void DrawSpikes(cairo_t* cr, const ArtBox& box) {
  const int count = 6;
  const double base = box.height - 12;
  const double step = box.width / count;
  cairo_new_path(cr);
  // In a box 256 wide a step is about 42.67, so the first spike runs from 3 to 39.67 with its tip
  // at 21.33. The 3 taken off each side leaves a gap of 6 between neighbours.
  for (int i = 0; i < count; ++i) {
    cairo_move_to(cr, i * step + 3, base);
    cairo_line_to(cr, (i + 0.5) * step, 5);
    cairo_line_to(cr, (i + 1) * step - 3, base);
    cairo_close_path(cr);
  }
  ArtPaint::VerticalGradient(cr, 0, base, kSteelLight, kSteelDark);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 3.0);
  kSteelInk.Use(cr);
  cairo_stroke(cr);
  // Painted last and starting 2 above the spikes' base line, so it covers their lower edge and its
  // outline.
  ShapePath::RoundedRect(cr, 2, base - 2, box.width - 4, 12, 5);
  Hex(0x37474F).Use(cr);
  cairo_fill(cr);
}

void DrawShadow(cairo_t* cr, const ArtBox& box) {
  cairo_save(cr);
  cairo_translate(cr, box.width / 2.0, box.height / 2.0);
  // Under this scale a circle of radius 1 becomes an ellipse that touches the box's sides: radii
  // 64 and 24 for a box of 128 x 48.
  cairo_scale(cr, box.width / 2.0, box.height / 2.0);
  cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.0);
  cairo_pattern_add_color_stop_rgba(soft, 0.0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(soft, 0.6, 0, 0, 0, 0.3);
  cairo_pattern_add_color_stop_rgba(soft, 1.0, 0, 0, 0, 0.0);
  cairo_set_source(cr, soft);
  // Paints the whole clip area, yet the corners stay clear: beyond radius 1 the gradient repeats
  // its last stop, whose alpha is 0.
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this one can be dropped before the
  // context is restored.
  cairo_pattern_destroy(soft);
  cairo_restore(cr);
}

}  // namespace

void TrackArt::DrawGate(cairo_t* cr, int shape, double x, double y, double width, double height) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The piece is drawn at its registered size and scaled, so its strokes scale too, and unevenly
  // if the proportions differ. Neither width nor height may be 0, since cairo puts a context given
  // such a scale into an error state.
  cairo_scale(cr, width / kGateWidth, height / kGateHeight);
  DrawGatePiece(cr, {static_cast<double>(kGateWidth), static_cast<double>(kGateHeight), {shape, 0}});
  cairo_restore(cr);
}

// The gate and icon functions read the shape from box.numbers[0], so their ids carry the range of
// shapes; the other pieces take no number. Several draw functions use fixed distances, such as the
// spring's cap or the saw's teeth, so changing a size here alters a piece's proportions and not
// just its scale.
void TrackArt::Register(ArtRegistry& registry) {
  const ArtRange shapes{0, ShapePath::kShapeCount - 1};
  registry.Add({"gate_shape%d", {shapes}, kGateWidth, kGateHeight, 0, ArtPage::kSprites, DrawGatePiece});
  registry.Add({"shape%d", {shapes}, 96, 96, 0, ArtPage::kSprites, DrawShapeIcon});
  registry.Add({"spike_ball", {}, 128, 128, 0, ArtPage::kSprites, DrawSpikeBall});
  registry.Add({"saw", {}, 128, 128, 0, ArtPage::kSprites, DrawSaw});
  registry.Add({"spring", {}, 128, 128, 0, ArtPage::kSprites, DrawSpring});
  registry.Add({"spikes", {}, 256, 64, 0, ArtPage::kSprites, DrawSpikes});
  registry.Add({"shadow", {}, 128, 48, 0, ArtPage::kSprites, DrawShadow});
}

}  // namespace zorvane
