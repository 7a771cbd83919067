// The far and near scenery rows of the track themes. Each row repeats every
// w pixels: outlines are whole sine periods, props keep clear of the edges.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/ArtPaint.h"
#include "art/ThemePaint.h"
#include "scenes/TrackTheme.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// An outline made of three sine waves added to a level line. Values of y grow downwards, so a
// larger base sits lower in the picture.
struct Ridge {
  double base;                                 // fraction of the height from the top
  // Periods must be whole numbers, or the outline's height at x = w would differ from that at x =
  // 0 and show a step between cells. Phases are in radians.
  std::array<std::array<double, 3>, 3> waves;  // periods per width, amplitude (of height), phase
};

// Gives the outline's y in pixels. The front hills in a 300-pixel row have their base at 165 and
// amplitudes of 36, 12 and 4.5, so they stay between 112.5 and 217.5.
double RidgeY(const Ridge& ridge, double x, double w, double h) {
  double y = ridge.base * h;
  for (const auto& wave : ridge.waves) y += wave[1] * h * std::sin(2 * kPi * wave[0] * x / w + wave[2]);
  return y;
}

// Leaves the closed area under the ridge as the current path and paints nothing, so the caller can
// fill it or clip to it. The rows are painted 720 and 480 wide, both multiples of the 4-pixel
// step, so the last sample falls exactly on the right edge.
void FillRidge(cairo_t* cr, const Ridge& ridge, double w, double h, bool flatTops) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  for (double x = 0; x <= w; x += 4.0) {
    double y = RidgeY(ridge, x, w, h);
    // Taking the larger y cuts off what rises more than 0.12 h above the base. For the front mesas
    // at h = 300 this makes plateaus at y = 129.
    if (flatTops) y = std::max(y, ridge.base * h - 0.12 * h);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
}

// Leaves a zigzag of count + 1 summits as the current path; top is a y in pixels, and the valleys
// lie at 0.78 h. Summit heights repeat every three, so count must be a multiple of 3 for the last
// summit to match the first across the seam.
void Peaks(cairo_t* cr, double w, double h, int count, double top, double shift) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  const double step = w / count;
  for (int i = 0; i <= count; ++i) {
    // With shift 0 the first and last summits stand on the cell's edges and neighbouring cells
    // each supply half a mountain. With a shift of half a step the seam falls in a valley, and the
    // extra summit encloses no area.
    const double x = i * step + shift;
    const double peak = top + (i % 3) * 0.08 * h;
    cairo_line_to(cr, x - step / 2, h * 0.78);
    cairo_line_to(cr, x, peak);
  }
  cairo_line_to(cr, w, h * 0.78);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
}

// Caps on the peaks of Peaks(count, top, shift), down to capDepth.
void SnowCaps(cairo_t* cr, double w, double h, int count, double top, double shift, const ArtColor& snow) {
  const double step = w / count;
  for (int i = 0; i <= count; ++i) {
    const double x = i * step + shift;
    // Summit positions and heights, and the 0.78 h valley below, must stay equal to those in
    // Peaks, or the caps come loose from their mountains.
    const double peak = top + (i % 3) * 0.08 * h;
    // Pixels of fall per pixel sideways, so depth / slope is the mountain's half width at the
    // cap's foot. For h = 300 and six peaks across 720, the first has slope (234 - 66) / 60 = 2.8,
    // and a 36-pixel cap reaches about 12.9 to each side.
    const double slope = (h * 0.78 - peak) / (step / 2);
    const double depth = h * 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, x, peak);
    cairo_line_to(cr, x + depth / slope, peak + depth);
    // The lower edge zigzags between different depths, so the snow line looks ragged instead of
    // ruled.
    cairo_line_to(cr, x + depth / slope * 0.3, peak + depth * 0.75);
    cairo_line_to(cr, x - depth / slope * 0.2, peak + depth);
    cairo_line_to(cr, x - depth / slope, peak + depth * 0.8);
    cairo_close_path(cr);
    snow.Use(cr);
    cairo_fill(cr);
  }
}

