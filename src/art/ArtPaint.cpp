/*
 * Prepares cairo sources and paints small marks on a context the caller owns. The gradient helpers
 * build a pattern with two stops and hand it to the context, so the caller fills afterwards,
 * before any other colour call replaces the source. Fills and strokes here use up the current
 * path. To get both from one path, a caller fills with cairo_fill_preserve first and calls Stroke
 * second, since Stroke sets its own colour.
 */
#include "art/ArtPaint.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Cairo keeps a pattern alive while it is the source.
void UseAndRelease(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void Stop(cairo_pattern_t* pattern, double offset, const ArtColor& c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

}  // namespace

void ArtPaint::VerticalGradient(cairo_t* cr, double top, double bottom, const ArtColor& from,
                                const ArtColor& to) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  Stop(gradient, 0.0, from);
  Stop(gradient, 1.0, to);
  UseAndRelease(cr, gradient);
}

void ArtPaint::Ball(cairo_t* cr, double cx, double cy, double r, const ArtColor& light,
                    const ArtColor& dark) {
  // The small circle's centre lies about 0.53r from the ball's and its radius is 0.1r, so it ends
  // at 0.63r, well inside the outer circle, and the gradient covers the whole ball.
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  Stop(gradient, 0.0, light);
  Stop(gradient, 1.0, dark);
  UseAndRelease(cr, gradient);
}

void ArtPaint::RadialGlow(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour, double alpha) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  Stop(gradient, 0.0, {colour.r, colour.g, colour.b, alpha});
  Stop(gradient, 1.0, {colour.r, colour.g, colour.b, 0.0});
  UseAndRelease(cr, gradient);
}

void ArtPaint::Gloss(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -kPi / 6.0);
  cairo_scale(cr, 1.0, 0.55);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  // Cairo keeps the path across a restore, so the ellipse stays tilted and squashed while the
  // caller's matrix comes back.
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

void ArtPaint::Disc(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  colour.Use(cr);
  cairo_fill(cr);
}

void ArtPaint::Stroke(cairo_t* cr, double width, const ArtColor& colour) {
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  colour.Use(cr);
  cairo_stroke(cr);
}

void ArtPaint::WarningStripes(cairo_t* cr, double x, double y, double w, double h, double step) {
  constexpr ArtColor kWarning = Hex(0xFFC21A);
  constexpr ArtColor kWarningInk = Hex(0x2B2D42);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  kWarning.Use(cr);
  cairo_paint(cr);
  cairo_new_path(cr);
  // Each stripe shifts right by h as it rises, a 45 degree slant, so the first starts at x - h for
  // its top to begin at the box's left edge. The loop advances by two steps, ink then gap, so step
  // must be above zero.
  for (double s = x - h; s < x + w; s += step * 2) {
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + step, y + h);
    cairo_line_to(cr, s + step + h, y);
    cairo_line_to(cr, s + h, y);
    cairo_close_path(cr);
  }
  kWarningInk.Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace zorvane
