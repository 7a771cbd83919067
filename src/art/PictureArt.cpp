/*
 * Paints the tutorial pages as still scenes in fixed 880 by 495 coordinates. Each page starts with
 * the backdrop, which also sets the rounded clip that the rest of the page is drawn through. Next
 * comes either a lit and a dimmed half or a dividing line, and then the props, figures, hands and
 * tick or cross badges are layered on top. Figures, gates and shape badges come from the character
 * and track art, while the props drawn here share the ground line as their reference.
 */
#include "art/PictureArt.h"

#include <cmath>

#include "art/ArtPaint.h"
#include "art/CharacterArt.h"
#include "art/ShapePath.h"
#include "art/TrackArt.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = PictureArt::kWidth;
constexpr double kH = PictureArt::kHeight;
constexpr double kGroundY = 400.0;
constexpr double kHalf = kW / 2.0;
constexpr ArtColor kInk = Hex(0x25304A);
constexpr ArtColor kWhite = Hex(0xFFFFFF);
constexpr int kHero = 0;  // the first character stars in every picture

void Backdrop(cairo_t* cr) {
  ShapePath::RoundedRect(cr, 0, 0, kW, kH, 30);
  // Preserving the path lets the same rounded rectangle be filled with sky. The clip is not reset
  // here, so later drawing on the page also keeps the rounded corners.
  cairo_clip_preserve(cr);
  ArtPaint::VerticalGradient(cr, 0, kGroundY, Hex(0x7CCBFF), Hex(0xDDF3FF));
  cairo_fill(cr);
  cairo_move_to(cr, 0, kGroundY);
  // The hills make one and a half waves between y 290 and 370, always above the ground line. The
  // width is a multiple of the 8-pixel step, so the last point falls exactly on the right edge.
  for (double x = 0; x <= kW; x += 8) cairo_line_to(cr, x, 330 - 40 * std::sin(x / kW * 3 * kPi + 0.6));
  cairo_line_to(cr, kW, kGroundY);
  cairo_close_path(cr);
  Hex(0xB4E6C4).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kGroundY, kW, kH - kGroundY);
  Hex(0x4FAF63).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kGroundY, kW, 14);
  Hex(0x7EDB8A).Use(cr);
  cairo_fill(cr);
}

// Lights one half and dims the other, with a dashed line between them.
void Halves(cairo_t* cr, bool leftLit) {
  // The lit half gets a pale veil and the other a dark one; leftLit only swaps which starts at x 0
  // and which at 440.
  cairo_rectangle(cr, leftLit ? 0 : kHalf, 0, kHalf, kH);
  Hex(0xFFFFFF, 0.32).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, leftLit ? kHalf : 0, 0, kHalf, kH);
  Hex(0x1A2540, 0.22).Use(cr);
  cairo_fill(cr);
  const double dash[] = {18.0, 14.0};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, kHalf, 16);
  cairo_line_to(cr, kHalf, kH - 16);
  ArtPaint::Stroke(cr, 5, Hex(0xFFFFFF, 0.9));
  // The dash pattern is context state that outlasts the stroke, so it is cleared here; otherwise
  // the outlines drawn afterwards would be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A hand pointing up, its fingertip at (x, y), with ripples of a tap.
void TappingHand(cairo_t* cr, double x, double y) {
  // The ripples have radii 32 and 48 and fade from alpha 0.6 to 0.3.
  for (int i = 1; i <= 2; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 16.0 + 16.0 * i, 0, 2 * kPi);
    ArtPaint::Stroke(cr, 5, Hex(0xFFFFFF, 0.9 - 0.3 * i));
  }
  ShapePath::RoundedRect(cr, x - 13, y, 26, 70, 13);
  ShapePath::RoundedRect(cr, x - 15, y + 44, 62, 62, 20);
  ShapePath::RoundedRect(cr, x - 40, y + 62, 34, 22, 11);
  // Finger, fist and thumb form one path. It is stroked first and filled with white afterwards,
  // which hides the inner half of the stroke and the seams where the parts overlap, leaving a
  // 4-pixel outline around the whole hand.
  cairo_path_t* hand = cairo_copy_path(cr);
  ArtPaint::Stroke(cr, 8, kInk);
  cairo_append_path(cr, hand);
  kWhite.Use(cr);
  cairo_fill(cr);
  cairo_path_destroy(hand);
  ShapePath::RoundedRect(cr, x - 11, y + 104, 58, 20, 6);
  Hex(0x3F7DE8).Use(cr);
  cairo_fill(cr);
}