// Draws a row of towers from left to right, each standing on the bottom edge. The reversed order
// lets two layers share one table without their towers lining up; a null windows pointer leaves
// the walls plain.
void Skyline(cairo_t* cr, double w, double h, double scale, bool reversed, const ArtColor& wall,
             const ArtColor* windows) {
  // Width as a fraction of w, then height as a fraction of h before scaling. The widths add up to
  // 1, which makes the row span the cell exactly; keep that sum when changing a tower.
  constexpr std::array<std::array<double, 2>, 8> kBlocks{{{0.10, 0.45},
                                                          {0.08, 0.3},
                                                          {0.14, 0.55},
                                                          {0.09, 0.38},
                                                          {0.16, 0.62},
                                                          {0.1, 0.34},
                                                          {0.13, 0.5},
                                                          {0.2, 0.42}}};
  double x = 0;
  for (std::size_t i = 0; i < kBlocks.size(); ++i) {
    const auto& b = kBlocks[reversed ? kBlocks.size() - 1 - i : i];
    const double bw = b[0] * w;
    const double bh = b[1] * h * scale;
    // The 6 pixels taken from the width leave a gap before the next tower, including the one
    // across the seam.
    cairo_rectangle(cr, x, h - bh, bw - 6, bh);
    wall.Use(cr);
    cairo_fill(cr);
    if (windows != nullptr) {
      int n = 0;
      for (double wy = h - bh + 12; wy < h - 10; wy += 18) {
        // The limits keep windows inside the wall. The first tower of the unreversed row is 72
        // wide at w = 720, which gives columns at 8, 22, 36 and 50; the last ends at 57, inside a
        // wall that ends at 66.
        for (double wx = x + 8; wx < x + bw - 18; wx += 14) {
          // The counter advances for dark windows too, so each position has its own seed and the
          // same windows are lit on every run.
          if (ThemePaint::Scatter(static_cast<int>(i) * 977 + n++) < 0.45) continue;
          cairo_rectangle(cr, wx, wy, 7, 9);
        }
      }
      windows->Use(cr);
      cairo_fill(cr);
    }
    x += bw;
  }
}

// Pillars from the cave's roof to its floor, narrow in the middle.
void Columns(cairo_t* cr, double w, double h, int count, double offset, double width, const ArtColor& rock) {
  // Seeds depend on i alone, so column i has the same proportions in both layers. The two seed
  // ranges are 10 apart and would overlap with more than ten columns.
  for (int i = 0; i < count; ++i) {
    const double cx = (i + offset) * w / count;
    // The width argument is a nominal half width, varied between 0.8 and 1.2 times.
    const double half = width * (0.8 + 0.4 * ThemePaint::Scatter(300 + i));
    const double waist = half * 0.35;
    const double waistY = h * (0.4 + 0.25 * ThemePaint::Scatter(310 + i));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, 0);
    // The control points next to the waist lie straight above and below it, so the two curves meet
    // there without a kink. The right side mirrors them in the opposite order, from the floor up.
    cairo_curve_to(cr, cx - half * 0.4, waistY * 0.6, cx - waist, waistY * 0.9, cx - waist, waistY);
    cairo_curve_to(cr, cx - waist, waistY * 1.1, cx - half * 0.5, h * 0.85, cx - half * 1.3, h);
    cairo_line_to(cr, cx + half * 1.3, h);
    cairo_curve_to(cr, cx + half * 0.5, h * 0.85, cx + waist, waistY * 1.1, cx + waist, waistY);
    cairo_curve_to(cr, cx + waist, waistY * 0.9, cx + half * 0.4, waistY * 0.6, cx + half, 0);
    cairo_close_path(cr);
    rock.Use(cr);
    cairo_fill(cr);
  }
}

// Here w sets just the volcano's size, while cx is a position in the real cell. That is how Far
// gets a smaller second cone by passing 0.7 w with an unscaled centre.
void Volcano(cairo_t* cr, double cx, double w, double h, double top, const ThemeLook& look) {
  const double half = w * 0.28;
  const double crater = w * 0.05;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half, h);
  cairo_curve_to(cr, cx - half * 0.5, h * 0.8, cx - crater * 1.5, top + h * 0.1, cx - crater, top);
  cairo_line_to(cr, cx + crater, top);
  cairo_curve_to(cr, cx + crater * 1.5, top + h * 0.1, cx + half * 0.5, h * 0.8, cx + half, h);
  cairo_close_path(cr);
  ThemePaint::Of(look.farFront).Use(cr);
  cairo_fill(cr);
  const ArtColor lava = ThemePaint::Of(look.farLight);
  cairo_new_path(cr);
  // Two streams start just under the rim, left and right of the middle, and are separate sub-paths
  // so that one stroke paints both.
  cairo_move_to(cr, cx - crater * 0.6, top + 2);
  cairo_curve_to(cr, cx - crater, top + h * 0.15, cx - crater * 2.2, top + h * 0.25, cx - crater * 2.6,
                 top + h * 0.4);
  cairo_move_to(cr, cx + crater * 0.5, top + 2);
  cairo_curve_to(cr, cx + crater * 0.8, top + h * 0.12, cx + crater * 1.6, top + h * 0.2, cx + crater * 1.5,
                 top + h * 0.3);
  ArtPaint::Stroke(cr, 5.0, lava);
  // The glow stays inside the sprite, so no edge shows above the row.
  const double glow = std::min(crater * 3.0, top - 2.0);
  // In a 300-pixel row the first volcano's top is at 60, so its glow is cut from a radius of 108
  // to 58; the second, with its top at 126, keeps its full 75.6.
  cairo_new_path(cr);
  cairo_arc(cr, cx, top, glow, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, cx, top, glow, lava, 0.8);
  cairo_fill(cr);
}

