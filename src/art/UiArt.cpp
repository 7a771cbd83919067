#include "art/UiArt.h"

#include "art/ArtPaint.h"
#include "art/IconArt.h"
#include "art/ShapePath.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ArtColor Grey(double v, double a = 1.0) { return {v, v, v, a}; }

// The corner radius is the slice inset, so the straight edges stretch
// and the arcs do not.
void DrawRounded(cairo_t* cr, const ArtBox& box) {
  const double r = box.height < box.width ? box.height / 2.0 : box.width * 0.375;
  ShapePath::RoundedRect(cr, 0, 0, box.width, box.height, r);
  Grey(1.0).Use(cr);
  cairo_fill(cr);
}

void DrawPanel(cairo_t* cr, const ArtBox& box) {
  const double r = 30.0;
  ShapePath::RoundedRect(cr, 0, 0, box.width, box.height, r);
  Grey(1.0).Use(cr);
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, 3, 3, box.width - 6, box.height - 6, r - 3);
  ArtPaint::Stroke(cr, 3.0, Grey(0.86));
}

void DrawButton(cairo_t* cr, const ArtBox& box) {
  const double r = 30.0;
  const double lip = 8.0;
  ShapePath::RoundedRect(cr, 0, 0, box.width, box.height, r);
  Grey(0.72).Use(cr);
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, 0, 0, box.width, box.height - lip, r);
  ArtPaint::VerticalGradient(cr, 0, box.height - lip, Grey(1.0), Grey(0.9));
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, 6, 4, box.width - 12, 14, 7);
  Grey(1.0, 0.35).Use(cr);
  cairo_fill(cr);
}

// The shop's character tiles: a card whose colour and rim say whether the
// character is for sale, owned, or the one equipped.
void DrawTile(cairo_t* cr, const ArtBox& box, ArtColor top, ArtColor bottom, ArtColor rim, double rimWidth) {
  const double r = 26.0;
  ShapePath::RoundedRect(cr, 0, 0, box.width, box.height, r);
  ArtPaint::VerticalGradient(cr, 0, box.height, top, bottom);
  cairo_fill(cr);
  const double inset = rimWidth / 2.0 + 1.0;
  ShapePath::RoundedRect(cr, inset, inset, box.width - 2 * inset, box.height - 2 * inset, r - inset);
  ArtPaint::Stroke(cr, rimWidth, rim);
}

void DrawTileForSale(cairo_t* cr, const ArtBox& box) {
  DrawTile(cr, box, Hex(0x2E3550), Hex(0x1E2338), Hex(0x4A5578), 3.0);
}

void DrawTileOwned(cairo_t* cr, const ArtBox& box) {
  DrawTile(cr, box, Hex(0x3C7BD9), Hex(0x2A5BB0), Hex(0x8DB8F5), 3.0);
}

// A white rim, not gold: a yellow rim is the keyboard focus's alone.
void DrawTileEquipped(cairo_t* cr, const ArtBox& box) {
  DrawTile(cr, box, Hex(0x35B567), Hex(0x21864A), Hex(0xF2FFF6), 5.0);
}

// A button painted in its own colour, for buttons whose state shows in
// their colour (the level panel's buy, choose and active).
void DrawColouredButton(cairo_t* cr, const ArtBox& box, unsigned face, unsigned lip) {
  const double r = 30.0;
  const double lipHeight = 8.0;
  const ArtColor faceColour = Hex(face);
  ShapePath::RoundedRect(cr, 0, 0, box.width, box.height, r);
  Hex(lip).Use(cr);
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, 0, 0, box.width, box.height - lipHeight, r);
  ArtPaint::VerticalGradient(cr, 0, box.height - lipHeight, faceColour, faceColour.Shade(0.88));
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, 6, 4, box.width - 12, 14, 7);
  Grey(1.0, 0.3).Use(cr);
  cairo_fill(cr);
}

// The daily rewards' day cards, on the same card. Claimed: a calm green;
// current: the coins' gold, the one that draws the eye; waiting: the panel's
// slate, a step lighter than the backing.
void DrawDayClaimed(cairo_t* cr, const ArtBox& box) {
  DrawTile(cr, box, Hex(0x2F9E62), Hex(0x1D6B42), Hex(0x6FDC9C), 4.0);
}

void DrawDayCurrent(cairo_t* cr, const ArtBox& box) {
  DrawTile(cr, box, Hex(0xFFB938), Hex(0xDD7410), Hex(0xFFE7A0), 4.0);
}

void DrawDayWaiting(cairo_t* cr, const ArtBox& box) {
  DrawTile(cr, box, Hex(0x3B4470), Hex(0x272E52), Hex(0x5D6798), 4.0);
}

