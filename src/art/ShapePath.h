#pragma once
// The six figure shapes as Cairo paths, shared by the characters, the gates,
// the HUD icons and the tutorial pictures, so that a shape looks the same
// wherever it appears. Shape numbers: 0 Square, 1 Circle, 2 Octagon,
// 3 Cross, 4 Star, 5 Empty Octagon.
//
// Each silhouette fits a circle of the given radius around its centre; the
// Empty Octagon's hole is part of its path (even-odd fill), so what shows
// through it is whatever lies behind the sprite.
#include <cairo.h>

namespace zorvane {

struct ArtColor {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;

  // Mixed towards black (factor < 1) or white (factor > 1).
  ArtColor Shade(double factor) const;
  void Use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

// 0xRRGGBB, opaque.
constexpr ArtColor Hex(unsigned rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Where a face fits inside a shape: its centre offset and size, as
// fractions of the shape's radius.
struct FaceSpot {
  double dx = 0.0;
  double dy = 0.0;
  double scale = 1.0;
};

class ShapePath {
 public:
  static constexpr int kShapeCount = 6;
  static constexpr int kSquare = 0;
  static constexpr int kCircle = 1;
  static constexpr int kOctagon = 2;
  static constexpr int kCross = 3;
  static constexpr int kStar = 4;
  static constexpr int kEmptyOctagon = 5;
  // The Empty Octagon's hole, as a fraction of its radius.
  static constexpr double kHoleRatio = 0.5;

  // Adds the shape's outline to the current path and sets the fill rule it
  // needs. Unknown numbers draw a circle.
  static void Append(cairo_t* cr, int shape, double cx, double cy, double radius);
  // The colour that stands for a shape on gates and in the HUD.
  static ArtColor Colour(int shape);
  // Where a face goes; the Empty Octagon's is on its top band.
  static FaceSpot Face(int shape);

  static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
  static void Polygon(cairo_t* cr, int corners, double cx, double cy, double radius, double turnDegrees);
  static void Star(cairo_t* cr, int points, double cx, double cy, double outer, double inner);
};

}  // namespace zorvane