// The discs reach below the ground line, so the bush looks rooted instead of balancing on round
// bottoms. The side discs come last and overlap the middle one.
void Bush(cairo_t* cr, double x, double ground, double r, const ArtColor& c) {
  ArtPaint::Disc(cr, x, ground - r * 0.6, r, c.Shade(0.95));
  ArtPaint::Disc(cr, x - r * 0.8, ground - r * 0.35, r * 0.7, c.Shade(0.88));
  ArtPaint::Disc(cr, x + r * 0.85, ground - r * 0.3, r * 0.65, c.Shade(0.9));
}

void Tree(cairo_t* cr, double x, double ground, double h, const ArtColor& c) {
  cairo_rectangle(cr, x - h * 0.05, ground - h * 0.55, h * 0.1, h * 0.55);
  c.Shade(0.7).Use(cr);
  cairo_fill(cr);
  // The crown spans 0.42 h to 1.02 h above the ground and so covers the top of the 0.55 h trunk.
  ArtPaint::Disc(cr, x, ground - h * 0.72, h * 0.3, c.Shade(0.96));
}

void Pine(cairo_t* cr, double x, double ground, double h, const ArtColor& c, const ArtColor& snow) {
  cairo_rectangle(cr, x - h * 0.04, ground - h * 0.2, h * 0.08, h * 0.2);
  c.Shade(0.6).Use(cr);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Tiers go from the tip downwards, each starting 0.22 h lower but 0.38 h tall, so they overlap
    // by 0.16 h. Painting in this order lets a lower tier hide the middle of the snow line above
    // it, leaving snow at the sides.
    const double top = ground - h + i * h * 0.22;
    const double half = h * (0.2 + i * 0.06);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, top + h * 0.38);
    cairo_line_to(cr, x - half, top + h * 0.38);
    cairo_close_path(cr);
    c.Use(cr);
    cairo_fill(cr);
    // Snow along each tier's lower edge and on the tip.
    cairo_new_path(cr);
    cairo_move_to(cr, x - half, top + h * 0.38);
    cairo_line_to(cr, x + half, top + h * 0.38);
    ArtPaint::Stroke(cr, h * 0.05, snow);
  }
  ArtPaint::Disc(cr, x, ground - h + 2, h * 0.04, snow);
}

void Cactus(cairo_t* cr, double x, double ground, double h, const ArtColor& c, const ArtColor& bloom) {
  // The stem's thickness; highlight and blooms are sized from it, so they stay in proportion.
  const double t = h * 0.16;
  cairo_new_path(cr);
  cairo_move_to(cr, x, ground);
  // Stops half a stroke short, because the stroke's own thickness carries the tip up to h.
  cairo_line_to(cr, x, ground - h + t / 2);
  cairo_move_to(cr, x, ground - h * 0.45);
  cairo_line_to(cr, x - h * 0.25, ground - h * 0.45);
  cairo_line_to(cr, x - h * 0.25, ground - h * 0.72);
  cairo_move_to(cr, x, ground - h * 0.55);
  cairo_line_to(cr, x + h * 0.22, ground - h * 0.55);
  cairo_line_to(cr, x + h * 0.22, ground - h * 0.8);
  // Stem and both bent arms are stroked as one path, so the joints get a single even colour.
  ArtPaint::Stroke(cr, t, c);
  cairo_new_path(cr);
  cairo_move_to(cr, x - t * 0.15, ground - t);
  cairo_line_to(cr, x - t * 0.15, ground - h + t);
  ArtPaint::Stroke(cr, t * 0.18, c.Shade(1.25));
  ArtPaint::Disc(cr, x, ground - h + t * 0.2, t * 0.32, bloom);
  ArtPaint::Disc(cr, x + h * 0.22, ground - h * 0.8 - t * 0.4, t * 0.26, bloom);
}

