#pragma once
// Paint sources and small marks the art pieces share. The *Gradient, Ball
// and RadialGlow calls set the source for the next fill or stroke; Gloss and
// Disc paint at once.
#include <cairo.h>

#include "art/ShapePath.h"

namespace zorvane {

class ArtPaint {
 public:
  static void VerticalGradient(cairo_t* cr, double top, double bottom, const ArtColor& from,
                               const ArtColor& to);
  // Lit from the top left.
  static void Ball(cairo_t* cr, double cx, double cy, double r, const ArtColor& light, const ArtColor& dark);
  // The colour at the centre fading out to the edge.
  static void RadialGlow(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour, double alpha);
  // A white highlight ellipse, as on a shiny surface.
  static void Gloss(cairo_t* cr, double cx, double cy, double r, double alpha);
  static void Disc(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour);
  // Strokes the current path with round joins and caps.
  static void Stroke(cairo_t* cr, double width, const ArtColor& colour);
  // Yellow and dark hazard stripes filling the box (x, y, w, h), slanted,
  // each step wide.
  static void WarningStripes(cairo_t* cr, double x, double y, double w, double h, double step);
};

}  // namespace zorvane
