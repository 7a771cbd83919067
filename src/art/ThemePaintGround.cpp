// The track themes' ground cells, their raised blocks and the whole place
// as one picture for the menu.
#include <cmath>

#include "art/ArtPaint.h"
#include "art/ThemePaint.h"
#include "scenes/TrackTheme.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The pattern in the ground's body, below the surface band.
void Pattern(cairo_t* cr, const ThemeLook& look, double w, double h) {
  const ArtColor mark = ThemePaint::Of(look.groundMark, 0.7);
  cairo_new_path(cr);
  switch (look.ground) {
    case GroundKind::kCobbles:
      for (double y = 34; y < h; y += 30) {
        const double shift = std::fmod(y, 60.0) < 30.0 ? 0.0 : 40.0;
        for (double x = -40 + shift; x < w; x += 80) ShapePath::RoundedRect(cr, x + 6, y, 68, 22, 9);
      }
      mark.Use(cr);
      cairo_fill(cr);
      break;
    case GroundKind::kSandStrata:
      // Each line runs a step past both edges: its round ends fall outside
      // the piece, so the next cell's line meets it without a notch.
      for (double y = 36; y < h; y += 22) {
        cairo_move_to(cr, -8, y + 3 * std::sin(2 * kPi * 4 * -8 / w + y));
        for (double x = 0; x <= w + 8; x += 8)
          cairo_line_to(cr, x, y + 3 * std::sin(2 * kPi * 4 * x / w + y));
      }
      ArtPaint::Stroke(cr, 6.0, ThemePaint::Of(look.groundMark));
      break;
    case GroundKind::kIceCracks:
      for (double x = 0; x < w; x += 80) {
        cairo_move_to(cr, x + 10, 40);
        cairo_line_to(cr, x + 40, 70);
        cairo_line_to(cr, x + 25, 110);
        cairo_move_to(cr, x + 40, 70);
        cairo_line_to(cr, x + 70, 60);
      }
      ArtPaint::Stroke(cr, 4.0, ThemePaint::Of(look.groundMark));
      for (double x = 20; x < w; x += 160) ArtPaint::Gloss(cr, x + 30, 56, 18, 0.35);
      break;
    case GroundKind::kNeonTiles:
      for (double y = 40; y < h; y += 32) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
      }
      for (double x = 0; x < w; x += 64) {
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x, h);
      }
      ArtPaint::Stroke(cr, 6.0, ThemePaint::Of(look.groundMark, 1.0, 0.3));
      for (double y = 40; y < h; y += 32) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
      }
      for (double x = 0; x < w; x += 64) {
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x, h);
      }
      ArtPaint::Stroke(cr, 2.0, ThemePaint::Of(look.groundMark));
      break;
    case GroundKind::kStoneBricks:
      for (double y = 26; y < h; y += 26) {
        const double shift = std::fmod(y, 52.0) < 26.0 ? 0.0 : 32.0;
        for (double x = -64 + shift; x < w; x += 64) ShapePath::RoundedRect(cr, x + 3, y + 3, 58, 20, 5);
      }
      ThemePaint::Of(look.groundBody, 1.1).Use(cr);
      cairo_fill(cr);
      for (int i = 0; i < 24; ++i) {
        ArtPaint::Disc(cr, ThemePaint::Scatter(600 + i) * w, 30 + ThemePaint::Scatter(630 + i) * (h - 34),
                       2.5, ThemePaint::Of(look.groundMark));
      }
      break;
    case GroundKind::kLavaCracks: {
      for (double x = 0; x < w; x += 106.67) {
        cairo_move_to(cr, x + 8, 30);
        cairo_line_to(cr, x + 30, 58);
        cairo_line_to(cr, x + 22, 86);
        cairo_line_to(cr, x + 48, 118);
        cairo_move_to(cr, x + 30, 58);
        cairo_line_to(cr, x + 70, 70);
        cairo_line_to(cr, x + 96, 52);
      }
      cairo_path_t* cracks = cairo_copy_path(cr);
      ArtPaint::Stroke(cr, 12.0, ThemePaint::Of(look.groundMark, 1.0, 0.3));
      cairo_append_path(cr, cracks);
      ArtPaint::Stroke(cr, 4.0, ThemePaint::Of(look.groundMark));
      cairo_append_path(cr, cracks);
      ArtPaint::Stroke(cr, 1.5, {1.0, 0.9, 0.5, 1.0});
      cairo_path_destroy(cracks);
      break;
    }
  }
}

}  // namespace

void ThemePaint::Ground(cairo_t* cr, const ThemeLook& look, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  ArtPaint::VerticalGradient(cr, 0, h, Of(look.groundBody, 0.82), Of(look.groundBody, 0.6));
  cairo_fill(cr);
  Pattern(cr, look, w, h);

  // The surface band, its lower edge a gentle wave.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, 0);
  for (double x = w; x >= 0; x -= 4.0) cairo_line_to(cr, x, 20 + 4 * std::sin(2 * kPi * 8 * x / w));
  cairo_close_path(cr);
  Of(look.groundTop).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 4, w, 3);
  Of(look.groundTop, 0.9).Use(cr);
  cairo_fill(cr);
  if (look.ground == GroundKind::kNeonTiles || look.ground == GroundKind::kLavaCracks) {
    // A lit edge: the surface glows where the figure runs.
    cairo_rectangle(cr, 0, 0, w, 3);
    Of(look.groundTop, 1.0).Shade(1.5).Use(cr);
    cairo_fill(cr);
  }
}

void ThemePaint::GroundBlock(cairo_t* cr, const ThemeLook& look, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  ArtPaint::VerticalGradient(cr, 0, h, Of(look.groundBody, 0.9), Of(look.groundBody, 0.7));
  cairo_fill(cr);
  for (double y = 16; y < h; y += 16) {
    cairo_rectangle(cr, 0, y, w, 2);
    const double shift = std::fmod(y, 32.0) < 16.0 ? 0.0 : 20.0;
    for (double x = shift; x < w; x += 40) cairo_rectangle(cr, x, y, 2, 16);
  }
  Of(look.groundMark, 0.6).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, w, 9);
  Of(look.groundTop).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 9, w, 2);
  Of(look.groundBody, 0.5).Use(cr);
  cairo_fill(cr);
}

void ThemePaint::Place(cairo_t* cr, const ThemeLook& look, double w, double h) {
  // The parts at their own pixel sizes, scaled into the picture where the
  // track shows them: far scenery over the horizon, the near row before
  // it, the ground along the bottom.
  struct Part {
    void (*paint)(cairo_t*, const ThemeLook&, double, double);
    double width, height;  // pixels the part is painted at
    double top, bottom;    // fractions of the picture's height
    int repeats;           // side by side across the picture
  };
  // The sky is painted at the picture's own size, so its sun and moon
  // stay round.
  Sky(cr, look, w, h);
  const Part parts[] = {
      {Far, 720, 300, 0.2, 0.85, 2},
      {Near, 480, 150, 0.62, 0.92, 3},
      {Ground, 640, 128, 0.84, 1.06, 3},
  };
  for (const Part& part : parts) {
    const double height = (part.bottom - part.top) * h;
    const double width = w / part.repeats;
    for (int i = 0; i < part.repeats; ++i) {
      cairo_save(cr);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      cairo_translate(cr, i * width, part.top * h);
      cairo_scale(cr, width / part.width, height / part.height);
      part.paint(cr, look, part.width, part.height);
      cairo_restore(cr);
    }
  }
}

}  // namespace zorvane
