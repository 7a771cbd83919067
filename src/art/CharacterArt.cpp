/*
 * Draws a figure from a table row and a shape number. A registered sprite reaches DrawCharacter,
 * which passes the two numbers of its box to DrawFigure; that paints body gradient, pattern, gloss
 * and face as layers in an off-screen group, fills the shape with the result and strokes the
 * outline last. The layers therefore need not stop at the silhouette, and several run well past it
 * on purpose. Lengths are shares of the radius r, so the same code serves any size.
 */
#include "art/CharacterArt.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "art/FaceArt.h"
#include "art/ShapePath.h"
#include "game/CharacterCatalogue.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiusShare = 0.44;    // of the box: room for the outline
constexpr double kOutlineShare = 0.075;  // of the radius
constexpr double kOutlineShade = 0.55;
constexpr double kDarkBody = 0.3;     // luminance
constexpr double kGroupReach = 1.15;  // of the radius: the star's points and the outline

// DrawPattern turns these into paint, so a new value needs a case there. kDots and kSpots share
// one routine and differ in spacing and dot size.
enum class Pattern : std::uint8_t {
  kNone,
  kStripes,
  kDots,
  kChecker,
  kSplit,
  kBand,
  kZigzag,
  kSpots,
  kSparkles
};

// The accent here colours the pattern; the face carries a separate accent of its own for eye
// styles that need one.
struct Character {
  ArtColor body;
  ArtColor accent;
  Pattern pattern;
  FaceLook face;
};

// The position in the table is the character number, so reordering rows changes who is who, and
// row 0 also serves as the window icon. Extra rows fail to compile, but missing ones would be
// filled with default values. A face accent left as {} belongs to an eye style that does not read
// it.
constexpr std::array<Character, CharacterCatalogue::kCharacterCount> kCharacters{{
    {Hex(0xFFC93C), Hex(0xFF8C42), Pattern::kNone, {EyeStyle::kRound, MouthStyle::kSmile, {}, false}},
    {Hex(0xFF5E78), Hex(0xC2185B), Pattern::kDots, {EyeStyle::kRound, MouthStyle::kGrin, {}, false}},
    {Hex(0x2EC4F1), Hex(0x1565C0), Pattern::kStripes, {EyeStyle::kSleepy, MouthStyle::kSmile, {}, false}},
    {Hex(0x3DDC97),
     Hex(0x1B9E66),
     Pattern::kNone,
     {EyeStyle::kVisor, MouthStyle::kSmile, Hex(0x7CF7FF), false}},
    {Hex(0x9B5DE5), Hex(0x5E2BA8), Pattern::kSpots, {EyeStyle::kCyclops, MouthStyle::kGrin, {}, false}},
    {Hex(0xFF8E3C), Hex(0xD84315), Pattern::kSplit, {EyeStyle::kAngry, MouthStyle::kFlat, {}, false}},
    {Hex(0xF1F5F9), Hex(0x90A4AE), Pattern::kNone, {EyeStyle::kGlasses, MouthStyle::kSmile, {}, false}},
    {Hex(0xB5E61D), Hex(0x6A9A12), Pattern::kChecker, {EyeStyle::kDot, MouthStyle::kO, {}, false}},
    {Hex(0xFF7F6B), Hex(0xE64A19), Pattern::kSplit, {EyeStyle::kHappy, MouthStyle::kSmile, {}, false}},
    {Hex(0x7FD6FF), Hex(0x0288D1), Pattern::kSpots, {EyeStyle::kRound, MouthStyle::kO, {}, false}},
    {Hex(0xFFB3C7), Hex(0xEC407A), Pattern::kNone, {EyeStyle::kHappy, MouthStyle::kSmile, {}, true}},
    {Hex(0x3D5A80),
     Hex(0x98C1D9),
     Pattern::kSparkles,
     {EyeStyle::kGlow, MouthStyle::kNone, Hex(0xFFF176), false}},
    {Hex(0xFFD700), Hex(0xB8860B), Pattern::kBand, {EyeStyle::kRound, MouthStyle::kGrin, {}, false}},
    {Hex(0xE63946), Hex(0x8D0801), Pattern::kZigzag, {EyeStyle::kAngry, MouthStyle::kGrin, {}, false}},
    {Hex(0x2A9D8F), Hex(0xE9C46A), Pattern::kStripes, {EyeStyle::kRound, MouthStyle::kMustache, {}, false}},
    {Hex(0x2B2D42),
     Hex(0xEF233C),
     Pattern::kNone,
     {EyeStyle::kMask, MouthStyle::kNone, Hex(0xEF233C), false}},
}};

