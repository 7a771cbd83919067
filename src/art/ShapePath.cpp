/*
 * Turns a shape number into a Cairo outline, a colour and a face position, with sizes taken as
 * fractions of the radius so that a shape scales as a whole. Append sets the fill rule and adds
 * the outline but paints nothing: the caller fills, strokes or clips afterwards. Outlines open
 * their own sub-path, so several can be gathered on one path. Colour and Face read tables in
 * shape-number order, with a fallback for numbers outside them.
 */
#include "art/ShapePath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSquareHalf = 0.8;     // of the radius: the square's half side
constexpr double kSquareCorner = 0.22;  // of the radius
constexpr double kCrossArm = 0.36;      // of the radius: half the arm's width
constexpr double kCrossCorner = 0.12;
constexpr double kStarInner = 0.47;    // of the outer radius
// Half of the octagon's 45-degree step, because Polygon puts a corner at the top when the turn is
// 0.
constexpr double kOctagonTurn = 22.5;  // degrees: flat top and bottom

// Indexed by shape number like kFaceSpots, so the order must follow the constants in the header;
// an entry left off the end would still compile and come out opaque white.
constexpr std::array<ArtColor, ShapePath::kShapeCount> kShapeColours{
    Hex(0xFF6B4A), Hex(0x3FA9F5), Hex(0x4CD964), Hex(0xFFC21A), Hex(0xB46BFF), Hex(0x17C9BB)};

// Faces shrink to fit the smaller middles of the cross and the star.
constexpr std::array<FaceSpot, ShapePath::kShapeCount> kFaceSpots{{
    {0.0, 0.04, 0.95},
    {0.0, 0.04, 0.95},
    {0.0, 0.04, 0.95},
    {0.0, 0.0, 0.58},
    {0.0, 0.1, 0.5},
    {0.0, -0.76, 0.42},
}};

// Walks clockwise from the top arm's left side. cairo_arc joins itself to the current point with a
// straight line, so explicit lines are needed just for the inner corners: with r = 100 the first
// lies at (36, -36) from the centre.
void CrossPath(cairo_t* cr, double cx, double cy, double r) {
  const double a = kCrossArm * r;
  const double c = kCrossCorner * r;
  // Two rounded bars would overlap; one outline keeps the stroke clean.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - a, cy - r + c);
  cairo_arc(cr, cx - a + c, cy - r + c, c, kPi, 1.5 * kPi);
  cairo_arc(cr, cx + a - c, cy - r + c, c, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, cx + a, cy - a);
  cairo_arc(cr, cx + r - c, cy - a + c, c, 1.5 * kPi, 2 * kPi);
  cairo_arc(cr, cx + r - c, cy + a - c, c, 0, 0.5 * kPi);
  cairo_line_to(cr, cx + a, cy + a);
  cairo_arc(cr, cx + a - c, cy + r - c, c, 0, 0.5 * kPi);
  cairo_arc(cr, cx - a + c, cy + r - c, c, 0.5 * kPi, kPi);
  cairo_line_to(cr, cx - a, cy + a);
  cairo_arc(cr, cx - r + c, cy + a - c, c, 0.5 * kPi, kPi);
  cairo_arc(cr, cx - r + c, cy - a + c, c, kPi, 1.5 * kPi);
  cairo_line_to(cr, cx - a, cy - a);
  cairo_close_path(cr);
}

}  // namespace

ArtColor ArtColor::Shade(double factor) const {
  if (factor <= 1.0) return {r * factor, g * factor, b * factor, a};
  // A factor of 1.5 goes halfway to white, turning 0.4 into 0.7; from 2 up the colour is pure
  // white.
  const double t = std::min(factor - 1.0, 1.0);
  return {r + (1.0 - r) * t, g + (1.0 - g) * t, b + (1.0 - b) * t, a};
}

void ShapePath::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Larger corner arcs would overlap. The sides must not be negative, since std::clamp needs an
  // upper bound no lower than 0.
  radius = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -0.5 * kPi, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, 0.5 * kPi);
  cairo_arc(cr, x + radius, y + h - radius, radius, 0.5 * kPi, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void ShapePath::Polygon(cairo_t* cr, int corners, double cx, double cy, double radius, double turnDegrees) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < corners; ++i) {
    // Angle 0 points right in Cairo, so a quarter turn back puts corner 0 at the top; y grows
    // downwards, so corners follow clockwise.
    const double angle = (turnDegrees + 360.0 * i / corners) * kPi / 180.0 - kPi / 2.0;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void ShapePath::Star(cairo_t* cr, int points, double cx, double cy, double outer, double inner) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate at half steps: 36 degrees apart for five points.
    const double angle = kPi * i / points - kPi / 2.0;
    const double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void ShapePath::Append(cairo_t* cr, int shape, double cx, double cy, double radius) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  switch (shape) {
    case kSquare: {
      const double half = kSquareHalf * radius;
      RoundedRect(cr, cx - half, cy - half, 2 * half, 2 * half, kSquareCorner * radius);
      return;
    }
    case kOctagon:
      Polygon(cr, 8, cx, cy, radius, kOctagonTurn);
      return;
    case kCross:
      CrossPath(cr, cx, cy, radius);
      return;
    case kStar:
      // A star's points reach further than its body: a bit more radius keeps
      // it as heavy as the other shapes.
      Star(cr, 5, cx, cy + 0.06 * radius, radius * 1.04, radius * 1.04 * kStarInner);
      return;
    case kEmptyOctagon:
      // Both octagons run the same way round, so the winding rule would fill the hole. The rule is
      // read when the path is filled: appending another shape before that switches it back.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      Polygon(cr, 8, cx, cy, radius, kOctagonTurn);
      Polygon(cr, 8, cx, cy, radius * kHoleRatio, kOctagonTurn);
      return;
    case kCircle:
    default:
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, radius * 0.92, 0, 2 * kPi);
      return;
  }
}

ArtColor ShapePath::Colour(int shape) {
  if (shape < 0 || shape >= kShapeCount) return Hex(0xB0B8C4);
  return kShapeColours[static_cast<std::size_t>(shape)];
}

FaceSpot ShapePath::Face(int shape) {
  // An unknown number draws as a circle in Append, so it gets the circle's face spot too.
  if (shape < 0 || shape >= kShapeCount) return kFaceSpots[kCircle];
  return kFaceSpots[static_cast<std::size_t>(shape)];
}

}  // namespace zorvane
