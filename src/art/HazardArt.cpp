/*
 * Paints steel hazards and the spring into boxes whose sizes Register sets. The usual course is a
 * path, a light-to-dark vertical gradient, cairo_fill_preserve and then an ink stroke along the
 * same path; a plain fill would leave nothing to stroke. Later layers hide the rough edges of
 * earlier ones, so the order of painting matters. SpikeRow serves both standing and hanging
 * spikes, and DrawSpikedWall takes its colours as arguments so that one wall can appear in several
 * looks.
 */
#include "art/HazardArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArtPaint.h"
#include "art/ShapePath.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ArtColor kSteelLight = Hex(0xE3EAEE);
constexpr ArtColor kSteelDark = Hex(0x7E909A);
constexpr ArtColor kSteelInk = Hex(0x2E3B43);
constexpr ArtColor kDanger = Hex(0xE53935);

// Triangles standing on `base` (or hanging from it when down), point at tip.
void SpikeRow(cairo_t* cr, int count, double x0, double width, double base, double tip) {
  const double step = width / count;
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    // Each side is drawn in by 6 percent of the step, so neighbouring bases keep a gap of 12
    // percent for the ink line.
    cairo_move_to(cr, x0 + i * step + step * 0.06, base);
    cairo_line_to(cr, x0 + (i + 0.5) * step, tip);
    cairo_line_to(cr, x0 + (i + 1) * step - step * 0.06, base);
    cairo_close_path(cr);
  }
  // Sorting the two heights keeps the light end on top for hanging spikes as well, where tip is
  // greater than base.
  ArtPaint::VerticalGradient(cr, std::min(base, tip), std::max(base, tip), kSteelLight, kSteelDark);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 2.5, kSteelInk);
}

void DrawSpikeBall(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  // The tips stop 3 pixels short of the box, which leaves room for the outer half of the 3 pixel
  // outline. The ball drawn next has a radius of 0.66c, slightly above the star's 0.62c, and so
  // covers the roots of the spikes.
  ShapePath::Star(cr, 12, c, c, c - 3.0, c * 0.62);
  ArtPaint::VerticalGradient(cr, 0, box.height, kSteelLight, kSteelDark);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 3.0, kSteelInk);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.66, 0, 2 * kPi);
  ArtPaint::Ball(cr, c, c, c * 0.66, Hex(0x5B6B78), Hex(0x1F2A33));
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 3.0, kSteelInk);
  ArtPaint::Gloss(cr, c - c * 0.22, c - c * 0.28, c * 0.22, 0.35);
}

void DrawSaw(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  const int teeth = 18;
  cairo_new_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double a0 = 2 * kPi * i / teeth;
    // Each tooth takes 20 degrees: a slope of 15 from the root circle out to the tip, then a steep
    // drop of 5 to the next root. That gives the blade its raked look and a direction.
    const double a1 = a0 + 2 * kPi / teeth * 0.75;
    cairo_line_to(cr, c + (c - 14) * std::cos(a0), c + (c - 14) * std::sin(a0));
    cairo_line_to(cr, c + (c - 2) * std::cos(a1), c + (c - 2) * std::sin(a1));
  }
  cairo_close_path(cr);
  ArtPaint::VerticalGradient(cr, 0, box.height, kSteelLight, kSteelDark);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 2.5, kSteelInk);
  ArtPaint::Disc(cr, c, c, c * 0.48, kSteelDark.Shade(1.1));
  ArtPaint::Disc(cr, c, c, c * 0.2, kDanger);
  // Disc has filled and cleared its path, so the hub's circle is laid again for the outline.
  cairo_arc(cr, c, c, c * 0.2, 0, 2 * kPi);
  ArtPaint::Stroke(cr, 3.0, kSteelInk);
  for (int i = 0; i < 3; ++i) {
    const double a = 2 * kPi * i / 3 + 0.4;
    // At 0.34c the bolts sit midway on the plate ring between the hub at 0.2c and the rim at
    // 0.48c. For c = 64 that is 21.8, between 12.8 and 30.7, with room for their radius of 4.5.
    ArtPaint::Disc(cr, c + c * 0.34 * std::cos(a), c + c * 0.34 * std::sin(a), 4.5, kSteelInk);
  }
}