void Boulder(cairo_t* cr, double x, double ground, double h, const ArtColor& c) {
  // The box starts 0.7 h above the ground and is 0.8 h tall, sinking its rounded bottom 0.1 h
  // below the line.
  ShapePath::RoundedRect(cr, x - h * 0.7, ground - h * 0.7, h * 1.4, h * 0.8, h * 0.35);
  c.Use(cr);
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, x - h * 0.55, ground - h * 0.66, h * 0.7, h * 0.18, h * 0.09);
  c.Shade(1.2).Use(cr);
  cairo_fill(cr);
}

void Lamp(cairo_t* cr, double x, double ground, double h, const ArtColor& post, const ArtColor& light) {
  cairo_new_path(cr);
  // The glow goes first so that post and lamp head stay crisp on top. It reaches 1.45 h above the
  // ground: for the 85.5-pixel lamps of a 150-pixel row that is y = 5, still inside the cell.
  cairo_arc(cr, x, ground - h, h * 0.45, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, x, ground - h, h * 0.45, light, 0.55);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 3, ground - h, 6, h);
  post.Use(cr);
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, x - h * 0.1, ground - h - h * 0.1, h * 0.2, h * 0.16, h * 0.05);
  light.Shade(1.4).Use(cr);
  cairo_fill(cr);
}

// A neon sign on a post: a glowing rounded frame.
void Sign(cairo_t* cr, double x, double ground, double h, const ArtColor& post, const ArtColor& light) {
  cairo_rectangle(cr, x - 2, ground - h * 0.6, 4, h * 0.6);
  post.Use(cr);
  cairo_fill(cr);
  ShapePath::RoundedRect(cr, x - h * 0.35, ground - h, h * 0.7, h * 0.4, h * 0.1);
  post.Shade(0.7).Use(cr);
  // The path is kept after filling so the same frame can be copied for the two strokes: a wide,
  // faint one for the glow, then a thin bright one over it. The copy belongs to this function and
  // must be destroyed.
  cairo_fill_preserve(cr);
  cairo_path_t* frame = cairo_copy_path(cr);
  ArtPaint::Stroke(cr, 7.0, {light.r, light.g, light.b, 0.35});
  cairo_append_path(cr, frame);
  ArtPaint::Stroke(cr, 2.5, light.Shade(1.3));
  cairo_path_destroy(frame);
  cairo_new_path(cr);
  cairo_move_to(cr, x - h * 0.2, ground - h * 0.8);
  cairo_line_to(cr, x + h * 0.2, ground - h * 0.8);
  ArtPaint::Stroke(cr, 3.0, light.Shade(1.3));
}

void Crystal(cairo_t* cr, double x, double ground, double h, const ArtColor& c, const ArtColor& glow) {
  cairo_new_path(cr);
  cairo_arc(cr, x, ground - h * 0.4, h * 0.8, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, x, ground - h * 0.4, h * 0.8, glow, 0.35);
  cairo_fill(cr);
  // Each shard is its foot's offset, its height and its lean. The tallest comes first, so the
  // smaller ones stand in front of it.
  constexpr std::array<std::array<double, 3>, 4> kShards{
      {{0.0, 1.0, 0.0}, {-0.28, 0.65, -0.35}, {0.3, 0.75, 0.3}, {0.15, 0.45, 0.6}}};
  for (const auto& s : kShards) {
    const double bx = x + s[0] * h;
    const double top = h * s[1];
    // The lean shifts the shoulders and the tip but not the foot. With h = 62.7 the second shard
    // stands 17.6 left of the centre, is 40.8 tall and tilts 6.6 further left.
    const double lean = s[2] * h * 0.3;
    const double half = h * 0.11;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - half, ground);
    cairo_line_to(cr, bx - half + lean, ground - top * 0.8);
    cairo_line_to(cr, bx + lean, ground - top);
    cairo_line_to(cr, bx + half + lean, ground - top * 0.8);
    cairo_line_to(cr, bx + half, ground);
    cairo_close_path(cr);
    ArtPaint::VerticalGradient(cr, ground - top, ground, glow, c);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, bx + lean * 0.5, ground - top * 0.9);
    cairo_line_to(cr, bx, ground - 4);
    ArtPaint::Stroke(cr, 1.5, {1, 1, 1, 0.5});
  }
}

