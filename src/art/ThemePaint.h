#pragma once
// The painters of the track themes' places, driven by a theme's look
// (scenes/TrackTheme.h): each paints one part into a box of w x h pixels
// from its top left, in the look's colours, so the sprites need no tint.
// Rows repeat seamlessly when laid side by side.
#include <cairo.h>

#include "art/ShapePath.h"
#include "platform/Math.h"

namespace zorvane {

struct ThemeLook;

class ThemePaint {
 public:
  ThemePaint() = delete;

  static void Sky(cairo_t* cr, const ThemeLook& look, double w, double h);
  // The menu backdrop's drifting layer, transparent between its clouds.
  static void Clouds(cairo_t* cr, const ThemeLook& look, double w, double h);
  static void Far(cairo_t* cr, const ThemeLook& look, double w, double h);
  static void Near(cairo_t* cr, const ThemeLook& look, double w, double h);
  static void Ground(cairo_t* cr, const ThemeLook& look, double w, double h);
  static void GroundBlock(cairo_t* cr, const ThemeLook& look, double w, double h);
  // The whole place in one picture: sky, both rows and the ground.
  static void Place(cairo_t* cr, const ThemeLook& look, double w, double h);

  // A look's colour for Cairo, and the same scaled by a grey level (shade
  // below 1 darkens), as the greys of a tinted sprite would be.
  static ArtColor Of(const Color& c, double shade = 1.0, double alpha = 1.0);
  // A value in [0, 1) from a seed, the same on every run: scattered stars,
  // snowflakes and embers stay where they are.
  static double Scatter(int seed);
};

}  // namespace zorvane