void DrawSawAnchor(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  ShapePath::Polygon(cr, 6, c, c, c * 0.9, 0.0);
  ArtPaint::VerticalGradient(cr, 0, box.height, kSteelLight, kSteelDark);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 3.0, kSteelInk);
  ArtPaint::Disc(cr, c, c, c * 0.35, kSteelInk);
  ArtPaint::Disc(cr, c - c * 0.08, c - c * 0.08, c * 0.12, kSteelLight);
}

void DrawSpikes(cairo_t* cr, const ArtBox& box) {
  // The bases end at height - 10, below the upper edge of the plate at height - 12, so the plate
  // drawn next hides them and their outline.
  SpikeRow(cr, box.numbers[0], 2, box.width - 4, box.height - 10, 4);
  ShapePath::RoundedRect(cr, 1, box.height - 12, box.width - 2, 11, 4);
  Hex(0x37474F).Use(cr);
  cairo_fill(cr);
}

void DrawSideSpikes(cairo_t* cr, const ArtBox& box) {
  const int count = 4;
  const double step = box.height / count;
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    // The 2 pixels taken off each end keep the bases apart: in a 112 pixel box the first spike
    // runs from 2 to 26 with its tip at 14.
    cairo_move_to(cr, box.width - 1, i * step + 2);
    cairo_line_to(cr, 1, (i + 0.5) * step);
    cairo_line_to(cr, box.width - 1, (i + 1) * step - 2);
    cairo_close_path(cr);
  }
  kSteelLight.Use(cr);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 2.0, kSteelInk);
}

void DrawCeiling(cairo_t* cr, const ArtBox& box) {
  const double w = box.width, h = box.height;
  const double spikes = 24.0;
  cairo_rectangle(cr, 0, 0, w, h - spikes);
  ArtPaint::VerticalGradient(cr, 0, h, Hex(0x46536A), Hex(0x2B3447));
  cairo_fill(cr);
  for (double y = 20; y < h - spikes - 20; y += 40) {
    for (double x = 20; x < w; x += 54)
      ArtPaint::Disc(cr, x + std::fmod(y, 80.0) * 0.35, y, 4, Hex(0x5E6C85));
  }
  ArtPaint::WarningStripes(cr, 0, h - spikes - 14, w, 14, 14);
  SpikeRow(cr, 8, 0, w, h - spikes, h - 2);
}

void DrawWall(cairo_t* cr, const ArtBox& box) {
  HazardArt::DrawSpikedWall(cr, box.width, box.height, Hex(0xD84343), Hex(0xA32424), Hex(0x7F1B1B),
                            {1, 1, 1, 1});
}

void DrawSpring(cairo_t* cr, const ArtBox& box) {
  const double w = box.width, h = box.height;
  const int loops = 4;
  const double top = 24.0;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.28, h - 4);
  for (int i = 0; i < loops * 2; ++i) {
    // The wire crosses from side to side twice per loop, rising evenly. At a height of 128 it
    // climbs from 124 to 24 in eight steps of 12.5, and the plate drawn last, from 2 to 26, covers
    // its end.
    const double y = h - 4 - (h - 4 - top) * (i + 1) / (loops * 2.0);
    cairo_line_to(cr, i % 2 == 0 ? w * 0.72 : w * 0.28, y);
  }
  // Stroke clears the path, so a copy is kept for the second pass. The light line of 6 over the
  // dark one of 12 leaves 3 pixels of ink on each side. The copy is ours to destroy.
  cairo_path_t* coil = cairo_copy_path(cr);
  ArtPaint::Stroke(cr, 12.0, kSteelInk);
  cairo_append_path(cr, coil);
  ArtPaint::Stroke(cr, 6.0, kSteelLight);
  cairo_path_destroy(coil);
  ShapePath::RoundedRect(cr, w * 0.06, 2, w * 0.88, 24, 10);
  ArtPaint::VerticalGradient(cr, 2, 26, Hex(0xFF7A59), kDanger);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 3.0, Hex(0x8E1B1B));
}