// Done: a white tick on a green disc with a darker rim, in its own colours
// so it reads on any card (a finished quest, a full upgrade).
void DrawTickBadge(cairo_t* cr, const ArtBox& box) {
  const double c = box.width / 2.0;
  ArtPaint::Disc(cr, c, c, c - 1.0, Hex(0x1E7F43));
  ArtPaint::Disc(cr, c, c, c - 7.0, Hex(0x33C26A));
  const double u = box.width / 96.0;
  cairo_new_path(cr);
  cairo_move_to(cr, 26 * u, 50 * u);
  cairo_line_to(cr, 42 * u, 66 * u);
  cairo_line_to(cr, 71 * u, 33 * u);
  ArtPaint::Stroke(cr, 12.0 * u, Grey(1.0));
}

void DrawCircle(cairo_t* cr, const ArtBox& box) {
  ArtPaint::Disc(cr, box.width / 2.0, box.height / 2.0, box.width / 2.0 - 1.0, Grey(1.0));
}

void DrawRing(cairo_t* cr, const ArtBox& box) {
  cairo_new_path(cr);
  cairo_arc(cr, box.width / 2.0, box.height / 2.0, box.width * 0.42, 0, 2 * kPi);
  cairo_set_line_width(cr, box.width * 0.12);
  Grey(1.0).Use(cr);
  cairo_stroke(cr);
}

// Grey and striped so a missing piece of art is seen at once without
// looking like a drawn object.
void DrawPlaceholder(cairo_t* cr, const ArtBox& box) {
  ShapePath::RoundedRect(cr, 2, 2, box.width - 4, box.height - 4, 10);
  Hex(0x9AA3AE).Use(cr);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (double x = -box.height; x < box.width; x += 16) {
    cairo_move_to(cr, x, box.height);
    cairo_line_to(cr, x + box.height, 0);
  }
  ArtPaint::Stroke(cr, 5.0, Hex(0xC5CCD4));
  cairo_restore(cr);
  ShapePath::RoundedRect(cr, 2, 2, box.width - 4, box.height - 4, 10);
  ArtPaint::Stroke(cr, 4.0, Hex(0x4A525C));
}

}  // namespace

void UiArt::Register(ArtRegistry& registry) {
  registry.Add({ArtRegistry::kRounded, {}, 64, 64, 24, ArtPage::kSprites, DrawRounded});
  registry.Add({"ui_panel", {}, 96, 96, 32, ArtPage::kSprites, DrawPanel});
  registry.Add({ArtRegistry::kButton, {}, 96, 96, 32, ArtPage::kSprites, DrawButton});
  registry.Add({"ui_pill", {}, 64, 32, 16, ArtPage::kSprites, DrawRounded});
  registry.Add({"shop_tile_for_sale", {}, 96, 96, 32, ArtPage::kSprites, DrawTileForSale});
  registry.Add({"shop_tile_owned", {}, 96, 96, 32, ArtPage::kSprites, DrawTileOwned});
  registry.Add({"shop_tile_equipped", {}, 96, 96, 32, ArtPage::kSprites, DrawTileEquipped});
  const auto coloured = [](unsigned face, unsigned lip) {
    return [face, lip](cairo_t* cr, const ArtBox& box) { DrawColouredButton(cr, box, face, lip); };
  };
  registry.Add({"ui_button_gold", {}, 96, 96, 32, ArtPage::kSprites, coloured(0xE8A317, 0x9C6A08)});
  registry.Add({"ui_button_blue", {}, 96, 96, 32, ArtPage::kSprites, coloured(0x3A78D8, 0x24508F)});
  registry.Add({"ui_button_green", {}, 96, 96, 32, ArtPage::kSprites, coloured(0x2FB35A, 0x1C7538)});
  registry.Add({"ui_tick_badge", {}, 96, 96, 0, ArtPage::kSprites, DrawTickBadge});
  registry.Add({"ui_circle", {}, 128, 128, 0, ArtPage::kSprites, DrawCircle});
  registry.Add({"ui_ring", {}, 128, 128, 0, ArtPage::kSprites, DrawRing});
  registry.Add({"daily_claimed", {}, 96, 96, 32, ArtPage::kSprites, DrawDayClaimed});
  registry.Add({"daily_current", {}, 96, 96, 32, ArtPage::kSprites, DrawDayCurrent});
  registry.Add({"daily_waiting", {}, 96, 96, 32, ArtPage::kSprites, DrawDayWaiting});
  registry.Add({ArtRegistry::kPlaceholder, {}, 64, 64, 0, ArtPage::kSprites, DrawPlaceholder});
  IconArt::Register(registry);
}

}  // namespace zorvane
