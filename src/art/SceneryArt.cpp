/*
 * Draws the far scenery, near scenery and ground pictures in shades of grey, one variant per
 * theme. Each drawer takes the theme from the first number of its box, wraps it into the theme
 * range and picks its shapes by it. Ridges and peaks are only laid down as paths, which the drawer
 * then fills with its own shade or gradient, while the smaller props fill themselves. Outlines and
 * patterns are arranged to match at the left and right edges.
 */
#include "art/SceneryArt.h"

#include <array>
#include <cmath>

#include "art/ArtPaint.h"
#include "art/ShapePath.h"
#include "platform/sdl/ArtRegistry.h"

namespace zorvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr ArtColor Grey(double v, double a = 1.0) { return {v, v, v, a}; }

// A skyline that repeats every `width` pixels: whole sine periods only.
struct Ridge {
  double base;                                 // fraction of the height from the top
  std::array<std::array<double, 3>, 3> waves;  // periods per width, amplitude (of height), phase
};

// y grows downwards, so a positive wave value lowers the skyline. With height 300, base 0.42 and
// amplitudes 0.1, 0.05 and 0.02, the line starts from 126 and can vary by at most 51 either way.
double RidgeY(const Ridge& ridge, double x, double width, double height) {
  double y = ridge.base * height;
  // Whole periods make the value at x = width equal the one at x = 0. A fractional count would
  // leave a step where the picture repeats.
  for (const auto& w : ridge.waves) y += w[1] * height * std::sin(2 * kPi * w[0] * x / width + w[2]);
  return y;
}

// Despite the name this only builds the closed path down to the bottom edge; the caller sets the
// source and fills.
void FillRidge(cairo_t* cr, const Ridge& ridge, double width, double height, bool flatTops) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, height);
  for (double x = 0; x <= width; x += 4.0) {
    double y = RidgeY(ridge, x, width, height);
    // The larger y is the lower point, so this cuts off summits. At base 0.42 and height 300
    // nothing rises above y 90, which gives level plateaus.
    if (flatTops) y = std::max(y, ridge.base * height - 0.12 * height);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, width, height);
  cairo_close_path(cr);
}

// Builds a path for the caller to fill. The argument top is in pixels, and at height 300 the peaks
// step down by 0, 24 and 48 in turn. Keep count a multiple of 3 so that this cycle also closes at
// the edges.
void Peaks(cairo_t* cr, double width, double height, int count, double top, double shift) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, height);
  const double step = width / count;
  for (int i = 0; i <= count; ++i) {
    // With shift 0 there are equal peaks at x 0 and at width; with a shift of half a step both
    // edges fall on a valley. The last peak may then lie beyond the right edge, where it is not
    // visible.
    const double x = i * step + shift;
    const double peak = top + (i % 3) * 0.08 * height;
    cairo_line_to(cr, x - step / 2, height * 0.78);
    cairo_line_to(cr, x, peak);
  }
  cairo_line_to(cr, width, height * 0.78);
  cairo_line_to(cr, width, height);
  cairo_close_path(cr);
}

void Skyline(cairo_t* cr, double width, double height, double scale, double shade, bool reversed) {
  // Each pair is a block's width and height as fractions of the picture. The widths add up to 1,
  // so the row fills the picture exactly, and every block gives up 6 pixels as the gap to the
  // next.
  constexpr std::array<std::array<double, 2>, 8> kBlocks{{{0.10, 0.45},
                                                          {0.08, 0.3},
                                                          {0.14, 0.55},
                                                          {0.09, 0.38},
                                                          {0.16, 0.62},
                                                          {0.1, 0.34},
                                                          {0.13, 0.5},
                                                          {0.2, 0.42}}};
  double x = 0;
  cairo_new_path(cr);
  for (std::size_t i = 0; i < kBlocks.size(); ++i) {
    // Reading the list backwards gives a second row with a different rhythm from the same blocks.
    const auto& b = kBlocks[reversed ? kBlocks.size() - 1 - i : i];
    const double w = b[0] * width;
    const double h = b[1] * height * scale;
    cairo_rectangle(cr, x, height - h, w - 6, h);
    x += w;
  }
  Grey(shade).Use(cr);
  cairo_fill(cr);
}

