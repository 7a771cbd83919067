/*
 * Draws white interface icons as cairo paths on a 96 by 96 grid and hands them to the registry as
 * sprites. A constant table pairs each sprite name with a plain drawing function, and registration
 * wraps that function in a callback that scales the context to the real box and clears the path.
 * The drawers can therefore use fixed grid coordinates and add to the path straight away.
 */
#include "art/IconArt.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "art/ArtPaint.h"
#include "art/ShapePath.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr ArtColor kWhite = Hex(0xFFFFFF);
constexpr double kLine = 10.0;  // stroke width, in the 96-pixel box

void Fill(cairo_t* cr) {
  kWhite.Use(cr);
  cairo_fill(cr);
}

void Line(cairo_t* cr) { ArtPaint::Stroke(cr, kLine, kWhite); }

void Pause(cairo_t* cr) {
  ShapePath::RoundedRect(cr, 26, 20, 16, 56, 5);
  ShapePath::RoundedRect(cr, 54, 20, 16, 56, 5);
  Fill(cr);
}

void Play(cairo_t* cr) {
  cairo_move_to(cr, 30, 18);
  cairo_line_to(cr, 78, 48);
  cairo_line_to(cr, 30, 78);
  cairo_close_path(cr);
  // The round joins and the 8-unit stroke soften the corners and grow the triangle by 4 units, so
  // its left edge lands at x 26, not 30. The fill has to preserve the path, or the stroke would
  // have nothing to draw.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 8);
  kWhite.Use(cr);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

void Restart(cairo_t* cr) {
  // Angles grow clockwise because y points down. The arc runs from -63 to 261 degrees, leaving a
  // 36-degree gap near the top, and the triangle drawn next covers the arc's start at about (60,
  // 27).
  cairo_arc(cr, 48, 50, 26, -kPi * 0.35, kPi * 1.45);
  Line(cr);
  cairo_move_to(cr, 58, 10);
  cairo_line_to(cr, 76, 26);
  cairo_line_to(cr, 54, 34);
  cairo_close_path(cr);
  Fill(cr);
}

void Home(cairo_t* cr) {
  cairo_move_to(cr, 14, 46);
  cairo_line_to(cr, 48, 16);
  cairo_line_to(cr, 82, 46);
  Line(cr);
  cairo_rectangle(cr, 26, 46, 44, 34);
  Fill(cr);
}

void Close(cairo_t* cr) {
  cairo_move_to(cr, 24, 24);
  cairo_line_to(cr, 72, 72);
  cairo_move_to(cr, 72, 24);
  cairo_line_to(cr, 24, 72);
  ArtPaint::Stroke(cr, 13, kWhite);
}

void Back(cairo_t* cr) {
  cairo_move_to(cr, 50, 20);
  cairo_line_to(cr, 22, 48);
  cairo_line_to(cr, 50, 76);
  cairo_move_to(cr, 24, 48);
  cairo_line_to(cr, 76, 48);
  ArtPaint::Stroke(cr, 12, kWhite);
}

void Lock(cairo_t* cr) {
  // From pi to 2 pi the arc passes over the top. The legs run on to y 46, two units below the
  // body's top edge at 44, so the two parts join without a gap.
  cairo_arc(cr, 48, 40, 17, kPi, 2 * kPi);
  cairo_line_to(cr, 65, 46);
  cairo_move_to(cr, 31, 46);
  cairo_line_to(cr, 31, 40);
  Line(cr);
  ShapePath::RoundedRect(cr, 20, 44, 56, 40, 8);
  Fill(cr);
}

void Check(cairo_t* cr) {
  cairo_move_to(cr, 18, 50);
  cairo_line_to(cr, 40, 72);
  cairo_line_to(cr, 80, 26);
  ArtPaint::Stroke(cr, 13, kWhite);
}

void StarIcon(cairo_t* cr) {
  ShapePath::Star(cr, 5, 48, 52, 40, 17);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 6);
  kWhite.Use(cr);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

void Speaker(cairo_t* cr) {
  cairo_move_to(cr, 14, 36);
  cairo_line_to(cr, 30, 36);
  cairo_line_to(cr, 50, 18);
  cairo_line_to(cr, 50, 78);
  cairo_line_to(cr, 30, 60);
  cairo_line_to(cr, 14, 60);
  cairo_close_path(cr);
  Fill(cr);
}

void Sound(cairo_t* cr) {
  Speaker(cr);
  cairo_arc(cr, 52, 48, 16, -kPi / 3, kPi / 3);
  // Without a new subpath cairo would link the two arcs with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 52, 48, 30, -kPi / 3, kPi / 3);
  ArtPaint::Stroke(cr, 8, kWhite);
}

void Music(cairo_t* cr) {
  cairo_move_to(cr, 38, 70);
  cairo_line_to(cr, 38, 20);
  cairo_line_to(cr, 76, 12);
  cairo_line_to(cr, 76, 62);
  Line(cr);
  ArtPaint::Disc(cr, 28, 72, 13, kWhite);
  ArtPaint::Disc(cr, 66, 64, 13, kWhite);
}

void Vibration(cairo_t* cr) {
  ShapePath::RoundedRect(cr, 32, 14, 32, 68, 7);
  Fill(cr);
  for (double side : {-1.0, 1.0}) {
    // For side -1 the x values are 20, 14, 22, 14 and for side 1 they are 76, 82, 74, 82, mirror
    // images about x 48.
    const double x = 48 + side * 28;
    cairo_move_to(cr, x, 30);
    cairo_line_to(cr, x + side * 6, 40);
    cairo_line_to(cr, x - side * 2, 50);
    cairo_line_to(cr, x + side * 6, 60);
  }
  ArtPaint::Stroke(cr, 5, kWhite);
}

void Trophy(cairo_t* cr) {
  cairo_move_to(cr, 26, 16);
  cairo_line_to(cr, 70, 16);
  cairo_curve_to(cr, 70, 50, 60, 58, 48, 58);
  cairo_curve_to(cr, 36, 58, 26, 50, 26, 16);
  Fill(cr);
  cairo_arc(cr, 26, 30, 11, kPi * 0.5, kPi * 1.5);
  cairo_new_sub_path(cr);
  // Going negatively from 90 to -90 degrees passes through 0, so this handle bulges to the right,
  // away from the cup.
  cairo_arc_negative(cr, 70, 30, 11, kPi * 0.5, -kPi * 0.5);
  ArtPaint::Stroke(cr, 7, kWhite);
  cairo_rectangle(cr, 42, 56, 12, 14);
  ShapePath::RoundedRect(cr, 28, 70, 40, 12, 4);
  Fill(cr);
}

void Gift(cairo_t* cr) {
  cairo_rectangle(cr, 18, 38, 60, 14);
  cairo_rectangle(cr, 22, 54, 52, 28);
  Fill(cr);
  cairo_rectangle(cr, 44, 38, 8, 44);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  // The ribbon is a slot erased to transparency, not a painted colour. The operator must go back
  // to OVER before the bow is stroked, or the bow would erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_arc(cr, 38, 28, 9, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 58, 28, 9, 0, 2 * kPi);
  ArtPaint::Stroke(cr, 6, kWhite);
}

void Shop(cairo_t* cr) {
  cairo_move_to(cr, 10, 20);
  cairo_line_to(cr, 22, 20);
  cairo_line_to(cr, 32, 62);
  cairo_line_to(cr, 74, 62);
  cairo_line_to(cr, 82, 32);
  cairo_line_to(cr, 26, 32);
  ArtPaint::Stroke(cr, 8, kWhite);
  ArtPaint::Disc(cr, 36, 76, 7, kWhite);
  ArtPaint::Disc(cr, 70, 76, 7, kWhite);
}

void Settings(cairo_t* cr) {
  const int teeth = 8;
  for (int i = 0; i < teeth; ++i) {
    const double a = 2 * kPi * i / teeth;
    // Teeth start at radius 24, while the ring stroked below covers radii 14 to 26, so each tooth
    // is rooted 2 units inside it.
    cairo_move_to(cr, 48 + 24 * std::cos(a), 48 + 24 * std::sin(a));
    cairo_line_to(cr, 48 + 36 * std::cos(a), 48 + 36 * std::sin(a));
  }
  ArtPaint::Stroke(cr, 12, kWhite);
  cairo_arc(cr, 48, 48, 20, 0, 2 * kPi);
  ArtPaint::Stroke(cr, 12, kWhite);
}

void Leaderboard(cairo_t* cr) {
  ShapePath::RoundedRect(cr, 12, 44, 22, 38, 4);
  ShapePath::RoundedRect(cr, 37, 22, 22, 60, 4);
  ShapePath::RoundedRect(cr, 62, 54, 22, 28, 4);
  Fill(cr);
}

struct Icon {
  const char* name;
  void (*draw)(cairo_t*);
};

// The size is written out: when adding an icon, raise it too. A size larger than the list would
// leave entries with null pointers, which the registration loop would still pass on.
constexpr std::array<Icon, 17> kIcons{{{"icon_pause", Pause},
                                       {"icon_play", Play},
                                       {"icon_restart", Restart},
                                       {"icon_home", Home},
                                       {"icon_close", Close},
                                       {"icon_back", Back},
                                       {"icon_lock", Lock},
                                       {"icon_check", Check},
                                       {"icon_star", StarIcon},
                                       {"icon_sound", Sound},
                                       {"icon_music", Music},
                                       {"icon_vibration", Vibration},
                                       {"icon_trophy", Trophy},
                                       {"icon_gift", Gift},
                                       {"icon_shop", Shop},
                                       {"icon_settings", Settings},
                                       {"icon_leaderboard", Leaderboard}}};

}  // namespace

void IconArt::Register(ArtRegistry& registry) {
  for (const Icon& icon : kIcons) {
    registry.Add(
        {icon.name, {}, 96, 96, 0, ArtPage::kSprites, [draw = icon.draw](cairo_t* cr, const ArtBox& box) {
           // A 48-pixel box gives a factor of 0.5, which also halves line widths: an 8-unit stroke
           // becomes 4 pixels.
           cairo_scale(cr, box.width / 96.0, box.height / 96.0);
           cairo_new_path(cr);
           draw(cr);
         }});
  }
}

}  // namespace zorvane
