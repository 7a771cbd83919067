// The skies and the menu's cloud layers of the track themes.
#include <cmath>

#include "art/ArtPaint.h"
#include "art/ThemePaint.h"
#include "scenes/TrackTheme.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The disc's own path bounds the fill, so no glow lands beyond r. Starting a new path first keeps
// a leftover shape out of that fill.
void Glow(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour, double alpha) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, cx, cy, r, colour, alpha);
  cairo_fill(cr);
}

// The halo goes down first and reaches 3.2 times the radius. The brighter inner disc is moved up
// and left by 0.15 r and is 0.8 r wide in radius, so a darker rim shows mostly at the lower right.
void Sun(cairo_t* cr, double cx, double cy, double r, const ArtColor& light) {
  Glow(cr, cx, cy, r * 3.2, light, 0.45);
  ArtPaint::Disc(cr, cx, cy, r, light);
  ArtPaint::Disc(cr, cx - r * 0.15, cy - r * 0.15, r * 0.8, light.Shade(1.4));
}

// A soft cloud of a few discs around its centre, r its half height.
void Puff(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour) {
  cairo_new_path(cr);
  cairo_arc(cr, cx - r * 1.2, cy + r * 0.25, r * 0.75, 0, 2 * kPi);
  // Without a new sub-path, cairo would join the end of one arc to the start of the next with a
  // straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - r * 0.15, r, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + r * 1.1, cy + r * 0.2, r * 0.8, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  // The bar ends at cy + r (0.1 + 0.9), the same level as the bottoms of both side discs (0.25 +
  // 0.75 and 0.2 + 0.8), which gives the cloud a flat base.
  ShapePath::RoundedRect(cr, cx - r * 1.9, cy + r * 0.1, r * 3.8, r * 0.9, r * 0.45);
  // One winding fill merges the overlapping parts. Even-odd would cut holes where two overlap, and
  // separate fills would make a translucent colour denser there. The rule stays set on cr
  // afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  colour.Use(cr);
  cairo_fill(cr);
}

// Dot i takes three seeds in a row, for x, y and radius: with seed 10, dot 2 uses 16, 17 and 18.
// The same arguments give the same dots on each call, and a count of zero draws nothing.
void Dots(cairo_t* cr, int count, int seed, double w, double top, double bottom, double minR, double maxR,
          const ArtColor& colour) {
  for (int i = 0; i < count; ++i) {
    const double x = ThemePaint::Scatter(seed + i * 3) * w;
    const double y = top + ThemePaint::Scatter(seed + i * 3 + 1) * (bottom - top);
    const double r = minR + ThemePaint::Scatter(seed + i * 3 + 2) * (maxR - minR);
    ArtPaint::Disc(cr, x, y, r, colour);
  }
}

void Crescent(cairo_t* cr, double cx, double cy, double r, const ArtColor& light) {
  Glow(cr, cx, cy, r * 2.6, light, 0.25);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // The cutting circle below sticks out of the square, on the right to 0.45 r + 0.85 r = 1.3 r.
  // Even-odd would fill that outer part, so the clip to the moon's disc removes it.
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - r, cy - r, 2 * r, 2 * r);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + r * 0.45, cy - r * 0.25, r * 0.85, 0, 2 * kPi);
  // Inside both the square and the circle counts as two crossings and stays empty, which leaves
  // the lit crescent on the left and lower side.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  light.Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Stalactites hang from a ragged roof along the top.
void CaveRoof(cairo_t* cr, const ThemeLook& look, double w, double h) {
  const ArtColor rock = ThemePaint::Of(look.skyLight);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  const int spikes = 14;
  const double step = w / spikes;
  for (int i = 0; i < spikes; ++i) {
    const double x = i * step;
    // Scatter stays below 1, so tips lie between 0.12 h and 0.34 h, within the gradient that ends
    // at 0.35 h and below the 0.08 h line the spikes start from.
    const double depth = h * (0.12 + 0.22 * ThemePaint::Scatter(40 + i));
    cairo_line_to(cr, x, h * 0.08);
    cairo_line_to(cr, x + step * 0.5, depth);
    cairo_line_to(cr, x + step, h * 0.08);
  }
  cairo_line_to(cr, w, 0);
  cairo_close_path(cr);
  ArtPaint::VerticalGradient(cr, 0, h * 0.35, rock.Shade(0.7), rock);
  cairo_fill(cr);
  // Every third spike gets a dot under its tip. Reusing seed 40 + i ties the two together: a
  // scatter of 0.5 puts the tip at 0.23 h and the dot at 0.30 h. Changing one seed alone would
  // separate them.
  for (int i = 0; i < spikes; i += 3) {
    const double x = (i + 0.5) * step;
    ArtPaint::Disc(cr, x, h * (0.2 + 0.2 * ThemePaint::Scatter(40 + i)), 2.5, ThemePaint::Of(look.farLight));
  }
  // The centre lies below the picture, so only the upper part of the glow shows, rising to 1.1 h -
  // 0.9 h = 0.2 h.
  Glow(cr, w * 0.5, h * 1.1, h * 0.9, ThemePaint::Of(look.farLight), 0.18);
}