void DrawFar(cairo_t* cr, const ArtBox& box) {
  const double w = box.width;
  const double h = box.height;
  const int theme = box.numbers[0] % SceneryArt::kThemeCount;
  if (theme == 2) {
    Peaks(cr, w, h, 6, h * 0.22, w / 12);
    Grey(0.78, 0.6).Use(cr);
    cairo_fill(cr);
    // Only the path is built here; the gradient fill at the end of the function paints it over the
    // fainter back row.
    Peaks(cr, w, h, 3, h * 0.08, 0);
  } else if (theme == 3) {
    Skyline(cr, w, h, 1.2, 0.72, true);
    Skyline(cr, w, h, 0.8, 0.9, false);
    // The skylines have already filled themselves and left no path, so the closing gradient is
    // skipped.
    return;
  } else {
    const Ridge back{0.42, {{{1, 0.1, 0.3}, {3, 0.05, 1.7}, {5, 0.02, 0.2}}}};
    FillRidge(cr, back, w, h, theme == 1);
    Grey(0.8, 0.55).Use(cr);
    cairo_fill(cr);
    const Ridge front{0.55, {{{2, 0.12, 2.1}, {3, 0.04, 0.6}, {7, 0.015, 1.0}}}};
    FillRidge(cr, front, w, h, theme == 1);
  }
  ArtPaint::VerticalGradient(cr, 0, h, Grey(1.0), Grey(0.78));
  cairo_fill(cr);
}

void Bush(cairo_t* cr, double x, double ground, double r) {
  // Each disc dips 0.35 to 0.4 r below ground, so the bush has no visible gap under it.
  ArtPaint::Disc(cr, x, ground - r * 0.6, r, Grey(0.95));
  ArtPaint::Disc(cr, x - r * 0.8, ground - r * 0.35, r * 0.7, Grey(0.88));
  ArtPaint::Disc(cr, x + r * 0.85, ground - r * 0.3, r * 0.65, Grey(0.9));
}

void Tree(cairo_t* cr, double x, double ground, double h) {
  cairo_rectangle(cr, x - h * 0.05, ground - h * 0.55, h * 0.1, h * 0.55);
  Grey(0.7).Use(cr);
  cairo_fill(cr);
  // The crown spans 0.42 h to 1.02 h above ground and so covers the top of the trunk, which ends
  // at 0.55 h.
  ArtPaint::Disc(cr, x, ground - h * 0.72, h * 0.3, Grey(0.96));
}

void Pine(cairo_t* cr, double x, double ground, double h) {
  for (int i = 0; i < 3; ++i) {
    // Tiers start 0.22 h apart but are 0.38 h tall, so neighbours overlap by 0.16 h while their
    // half width grows from 0.2 h to 0.32 h.
    const double top = ground - h + i * h * 0.22;
    const double half = h * (0.2 + i * 0.06);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, top + h * 0.38);
    cairo_line_to(cr, x - half, top + h * 0.38);
    cairo_close_path(cr);
  }
  Grey(0.94).Use(cr);
  cairo_fill(cr);
}

void Rock(cairo_t* cr, double x, double ground, double h) {
  ShapePath::RoundedRect(cr, x - h * 0.6, ground - h, h * 1.2, h * 1.1, h * 0.4);
  Grey(0.9).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, x + h * 0.9, ground - h * 1.4, h * 0.22, h * 1.4);
  cairo_rectangle(cr, x + h * 0.7, ground - h * 0.9, h * 0.62, h * 0.18);
  Grey(0.82).Use(cr);
  cairo_fill(cr);
}

void Lamp(cairo_t* cr, double x, double ground, double h) {
  // The post is 6 pixels wide at any height; the other parts scale with h.
  cairo_rectangle(cr, x - 3, ground - h, 6, h);
  Grey(0.75).Use(cr);
  cairo_fill(cr);
  ArtPaint::Disc(cr, x, ground - h, h * 0.16, Grey(1.0));
  ShapePath::RoundedRect(cr, x + h * 0.35, ground - h * 0.5, h * 0.6, h * 0.5, h * 0.15);
  Grey(0.88).Use(cr);
  cairo_fill(cr);
}