// The outline is deliberately uneven, with its tip at 0.03 h left of x; the crack and the glow use
// the same offset so that they follow the tip. The glow is painted last, over the rock.
void Spire(cairo_t* cr, double x, double ground, double h, const ArtColor& c, const ArtColor& glow) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - h * 0.22, ground);
  cairo_line_to(cr, x - h * 0.12, ground - h * 0.7);
  cairo_line_to(cr, x - h * 0.03, ground - h);
  cairo_line_to(cr, x + h * 0.06, ground - h * 0.8);
  cairo_line_to(cr, x + h * 0.2, ground);
  cairo_close_path(cr);
  c.Use(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x - h * 0.03, ground - h * 0.95);
  cairo_line_to(cr, x + h * 0.02, ground - h * 0.6);
  cairo_line_to(cr, x - h * 0.06, ground - h * 0.3);
  ArtPaint::Stroke(cr, 3.0, glow);
  cairo_new_path(cr);
  cairo_arc(cr, x - h * 0.03, ground - h, h * 0.18, 0, 2 * kPi);
  ArtPaint::RadialGlow(cr, x - h * 0.03, ground - h, h * 0.18, glow, 0.8);
  cairo_fill(cr);
}

// Even and odd spots alternate between two kinds of prop, or between two sizes of one kind. The
// look's nearLight serves as bloom, snow, lamp light or glow depending on the kind, so a theme
// needs no extra colours.
void Prop(cairo_t* cr, const ThemeLook& look, std::size_t i, double x, double ground, double size) {
  const ArtColor prop = ThemePaint::Of(look.nearProp);
  const ArtColor light = ThemePaint::Of(look.nearLight);
  const bool even = i % 2 == 0;
  switch (look.near) {
    case NearKind::kTreesAndBushes:
      even ? Tree(cr, x, ground, size * 1.4, prop) : Bush(cr, x, ground, size * 0.45, prop);
      break;
    case NearKind::kCactiAndRocks:
      even ? Cactus(cr, x, ground, size * 1.3, prop, light)
           : Boulder(cr, x, ground, size * 0.6, ThemePaint::Of(look.nearGround, 0.85));
      break;
    case NearKind::kSnowyPines:
      Pine(cr, x, ground, size * (even ? 1.6 : 1.2), prop, light);
      break;
    case NearKind::kStreetLamps:
      // Of the four spots, 1 and 3 carry signs: the first in the lamp colour, the second in the
      // ground's surface colour.
      even ? Lamp(cr, x, ground, size * 1.5, prop, light)
           : Sign(cr, x, ground, size * 1.1, prop, i % 4 == 1 ? light : ThemePaint::Of(look.groundTop));
      break;
    case NearKind::kCrystals:
      Crystal(cr, x, ground, size * (even ? 1.1 : 0.75), prop, light);
      break;
    case NearKind::kBasaltSpires:
      Spire(cr, x, ground, size * (even ? 1.8 : 1.2), prop, light);
      break;
  }
}

}  // namespace

