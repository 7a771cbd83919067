/*
 * Paints a face from a FaceLook, with every length a share of f so it scales with the figure. Draw
 * lays the blush first, then the eyes, then the mouth, so the features stay on top of the cheeks.
 * Cairo's y axis points down, so arcs from 0 to pi are lower halves. Disc and Stroke both leave
 * the path empty, and the branches that begin with a bare move_to depend on that.
 */
#include "art/FaceArt.h"

#include <cmath>
#include <initializer_list>

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ArtColor kInk = Hex(0x1E2233);
constexpr ArtColor kWhite = Hex(0xFFFFFF);
constexpr double kEyeX = 0.34;  // of f, each side of the centre
constexpr double kEyeY = -0.12;
constexpr double kEyeR = 0.18;
constexpr double kPupilR = 0.095;
constexpr double kLookX = 0.045;  // pupils look ahead, to the right
constexpr double kMouthY = 0.34;

void Disc(cairo_t* cr, double x, double y, double r, const ArtColor& colour) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  colour.Use(cr);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, double width, const ArtColor& colour) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  colour.Use(cr);
  cairo_stroke(cr);
}

void Eye(cairo_t* cr, double x, double y, double f, double size) {
  Disc(cr, x, y, kEyeR * f * size, kWhite);
  const double px = x + kLookX * f * size;
  // The pupil moves right by 0.045f and has a radius of 0.095f, so it reaches about 0.14f and
  // stays within the white's 0.18f. The factor size scales this too, which lets the single large
  // eye reuse the routine at 1.7.
  Disc(cr, px, y + 0.01 * f, kPupilR * f * size, kInk);
  Disc(cr, px + 0.03 * f * size, y - 0.035 * f * size, 0.03 * f * size, kWhite);
}

void PairOfEyes(cairo_t* cr, double cx, double cy, double f) {
  Eye(cr, cx - kEyeX * f, cy + kEyeY * f, f, 1.0);
  Eye(cr, cx + kEyeX * f, cy + kEyeY * f, f, 1.0);
}

void Eyes(cairo_t* cr, const FaceLook& look, double cx, double cy, double f) {
  const double ey = cy + kEyeY * f;
  switch (look.eyes) {
    case EyeStyle::kRound:
      PairOfEyes(cr, cx, cy, f);
      return;
    case EyeStyle::kDot:
      Disc(cr, cx - kEyeX * f, ey, 0.11 * f, kInk);
      Disc(cr, cx + kEyeX * f, ey, 0.11 * f, kInk);
      return;
    case EyeStyle::kSleepy:
      for (double side : {-1.0, 1.0}) {
        const double x = cx + side * kEyeX * f;
        cairo_new_path(cr);
        // The lower half of the eye, closed along ey, where the lid line is drawn. The pupil's
        // centre is 0.07f down with a radius of 0.07f, so its top just touches the lid. The lid
        // goes on last to cover that edge.
        cairo_arc(cr, x, ey, kEyeR * f, 0, kPi);
        cairo_close_path(cr);
        kWhite.Use(cr);
        cairo_fill(cr);
        Disc(cr, x + kLookX * f, ey + 0.07 * f, 0.07 * f, kInk);
        cairo_move_to(cr, x - kEyeR * f * 1.1, ey);
        cairo_line_to(cr, x + kEyeR * f * 1.1, ey);
        Stroke(cr, 0.06 * f, kInk);
      }
      return;
    case EyeStyle::kHappy:
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // From 1.1 pi to 1.9 pi the arc passes over the top, giving an arch; the centre sits 0.06f
        // lower to make up for it.
        cairo_arc(cr, cx + side * kEyeX * f, ey + 0.06 * f, 0.13 * f, kPi * 1.1, kPi * 1.9);
        Stroke(cr, 0.075 * f, kInk);
      }
      return;
    case EyeStyle::kCyclops:
      Eye(cr, cx + 0.03 * f, ey - 0.02 * f, f, 1.7);
      return;
    case EyeStyle::kVisor:
      ShapePath::RoundedRect(cr, cx - 0.62 * f, ey - 0.17 * f, 1.24 * f, 0.34 * f, 0.17 * f);
      kInk.Use(cr);
      cairo_fill(cr);
      // The glint runs from 0.1f left of the centre to 0.52f right, so the visor too seems to look
      // right.
      ShapePath::RoundedRect(cr, cx - 0.1 * f, ey - 0.07 * f, 0.62 * f, 0.12 * f, 0.06 * f);
      look.accent.Use(cr);
      cairo_fill(cr);
      return;
    case EyeStyle::kGlasses:
      PairOfEyes(cr, cx, cy, f);
      cairo_new_path(cr);
      cairo_arc(cr, cx - kEyeX * f, ey, 0.25 * f, 0, 2 * kPi);
      // Starts the second rim apart from the first, or a line would cross between them. The bridge
      // ends at 0.09f, where each rim's inner edge lies: 0.34f less 0.25f.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + kEyeX * f, ey, 0.25 * f, 0, 2 * kPi);
      cairo_move_to(cr, cx - 0.09 * f, ey);
      cairo_line_to(cr, cx + 0.09 * f, ey);
      Stroke(cr, 0.06 * f, kInk);
      return;
    case EyeStyle::kAngry:
      PairOfEyes(cr, cx, cy, f);
      for (double side : {-1.0, 1.0}) {
        // Outer end high, inner end low: the brows drop 0.13f towards the nose, and side mirrors
        // them.
        cairo_move_to(cr, cx + side * 0.56 * f, ey - 0.3 * f);
        cairo_line_to(cr, cx + side * 0.14 * f, ey - 0.17 * f);
        Stroke(cr, 0.08 * f, kInk);
      }
      return;
    case EyeStyle::kGlow:
      for (double side : {-1.0, 1.0}) {
        // The wide, faint disc goes under the solid one to form a halo.
        Disc(cr, cx + side * kEyeX * f, ey, 0.2 * f,
             ArtColor{look.accent.r, look.accent.g, look.accent.b, 0.35});
        Disc(cr, cx + side * kEyeX * f, ey, 0.12 * f, look.accent);
      }
      return;
    case EyeStyle::kMask:
      cairo_new_path(cr);
      // Reaches 3f to each side so that the band wraps the whole figure; DrawFigure trims the
      // excess when it fills the shape.
      cairo_rectangle(cr, cx - 3.0 * f, ey - 0.22 * f, 6.0 * f, 0.44 * f);
      look.accent.Use(cr);
      cairo_fill(cr);
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + side * kEyeX * f, ey);
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, 0.15 * f, 0, 2 * kPi);
        // Undoes the squash before the fill; the path keeps its flattened form.
        cairo_restore(cr);
        kWhite.Use(cr);
        cairo_fill(cr);
      }
      return;
  }
}