void DrawNear(cairo_t* cr, const ArtBox& box) {
  const double w = box.width;
  const double h = box.height;
  const double ground = h * 0.86;
  const int theme = box.numbers[0] % SceneryArt::kThemeCount;
  const Ridge hill{0.8, {{{1, 0.05, 0.0}, {2, 0.03, 1.3}, {4, 0.015, 0.4}}}};
  FillRidge(cr, hill, w, h, false);
  ArtPaint::VerticalGradient(cr, h * 0.6, h, Grey(0.86), Grey(0.7));
  cairo_fill(cr);
  constexpr std::array<double, 4> kSpots{0.12, 0.38, 0.63, 0.86};
  for (std::size_t i = 0; i < kSpots.size(); ++i) {
    const double x = kSpots[i] * w;
    // Sizes alternate between 0.38 and 0.46 of the height, 57 and 69 pixels at height 150, so that
    // neighbouring props differ.
    const double size = h * (0.38 + 0.08 * static_cast<double>(i % 2));
    switch (theme) {
      // Even spots get a tree and odd ones a bush.
      case 0:
        (i % 2 == 0) ? Tree(cr, x, ground, size * 1.4) : Bush(cr, x, ground, size * 0.45);
        break;
      case 1:
        Rock(cr, x, ground, size * 0.5);
        break;
      case 2:
        Pine(cr, x, ground, size * 1.5);
        break;
      default:
        Lamp(cr, x, ground, size * 1.2);
        break;
    }
  }
}

void GroundPattern(cairo_t* cr, int theme, double w, double h) {
  cairo_new_path(cr);
  if (theme == 0) {
    for (double y = 34; y < h; y += 30) {
      // Rows at y 34, 64, 94 and 124 alternate between a shift of 40 and none, half a brick, as in
      // brickwork. Starting at -40 supplies the cut brick at the left edge that continues the one
      // cut off on the right.
      const double shift = std::fmod(y, 60.0) < 30.0 ? 0.0 : 40.0;
      for (double x = -40 + shift; x < w; x += 80) ShapePath::RoundedRect(cr, x + 6, y, 68, 22, 9);
    }
  } else if (theme == 1) {
    for (double y = 36; y < h; y += 22) cairo_rectangle(cr, 0, y, w, 7);
  } else if (theme == 2) {
    for (double x = 0; x < w; x += 80) {
      cairo_move_to(cr, x + 10, 40);
      cairo_line_to(cr, x + 40, 70);
      cairo_line_to(cr, x + 25, 110);
      cairo_move_to(cr, x + 40, 70);
      cairo_line_to(cr, x + 70, 60);
    }
    // These are open lines, so they are stroked here and the function returns before the shared
    // fill, which would turn them into solid patches.
    ArtPaint::Stroke(cr, 4.0, Grey(0.72));
    return;
  } else {
    for (double y = 44; y < h; y += 32) {
      for (double x = std::fmod(y, 64.0) < 32.0 ? 16.0 : 48.0; x < w; x += 64) {
        // Starts each dot afresh, since cairo would otherwise draw a line from the previous one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 7, 0, 2 * kPi);
      }
    }
  }
  Grey(0.7).Use(cr);
  cairo_fill(cr);
}

void DrawGround(cairo_t* cr, const ArtBox& box) {
  const double w = box.width;
  const double h = box.height;
  const int theme = box.numbers[0] % SceneryArt::kThemeCount;
  cairo_rectangle(cr, 0, 0, w, h);
  ArtPaint::VerticalGradient(cr, 0, h, Grey(0.82), Grey(0.6));
  cairo_fill(cr);
  GroundPattern(cr, theme, w, h);

  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, 0);
  // Walks back from right to left so that the path closes along the top edge. The wave stays
  // between y 16 and 24, above the pattern, whose first row starts no higher than 34, and its 8
  // whole periods make both ends meet at 20.
  for (double x = w; x >= 0; x -= 4.0) cairo_line_to(cr, x, 20 + 4 * std::sin(2 * kPi * 8 * x / w));
  cairo_close_path(cr);
  Grey(1.0).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, w, 4);
  Grey(1.0).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 4, w, 3);
  Grey(0.9).Use(cr);
  cairo_fill(cr);
}

}  // namespace

void SceneryArt::Register(ArtRegistry& registry) {
  // One range from the first to the last theme serves all three picture sets, so they cover the
  // same themes.
  const ArtRange themes{0, kThemeCount - 1};
  registry.Add({"ground_%d", {themes}, 640, 128, 0, ArtPage::kPictures, DrawGround});
  registry.Add({"scenery_far_%d", {themes}, 720, 300, 0, ArtPage::kPictures, DrawFar});
  registry.Add({"scenery_near_%d", {themes}, 480, 150, 0, ArtPage::kPictures, DrawNear});
}

}  // namespace zorvane