// Paints from back to front, each layer covering part of the one before, and leaves the area above
// the outlines unpainted so the sky shows there. A new FarKind needs its own case, as there is no
// default.
void ThemePaint::Far(cairo_t* cr, const ThemeLook& look, double w, double h) {
  switch (look.far) {
    case FarKind::kHills:
    case FarKind::kMesas: {
      const bool mesas = look.far == FarKind::kMesas;
      const Ridge back{0.42, {{{1, 0.1, 0.3}, {3, 0.05, 1.7}, {5, 0.02, 0.2}}}};
      FillRidge(cr, back, w, h, mesas);
      // Partly transparent, so the sky tints the back row and it seems further away.
      Of(look.farBack, 0.8, 0.55).Use(cr);
      cairo_fill(cr);
      const Ridge front{0.55, {{{2, 0.12, 2.1}, {3, 0.04, 0.6}, {7, 0.015, 1.0}}}};
      FillRidge(cr, front, w, h, mesas);
      ArtPaint::VerticalGradient(cr, 0, h, Of(look.farFront), Of(look.farFront, 0.78));
      cairo_fill(cr);
      if (mesas) {
        // Bands of lighter rock across the mesas' faces.
        cairo_save(cr);
        // Filling used up the path, so the same ridge is built again as a clip. The save and
        // restore around it keep that clip from cutting off later painting.
        FillRidge(cr, front, w, h, true);
        cairo_clip(cr);
        // At h = 300 the bands are 6 pixels thick and start at 150, 177 and so on down to 285,
        // below the plateaus at 129.
        for (double y = h * 0.5; y < h; y += h * 0.09) cairo_rectangle(cr, 0, y, w, h * 0.02);
        Of(look.farLight, 1.0, 0.5).Use(cr);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      break;
    }
    case FarKind::kPeaks:
      // The shift of w / 12 is half of a sixth, which puts this range's seam in a valley; the
      // front range uses 0 and meets at a summit.
      Peaks(cr, w, h, 6, h * 0.22, w / 12);
      Of(look.farBack).Use(cr);
      cairo_fill(cr);
      SnowCaps(cr, w, h, 6, h * 0.22, w / 12, Of(look.farLight, 0.92));
      Peaks(cr, w, h, 3, h * 0.08, 0);
      ArtPaint::VerticalGradient(cr, 0, h, Of(look.farFront, 1.1), Of(look.farFront, 0.85));
      cairo_fill(cr);
      SnowCaps(cr, w, h, 3, h * 0.08, 0, Of(look.farLight));
      break;
    case FarKind::kSkyline: {
      const ArtColor lit = Of(look.farLight, 1.0, 0.55);
      // Dimmer windows on the taller back towers keep them behind the bright front row.
      Skyline(cr, w, h, 1.2, true, Of(look.farBack), &lit);
      const ArtColor bright = Of(look.farLight);
      Skyline(cr, w, h, 0.8, false, Of(look.farFront), &bright);
      break;
    }
    case FarKind::kCaveColumns:
      Columns(cr, w, h, 3, 0.2, w * 0.06, Of(look.farBack));
      Columns(cr, w, h, 2, 0.7, w * 0.09, Of(look.farFront));
      for (int i = 0; i < 18; ++i) {
        // The three seed ranges are 20 apart for 18 specks, so position and size do not share a
        // seed. Heights fall between 0.3 h and 0.9 h, radii between 2 and 4.
        ArtPaint::Disc(cr, Scatter(500 + i) * w, h * (0.3 + 0.6 * Scatter(520 + i)),
                       2.0 + 2.0 * Scatter(540 + i), Of(look.farLight, 1.0, 0.8));
      }
      break;
    case FarKind::kVolcanoes: {
      const Ridge back{0.62, {{{1, 0.08, 0.9}, {3, 0.04, 0.2}, {6, 0.015, 1.4}}}};
      FillRidge(cr, back, w, h, false);
      Of(look.farBack).Use(cr);
      cairo_fill(cr);
      Volcano(cr, w * 0.3, w, h, h * 0.2, look);
      // At w = 720 the first cone covers about 14 to 418 and this one about 420 to 703, so neither
      // touches the other or the seam.
      Volcano(cr, w * 0.78, w * 0.7, h, h * 0.42, look);
      break;
    }
  }
}

void ThemePaint::Near(cairo_t* cr, const ThemeLook& look, double w, double h) {
  // Props stand on one level line instead of following the hill. At the four spots the hill's
  // surface lies between about 0.75 h and 0.84 h, so the feet are set into it and do not float.
  const double ground = h * 0.86;
  const Ridge hill{0.8, {{{1, 0.05, 0.0}, {2, 0.03, 1.3}, {4, 0.015, 0.4}}}};
  FillRidge(cr, hill, w, h, false);
  ArtPaint::VerticalGradient(cr, h * 0.6, h, Of(look.nearGround, 0.86), Of(look.nearGround, 0.7));
  cairo_fill(cr);
  // Fractions of the width. The gap across the seam, from 0.86 to the next cell's 0.12, is 0.26,
  // close to the gaps within the cell, so the repeat is hard to notice.
  constexpr std::array<double, 4> kSpots{0.12, 0.38, 0.63, 0.86};
  for (std::size_t i = 0; i < kSpots.size(); ++i) {
    // For h = 150 this gives 57 at even spots and 69 at odd ones, before Prop applies its own
    // factor: pines become 91.2 and 82.8 tall.
    const double size = h * (0.38 + 0.08 * static_cast<double>(i % 2));
    Prop(cr, look, i, kSpots[i] * w, ground, size);
  }
}

}  // namespace zorvane