void DashedArc(cairo_t* cr, double x0, double x1, double ground, double apex) {
  const double dash[] = {12.0, 10.0};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, x0, ground);
  // The curve does not touch its control points. Its top lies at a quarter of ground plus three
  // quarters of (apex - 60): with ground 372 and apex 200 that is 93 + 105 = 198.
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, apex - 60, x0 + (x1 - x0) * 0.8, apex - 60, x1, ground);
  ArtPaint::Stroke(cr, 5, kInk);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// When up is false the chevron points right, not down.
void Chevron(cairo_t* cr, double x, double y, double size, bool up) {
  cairo_new_path(cr);
  if (up) {
    cairo_move_to(cr, x - size, y + size * 0.5);
    cairo_line_to(cr, x, y - size * 0.5);
    cairo_line_to(cr, x + size, y + size * 0.5);
  } else {
    cairo_move_to(cr, x - size * 0.5, y - size);
    cairo_line_to(cr, x + size * 0.5, y);
    cairo_line_to(cr, x - size * 0.5, y + size);
  }
  ArtPaint::Stroke(cr, 8, kInk);
}

void Badge(cairo_t* cr, double x, double y, bool good) {
  ArtPaint::Disc(cr, x, y, 30, good ? Hex(0x2ECC71) : Hex(0xE74C3C));
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 30, 0, 2 * kPi);
  ArtPaint::Stroke(cr, 5, kWhite);
  if (good) {
    cairo_move_to(cr, x - 14, y + 1);
    cairo_line_to(cr, x - 4, y + 12);
    cairo_line_to(cr, x + 15, y - 11);
  } else {
    cairo_move_to(cr, x - 12, y - 12);
    cairo_line_to(cr, x + 12, y + 12);
    cairo_move_to(cr, x + 12, y - 12);
    cairo_line_to(cr, x - 12, y + 12);
  }
  ArtPaint::Stroke(cr, 8, kWhite);
}

void SpikeBall(cairo_t* cr, double x, double y, double r) {
  ShapePath::Star(cr, 10, x, y, r, r * 0.65);
  Hex(0xB0BEC5).Use(cr);
  cairo_fill(cr);
  // The disc is slightly larger than the star's inner radius of 0.65 r, so it covers the inner
  // corners and only the points stick out.
  ArtPaint::Disc(cr, x, y, r * 0.66, Hex(0x37474F));
}

void DrawLeftHalf(cairo_t* cr, const ArtBox&) {
  Backdrop(cr);
  Halves(cr, true);
  // Both ends of the arc and the starting figure sit at 372, the ground line less the figure's
  // size of 28.
  const double ground = kGroundY - 28;
  SpikeBall(cr, 290, kGroundY - 24, 26);
  DashedArc(cr, 175, 405, ground, 200);
  // The starting figure is drawn into a group and faded as a whole. Fading its parts one by one
  // would let them show through each other.
  cairo_push_group(cr);
  CharacterArt::DrawFigure(cr, kHero, ShapePath::kCircle, 175, ground, 28);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.45);
  CharacterArt::DrawFigure(cr, kHero, ShapePath::kCircle, 290, 168, 30);
  Chevron(cr, 290, 112, 14, true);
  Chevron(cr, 290, 92, 14, true);
  TappingHand(cr, 96, 236);
}

void DrawRightHalf(cairo_t* cr, const ArtBox&) {
  Backdrop(cr);
  Halves(cr, false);
  const int shapes[] = {ShapePath::kSquare, ShapePath::kCircle, ShapePath::kOctagon};
  for (int i = 0; i < 3; ++i) {
    // Figures stand at x 500, 610 and 720, with a chevron halfway between neighbours and none
    // after the last.
    const double x = 500 + 110.0 * i;
    CharacterArt::DrawFigure(cr, kHero, shapes[i], x, 190, 34);
    if (i < 2) Chevron(cr, x + 55, 190, 13, false);
  }
  CharacterArt::DrawFigure(cr, kHero, ShapePath::kCircle, 560, kGroundY - 30, 30);
  TappingHand(cr, 790, 250);
}