void DrawSpringPad(cairo_t* cr, const ArtBox& box) {
  ShapePath::RoundedRect(cr, 1, 1, box.width - 2, box.height - 2, 6);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  ArtPaint::WarningStripes(cr, 0, 0, box.width, box.height, 14);
  cairo_restore(cr);
  ArtPaint::Stroke(cr, 3.0, Hex(0x2B2D42));
}

}  // namespace

void HazardArt::DrawSpikedWall(cairo_t* cr, double w, double h, const ArtColor& faceTop,
                               const ArtColor& faceBottom, const ArtColor& mortar,
                               const ArtColor& spikeTint) {
  const double spikeDepth = 18.0;
  // The block starts 2 pixels left of the spikes' bases, so no gap shows between wall and steel.
  ShapePath::RoundedRect(cr, spikeDepth - 2, 0, w - spikeDepth + 2, h, 6);
  ArtPaint::VerticalGradient(cr, 0, h, faceTop, faceBottom);
  cairo_fill(cr);
  cairo_new_path(cr);
  for (double y = 22; y < h; y += 22) {
    cairo_rectangle(cr, spikeDepth, y, w - spikeDepth, 3);
    // Each pass draws the line under one course and the upright joints within it. At y = 22 the
    // remainder is 22 and the joints shift by 26, half a block; at y = 44 it is 0 and they do not,
    // which gives a running bond.
    const double shift = std::fmod(y, 44.0) < 22.0 ? 0.0 : 26.0;
    for (double x = spikeDepth + shift; x < w; x += 52) cairo_rectangle(cr, x, y - 22, 3, 22);
  }
  mortar.Use(cr);
  cairo_fill(cr);
  ArtPaint::WarningStripes(cr, spikeDepth, 0, w - spikeDepth, 16, 12);
  cairo_new_path(cr);
  const int count = 9;
  const double step = h / count;
  for (int i = 0; i < count; ++i) {
    cairo_move_to(cr, spikeDepth, i * step + 2);
    cairo_line_to(cr, 1, (i + 0.5) * step);
    cairo_line_to(cr, spikeDepth, (i + 1) * step - 2);
    cairo_close_path(cr);
  }
  // The tint multiplies channel by channel, so all ones keeps plain steel; its alpha is ignored
  // and the spikes stay opaque.
  ArtColor{kSteelLight.r * spikeTint.r, kSteelLight.g * spikeTint.g, kSteelLight.b * spikeTint.b, 1.0}.Use(
      cr);
  cairo_fill_preserve(cr);
  ArtPaint::Stroke(cr, 2.0, kSteelInk);
}

void HazardArt::Register(ArtRegistry& registry) {
  registry.Add({"spike_ball", {}, 128, 128, 0, ArtPage::kSprites, DrawSpikeBall});
  registry.Add({"saw", {}, 128, 128, 0, ArtPage::kSprites, DrawSaw});
  registry.Add({"saw_anchor", {}, 64, 64, 0, ArtPage::kSprites, DrawSawAnchor});
  // The name carries no number, so the painter's spike count is put in the first slot by hand:
  // three here, four for the spring's.
  registry.Add({"spikes", {}, 192, 80, 0, ArtPage::kSprites, [](cairo_t* cr, const ArtBox& box) {
                  DrawSpikes(cr, {box.width, box.height, {3, 0}});
                }});
  registry.Add({"spring_spikes", {}, 192, 64, 0, ArtPage::kSprites, [](cairo_t* cr, const ArtBox& box) {
                  DrawSpikes(cr, {box.width, box.height, {4, 0}});
                }});
  registry.Add({"spikes_side", {}, 16, 112, 0, ArtPage::kSprites, DrawSideSpikes});
  registry.Add({"ceiling_spikes", {}, 256, 256, 0, ArtPage::kSprites, DrawCeiling});
  registry.Add({"hazard_wall", {}, 128, 236, 0, ArtPage::kSprites, DrawWall});
  registry.Add({"spring", {}, 128, 128, 0, ArtPage::kSprites, DrawSpring});
  registry.Add({"spring_pad", {}, 160, 32, 0, ArtPage::kSprites, DrawSpringPad});
}

}  // namespace zorvane