void Mouth(cairo_t* cr, MouthStyle mouth, double cx, double cy, double f) {
  const double my = cy + kMouthY * f;
  const double mx = cx + 0.04 * f;
  switch (mouth) {
    case MouthStyle::kNone:
      return;
    case MouthStyle::kSmile:
      cairo_new_path(cr);
      // The centre is raised by 0.12f so the corners of the smile end almost exactly at my, and
      // its lowest point is 0.08f below.
      cairo_arc(cr, mx, my - 0.12 * f, 0.2 * f, kPi * 0.2, kPi * 0.8);
      Stroke(cr, 0.07 * f, kInk);
      return;
    case MouthStyle::kGrin:
      cairo_new_path(cr);
      cairo_arc(cr, mx, my - 0.06 * f, 0.2 * f, 0, kPi);
      cairo_close_path(cr);
      kInk.Use(cr);
      cairo_fill(cr);
      Disc(cr, mx + 0.04 * f, my + 0.08 * f, 0.08 * f, Hex(0xFF6F91));
      return;
    case MouthStyle::kO:
      Disc(cr, mx, my, 0.09 * f, kInk);
      return;
    case MouthStyle::kFlat:
      cairo_move_to(cr, mx - 0.14 * f, my);
      cairo_line_to(cr, mx + 0.14 * f, my);
      Stroke(cr, 0.07 * f, kInk);
      return;
    case MouthStyle::kMustache:
      for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // Two lower half circles whose centres lie one radius either side of mx, so they meet in
        // the middle.
        cairo_arc(cr, mx + side * 0.13 * f, my - 0.06 * f, 0.13 * f, 0, kPi);
        Stroke(cr, 0.09 * f, Hex(0x5D4037));
      }
      return;
  }
}

}  // namespace

void FaceArt::Draw(cairo_t* cr, const FaceLook& look, double cx, double cy, double f, bool withMouth) {
  // Line width, cap and colour set by the features stay inside this save, so the caller's own
  // settings survive.
  cairo_save(cr);
  // Without a mouth there is no blush either: the narrow face has only its eyes.
  if (look.blush && withMouth) {
    for (double side : {-1.0, 1.0}) {
      Disc(cr, cx + side * 0.52 * f, cy + 0.18 * f, 0.12 * f, Hex(0xFF5C8A, 0.45));
    }
  }
  Eyes(cr, look, cx, cy, f);
  if (withMouth) Mouth(cr, look.mouth, cx, cy, f);
  cairo_restore(cr);
}

}  // namespace zorvane