void DrawGates(cairo_t* cr, const ArtBox&) {
  Backdrop(cr);
  // Here the line separates two examples, the matching one on the left and the failing one on the
  // right, not two tap areas.
  cairo_move_to(cr, kHalf, 40);
  cairo_line_to(cr, kHalf, kH - 40);
  ArtPaint::Stroke(cr, 4, Hex(0xFFFFFF, 0.8));
  // As on the track: a beam from the sky to the ground, its badge at the
  // figure's height.
  const double beam = 26, badge = 76, figureY = kGroundY - 34;
  TrackArt::DrawGate(cr, ShapePath::kStar, 250, -10, beam, kGroundY + 10, figureY - 70, badge);
  CharacterArt::DrawFigure(cr, kHero, ShapePath::kStar, 268, figureY, 34);
  Badge(cr, 340, 110, true);
  TrackArt::DrawGate(cr, ShapePath::kCircle, 650, -10, beam, kGroundY + 10, figureY - 70, badge);
  // The square stops at x 606, short of the circle gate at 650, while the star on the left is
  // drawn at its own gate.
  CharacterArt::DrawFigure(cr, kHero, ShapePath::kSquare, 606, figureY, 34);
  Badge(cr, 740, 110, false);
}

// A spring pad on the ground at x: a coil under a plate, with spikes up
// when the figure's shape does not match its badge.
void SpringPad(cairo_t* cr, double x, bool spiked) {
  const double top = kGroundY - 34;
  cairo_move_to(cr, x - 34, kGroundY);
  // The coil zigzags up from y 394 to 369, so its top end is hidden by the plate drawn next, which
  // covers 366 to 378.
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, x + (i % 2 == 0 ? 30 : -30), kGroundY - 6 - i * 5);
  ArtPaint::Stroke(cr, 6, Hex(0x90A4AE));
  ShapePath::RoundedRect(cr, x - 60, top, 120, 12, 5);
  Hex(0xFFB300).Use(cr);
  cairo_fill(cr);
  if (!spiked) return;
  for (int i = 0; i < 5; ++i) {
    // Five spikes, 20 wide and 24 apart, run from x - 58 to x + 58 and so stay within the 120-wide
    // plate.
    const double sx = x - 48 + i * 24;
    cairo_move_to(cr, sx - 10, top);
    cairo_line_to(cr, sx, top - 26);
    cairo_line_to(cr, sx + 10, top);
    cairo_close_path(cr);
  }
  Hex(0xCFD8DC).Use(cr);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 2, kInk);
}

void DrawSpring(cairo_t* cr, const ArtBox&) {
  Backdrop(cr);
  cairo_move_to(cr, kHalf, 40);
  cairo_line_to(cr, kHalf, kH - 40);
  ArtPaint::Stroke(cr, 4, Hex(0xFFFFFF, 0.8));
  // Matching: the pad's badge is the figure's shape, and it flies.
  SpringPad(cr, 200, false);
  TrackArt::DrawBadge(cr, ShapePath::kCircle, 200, kGroundY - 100, 64);
  DashedArc(cr, 200, 400, kGroundY - 60, 300);
  CharacterArt::DrawFigure(cr, kHero, ShapePath::kCircle, 330, 110, 30);
  Badge(cr, 120, 110, true);
  // Not matching: spikes.
  SpringPad(cr, 640, true);
  TrackArt::DrawBadge(cr, ShapePath::kStar, 640, kGroundY - 110, 64);
  CharacterArt::DrawFigure(cr, kHero, ShapePath::kSquare, 540, kGroundY - 34, 34);
  Badge(cr, 760, 110, false);
}

}  // namespace

void PictureArt::Register(ArtRegistry& registry) {
  // The drawers ignore the box they are given and use kWidth and kHeight directly, so each page
  // has to be registered at exactly that size.
  registry.Add({"tutorial_left_half", {}, kWidth, kHeight, 0, ArtPage::kPictures, DrawLeftHalf});
  registry.Add({"tutorial_right_half", {}, kWidth, kHeight, 0, ArtPage::kPictures, DrawRightHalf});
  registry.Add({"tutorial_gates", {}, kWidth, kHeight, 0, ArtPage::kPictures, DrawGates});
  registry.Add({"tutorial_spring", {}, kWidth, kHeight, 0, ArtPage::kPictures, DrawSpring});
}

}  // namespace zorvane