ArtColor WithAlpha(ArtColor c, double alpha) {
  c.a = alpha;
  return c;
}

void Stripes(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -kPi / 5.0);
  // The bars span 2r each way because they are rotated: the corners of DrawFigure's clip lie about
  // 1.63r from the centre, and shorter bars would leave them bare. Each period of 0.46r holds a
  // bar of 0.2r.
  for (double x = -2.0 * r; x < 2.0 * r; x += 0.46 * r) cairo_rectangle(cr, x, -2.0 * r, 0.2 * r, 4.0 * r);
  WithAlpha(colour, 0.35).Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Dots(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour, double spacing, double size) {
  int row = 0;
  for (double y = cy - r; y <= cy + r; y += spacing * r, ++row) {
    // Odd rows start half a spacing further left, which staggers the grid; at spacing 0.42 that is
    // 0.21r.
    const double shift = row % 2 == 0 ? 0.0 : spacing * r / 2.0;
    for (double x = cx - r - shift; x <= cx + r; x += spacing * r) {
      // Without a new sub-path, cairo would join the end of the last dot to the start of this one
      // with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, size * r, 0, 2 * kPi);
    }
  }
  WithAlpha(colour, 0.45).Use(cr);
  cairo_fill(cr);
}

void Checker(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour) {
  const double cell = 0.4 * r;
  int i = 0;
  for (double y = cy - r; y < cy + r; y += cell, ++i) {
    // Starting the column count at the row number flips the parity from row to row, which makes a
    // checkerboard and not columns.
    int j = i;
    for (double x = cx - r; x < cx + r; x += cell, ++j) {
      if (j % 2 == 0) cairo_rectangle(cr, x, y, cell, cell);
    }
  }
  WithAlpha(colour, 0.3).Use(cr);
  cairo_fill(cr);
}

void Band(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour) {
  cairo_rectangle(cr, cx - 2.0 * r, cy + 0.42 * r, 4.0 * r, 0.24 * r);
  colour.Use(cr);
  cairo_fill(cr);
  // The jewel's centre at 0.54r is the middle of the band, which runs from 0.42r to 0.66r.
  ShapePath::Polygon(cr, 4, cx, cy + 0.54 * r, 0.17 * r, 0.0);
  Hex(0x4FC3F7).Use(cr);
  cairo_fill(cr);
}

void Zigzag(cairo_t* cr, double cx, double cy, double r, const ArtColor& colour) {
  cairo_move_to(cr, cx - 1.5 * r, cy + 2.0 * r);
  const double step = 0.3 * r;
  int i = 0;
  // The teeth alternate between 0.4r and 0.6r below the centre. The edge runs out to 1.5r, past
  // the 1.15r clip, so neither the closing sides nor a last step lost to rounding can show.
  for (double x = cx - 1.5 * r; x <= cx + 1.5 * r; x += step, ++i) {
    cairo_line_to(cr, x, cy + (i % 2 == 0 ? 0.4 : 0.6) * r);
  }
  cairo_line_to(cr, cx + 1.5 * r, cy + 2.0 * r);
  cairo_close_path(cr);
  WithAlpha(colour, 0.8).Use(cr);
  cairo_fill(cr);
}

void Sparkles(cairo_t* cr, double cx, double cy, double r) {
  constexpr std::array<std::array<double, 3>, 6> kSpots{{{-0.55, -0.5, 0.12},
                                                         {0.6, -0.45, 0.09},
                                                         {-0.45, 0.55, 0.1},
                                                         {0.5, 0.5, 0.13},
                                                         {0.05, 0.7, 0.07},
                                                         {0.0, -0.72, 0.08}}};
  // Each spot is x, y and size as shares of r. These stars are white, so the row's accent plays no
  // part in this pattern.
  for (const auto& s : kSpots)
    ShapePath::Star(cr, 4, cx + s[0] * r, cy + s[1] * r, s[2] * r, s[2] * r * 0.35);
  Hex(0xFFFFFF, 0.75).Use(cr);
  cairo_fill(cr);
}

void DrawPattern(cairo_t* cr, const Character& c, double cx, double cy, double r) {
  // The routines below add to the current path without clearing it, so it has to be empty here.
  cairo_new_path(cr);
  switch (c.pattern) {
    case Pattern::kNone:
      return;
    case Pattern::kStripes:
      return Stripes(cr, cx, cy, r, c.accent);
    case Pattern::kDots:
      return Dots(cr, cx, cy, r, c.accent, 0.42, 0.09);
    case Pattern::kChecker:
      return Checker(cr, cx, cy, r, c.accent);
    case Pattern::kSplit:
      cairo_rectangle(cr, cx - 2.0 * r, cy + 0.3 * r, 4.0 * r, 2.0 * r);
      WithAlpha(c.accent, 0.85).Use(cr);
      cairo_fill(cr);
      return;
    case Pattern::kBand:
      return Band(cr, cx, cy, r, c.accent);
    case Pattern::kZigzag:
      return Zigzag(cr, cx, cy, r, c.accent);
    case Pattern::kSpots:
      return Dots(cr, cx, cy, r, c.accent, 0.9, 0.2);
    case Pattern::kSparkles:
      return Sparkles(cr, cx, cy, r);
  }
}