void AshBands(cairo_t* cr, const ThemeLook& look, double w, double h) {
  const ArtColor ash = ThemePaint::Of(look.skyTop, 1.0, 0.55);
  for (int i = 0; i < 7; ++i) {
    Puff(cr, ThemePaint::Scatter(70 + i) * w, h * (0.1 + 0.3 * ThemePaint::Scatter(80 + i)),
         h * (0.06 + 0.05 * ThemePaint::Scatter(90 + i)), ash);
  }
  // Painted after the puffs, so the light from below also tints the ash it reaches.
  Glow(cr, w * 0.5, h * 1.15, h * 0.95, ThemePaint::Of(look.skyLight), 0.35);
  Dots(cr, 40, 100, w, h * 0.2, h, 1.0, 2.6, ThemePaint::Of(look.skyLight, 1.0, 0.9));
}

}  // namespace

// The shade scales red, green and blue but not alpha, and nothing is clamped here.
ArtColor ThemePaint::Of(const Color& c, double shade, double alpha) {
  return {c.r * shade, c.g * shade, c.b * shade, c.a * alpha};
}

// A fixed hash of the seed, so a picture comes out the same each time it is painted. Unsigned
// arithmetic wraps by definition, which also makes large and negative seeds valid. The last step
// keeps four decimals: 123456 becomes 3456, then 0.3456. The result can be 0 but never reaches 1.
double ThemePaint::Scatter(int seed) {
  unsigned x = static_cast<unsigned>(seed) * 2654435761u + 0x9E3779B9u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return static_cast<double>(x % 10000u) / 10000.0;
}

void ThemePaint::Sky(cairo_t* cr, const ThemeLook& look, double w, double h) {
  // The gradient covers the whole area first and the switch paints over it; a sky value without a
  // case keeps the plain gradient.
  cairo_rectangle(cr, 0, 0, w, h);
  ArtPaint::VerticalGradient(cr, 0, h, Of(look.skyTop), Of(look.skyBottom));
  cairo_fill(cr);
  const ArtColor light = Of(look.skyLight);
  switch (look.sky) {
    case SkyKind::kSunnyDay:
      Sun(cr, w * 0.8, h * 0.2, h * 0.08, light);
      Puff(cr, w * 0.25, h * 0.22, h * 0.06, {1, 1, 1, 0.8});
      Puff(cr, w * 0.55, h * 0.12, h * 0.04, {1, 1, 1, 0.65});
      break;
    case SkyKind::kLowSun:
      Sun(cr, w * 0.7, h * 0.36, h * 0.13, light);
      // The bands start at 0.30, 0.36, 0.42 and 0.48 h. The sun spans 0.23 h to 0.49 h, so all
      // four cross its face and must be painted after it.
      for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 0, h * (0.3 + 0.06 * i), w, h * 0.012);
        Of(look.skyTop, 1.0, 0.25).Use(cr);
        cairo_fill(cr);
      }
      break;
    case SkyKind::kSnowfall:
      Glow(cr, w * 0.3, h * 0.2, h * 0.35, light, 0.7);
      ArtPaint::Disc(cr, w * 0.3, h * 0.2, h * 0.06, {1, 1, 1, 0.9});
      Dots(cr, 90, 10, w, 0, h, 1.2, 3.2, {1, 1, 1, 0.85});
      break;
    case SkyKind::kStarsAndMoon:
      Dots(cr, 110, 20, w, 0, h * 0.75, 0.6, 1.8, Of(look.skyLight, 1.0, 0.9));
      Dots(cr, 8, 60, w, 0, h * 0.5, 2.0, 2.8, {1, 1, 1, 1});
      Crescent(cr, w * 0.78, h * 0.2, h * 0.09, light);
      break;
    case SkyKind::kCaveRoof:
      CaveRoof(cr, look, w, h);
      break;
    case SkyKind::kAshGlow:
      AshBands(cr, look, w, h);
      break;
  }
}

void ThemePaint::Clouds(cairo_t* cr, const ThemeLook& look, double w, double h) {
  const ArtColor cloud = Of(look.cloud, 1.0, 0.85);
  constexpr int kClouds = 5;
  for (int i = 0; i < kClouds; ++i) {
    // With r below 0.26 h and cy from 0.3 h to 0.7 h, a puff reaches up 1.15 r and down r, so
    // clouds stay inside the layer's height. Raising either range can cut them off at the top or
    // bottom.
    const double r = h * (0.16 + 0.1 * Scatter(200 + i));
    // Each cloud keeps to the middle of its own fifth of the width, which spreads them out: at w =
    // 1000, cloud 1 has its centre between 240 and 360.
    const double cx = (i + 0.2 + 0.6 * Scatter(210 + i)) * w / kClouds;
    const double cy = h * (0.3 + 0.4 * Scatter(220 + i));
    // A cloud crossing an edge is drawn at both, so the layer repeats; a
    // lighter puff on its upper left gives it some body.
    for (double shift : {-w, 0.0, w}) {
      Puff(cr, cx + shift, cy, r, cloud);
      Puff(cr, cx + shift - r * 0.2, cy - r * 0.18, r * 0.72, cloud.Shade(1.35));
    }
  }
}

}  // namespace zorvane