void Gloss(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx - 0.32 * r, cy - 0.5 * r);
  cairo_rotate(cr, -kPi / 7.0);
  cairo_scale(cr, 1.0, 0.45);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 0.36 * r, 0, 2 * kPi);
  cairo_restore(cr);
  Hex(0xFFFFFF, 0.28).Use(cr);
  cairo_fill(cr);
}

// Paints the whole clip, not the shape, so it relies on DrawFigure's clip and group to bound it;
// only the vertical extent of the figure sets the gradient.
void BodyFill(cairo_t* cr, const ArtColor& body, double cy, double r) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  const ArtColor top = body.Shade(1.12);
  const ArtColor bottom = body.Shade(0.9);
  cairo_pattern_add_color_stop_rgb(gradient, 0.0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1.0, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  cairo_pattern_destroy(gradient);
}

// Dark bodies get a light rim, or their silhouette would sink into a dark
// sky.
ArtColor OutlineColour(const ArtColor& body) {
  // The weights follow the eye's sensitivity, green counting most. Body 0x2B2D42 gives about 0.18
  // and gets the light rim, while 0x3D5A80 gives about 0.34 and keeps a dark outline.
  const double luminance = 0.2126 * body.r + 0.7152 * body.g + 0.0722 * body.b;
  return luminance < kDarkBody ? body.Shade(1.55) : body.Shade(kOutlineShade);
}

void DrawCharacter(cairo_t* cr, const ArtBox& box) {
  // The order of the numbers is that of the ranges in Register: character first, then shape.
  CharacterArt::DrawFigure(cr, box.numbers[0], box.numbers[1], box.width / 2.0, box.height / 2.0,
                           box.width * kRadiusShare);
}

}  // namespace

void CharacterArt::DrawFigure(cairo_t* cr, int character, int shape, double cx, double cy, double r) {
  // The remainder keeps the index inside the table: with 16 rows, 17 gives row 1 and -1 gives row
  // 15. The shape number gets no such wrapping and must be a valid one.
  const Character& c = kCharacters[static_cast<std::size_t>(character) % kCharacters.size()];
  // Drawn whole into a group that the shape then cuts out once: cheaper than
  // clipping each of the dozen fills to the shape.
  cairo_save(cr);
  // Clipping before the push keeps the group's surface down to this square instead of the whole
  // target, and it bounds the cairo_paint in BodyFill.
  cairo_rectangle(cr, cx - kGroupReach * r, cy - kGroupReach * r, 2 * kGroupReach * r, 2 * kGroupReach * r);
  cairo_clip(cr);
  cairo_push_group(cr);
  BodyFill(cr, c.body, cy, r);
  DrawPattern(cr, c, cx, cy, r);
  Gloss(cr, cx, cy, r);
  // The spot gives the face's offset and size as shares of r, so each shape can place the face
  // where it has room.
  const FaceSpot spot = ShapePath::Face(shape);
  FaceArt::Draw(cr, c.face, cx + spot.dx * r, cy + spot.dy * r, spot.scale * r,
                shape != ShapePath::kEmptyOctagon);
  cairo_pop_group_to_source(cr);
  ShapePath::Append(cr, shape, cx, cy, r);
  cairo_fill(cr);
  cairo_restore(cr);

  ShapePath::Append(cr, shape, cx, cy, r);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, kOutlineShare * r);
  OutlineColour(c.body).Use(cr);
  cairo_stroke(cr);
}

void CharacterArt::Register(ArtRegistry& registry) {
  // The catalogue's shape number goes straight to ShapePath, so both must count the same shapes.
  // The ranges below include both ends, hence the minus one.
  static_assert(ShapePath::kShapeCount == CharacterCatalogue::kShapeCount);
  registry.Add({CharacterCatalogue::kSpritePattern,
                {{0, CharacterCatalogue::kCharacterCount - 1}, {0, CharacterCatalogue::kShapeCount - 1}},
                kSize,
                kSize,
                0,
                ArtPage::kSprites,
                DrawCharacter});
}

}  // namespace zorvane
