#include "platform/sdl/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/SoftPixels.h"
#include "platform/sdl/SoftSpans.h"
#include "platform/sdl/SoftWalk.h"

namespace zorvane {
namespace {

using soft::Ends;
using soft::Filtered;
using soft::Index;
using soft::kFraction;
using soft::kOne;
using soft::Lerp;
using soft::Modulate;
using soft::Over;
using soft::Plain;
using soft::Reach;
using soft::RowsAt;
using soft::TexelRows;
using soft::Walk;
using soft::WalkFrom;

bool White(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

std::uint32_t Word(SDL_Color c) {
  return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// One row of a textured rectangle from `line`: the texels of the row
// sampled (blended with the row below already), readable from index -1 to
// width (the edge texels repeated), so filtering needs no test for edges.
template <bool kFilter, bool kModulate, bool kBlend>
void TexturedRow(std::uint32_t* out, int count, const std::uint32_t* line, Walk walk, int width,
                 SDL_Color c) {
  for (int x = 0; x < count; ++x, walk.at += walk.step) {
    std::uint32_t p;
    if constexpr (kFilter) {
      const int i = std::clamp(static_cast<int>(walk.at >> kFraction), -1, width - 1);
      p = Lerp(line[i], line[i + 1], static_cast<std::uint32_t>((walk.at >> (kFraction - 8)) & 0xFF));
    } else {
      p = line[Index(walk.at, width)];
    }
    if constexpr (kModulate) p = Modulate(p, c.r, c.g, c.b, c.a);
    if constexpr (kBlend) {
      out[x] = Over(p, out[x]);
    } else {
      out[x] = p;
    }
  }
}

using RowFunction = void (*)(std::uint32_t*, int, const std::uint32_t*, Walk, int, SDL_Color);

// A row read one texel a pixel, left to right, inside the texture: a copy,
// or each texel over what is there.
template <bool kBlend>
void UnitRow(std::uint32_t* out, int count, const std::uint32_t* line, Walk walk, int, SDL_Color) {
  const std::uint32_t* from = line + (walk.at >> kFraction);
  if constexpr (kBlend) {
    soft::OverRow(out, from, count);
  } else {
    std::copy(from, from + count, out);
  }
}

// A filtered row with no colour to multiply: four pixels at a time.
template <bool kBlend>
void PlainFilteredRow(std::uint32_t* out, int count, const std::uint32_t* line, Walk walk, int width,
                      SDL_Color) {
  soft::FilteredRow(out, count, line, walk, width, kBlend);
}

template <bool kFilter>
RowFunction RowFor(bool modulate, bool blend) {
  if (modulate) return blend ? TexturedRow<kFilter, true, true> : TexturedRow<kFilter, true, false>;
  if constexpr (kFilter) {
    return blend ? PlainFilteredRow<true> : PlainFilteredRow<false>;
  } else {
    return blend ? TexturedRow<kFilter, false, true> : TexturedRow<kFilter, false, false>;
  }
}

// The texels a row of `count` pixels reads, as TexturedRow takes them:
// the row itself when it needs no blending with the one below, else
// scratch (width + 2 texels) filled where the walk goes.
// With a colour other than white, each texel is multiplied by it here, once,
// instead of each pixel after filtering (the same, as filtering is linear).
const std::uint32_t* LineOf(const std::uint32_t* row, const std::uint32_t* below, std::uint32_t weight,
                            Walk walk, int count, int width, std::uint32_t* scratch, const SDL_Color* tint) {
  const auto [first, last] = Ends(walk, count);
  const int lo = std::max(first, -1);
  const int hi = std::min(last + 1, width);
  std::uint32_t* line = scratch + 1;
  // The texture's own texels in a loop with no test, then the edges.
  const int from = std::max(lo, 0), to = std::min(hi, width - 1);
  if (from <= to) {
    if (weight == 0) {
      std::copy(row + from, row + to + 1, line + from);
    } else {
      soft::LerpRow(line + from, row + from, below + from, to - from + 1, weight);
    }
  }
  const auto edge = [&](int texel) {
    return weight == 0 ? row[texel] : Lerp(row[texel], below[texel], weight);
  };
  if (lo < 0) line[-1] = edge(0);
  if (hi >= width) line[width] = edge(width - 1);
  if (tint != nullptr) {
    for (int i = lo; i <= hi; ++i) line[i] = Modulate(line[i], tint->r, tint->g, tint->b, tint->a);
  }
  return line;
}

// Bilinear at a texel position (x, y), fixed point, clamped to the edges.
std::uint32_t SampleAt(const SoftTexels& t, std::int64_t x, std::int64_t y) {
  if (!t.linear) return t.pixels[Index(y, t.height) * t.pitch + Index(x, t.width)];
  const TexelRows rows = RowsAt(y, t.height, true);
  const std::uint32_t upper = Filtered(t.pixels + rows.top * t.pitch, x, t.width);
  return rows.weight == 0 ? upper
                          : Lerp(upper, Filtered(t.pixels + rows.bottom * t.pitch, x, t.width), rows.weight);
}

// Edge function of a -> b at p: positive on the inside of a triangle
// wound with positive area.
float Edge(SDL_FPoint a, SDL_FPoint b, float px, float py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// A pixel on the edge belongs to the triangle when the edge is a top or a
// left one.
bool TopLeft(SDL_FPoint a, SDL_FPoint b) { return (a.y == b.y && b.x > a.x) || b.y < a.y; }

bool Inside(float e, bool topLeft) { return e > 0.0f || (e == 0.0f && topLeft); }

std::uint8_t Mix(float wa, float wb, float wc, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(wa * a + wb * b + wc * c), 0L, 255L));
}

// True, with the texel in `plain`, when every texel a rectangle reads is the
// same: then so is every pixel, filtered or not (a stretched panel's
// middle). Looks at no more texels than a sixteenth of the pixels.
bool Uniform(const SoftTexels& t, Walk across, int columns, Walk down, int rows, std::uint32_t& plain) {
  constexpr long kPixelsATexel = 16;
  constexpr long kAlwaysLooked = 16;  // texels: a small sprite is worth the look too
  const auto [x0, x1] = Reach(across, columns, t.width);
  const auto [y0, y1] = Reach(down, rows, t.height);
  const long texels = static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1);
  if (texels > kAlwaysLooked && texels * kPixelsATexel > static_cast<long>(columns) * rows) return false;
  plain = t.pixels[static_cast<std::ptrdiff_t>(y0) * t.pitch + x0];
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (t.pixels[static_cast<std::ptrdiff_t>(y) * t.pitch + x] != plain) return false;
    }
  }
  return true;
}

}  // namespace

SoftRaster::Span SoftRaster::Covered(float from, float to, int origin, int clipFirst, int clipLength) {
  const auto shift = static_cast<float>(origin);
  const int first = std::max(static_cast<int>(std::ceil(from + shift - 0.5f)), clipFirst);
  const int end = std::min(static_cast<int>(std::ceil(to + shift - 0.5f)), clipFirst + clipLength);
  return {first, end};
}

SoftRaster::Span SoftRaster::Columns(float from, float to) const {
  return Covered(from, to, target_.origin.x, target_.clip.x, target_.clip.w);
}

SoftRaster::Span SoftRaster::Rows(float from, float to) const {
  return Covered(from, to, target_.origin.y, target_.clip.y, target_.clip.h);
}

void SoftRaster::Fill(const SDL_FRect& rect, SDL_Color colour, bool blend) const {
  FillSpans(Columns(rect.x, rect.x + rect.w), Rows(rect.y, rect.y + rect.h), colour, blend);
}

void SoftRaster::FillSpans(Span xs, Span ys, SDL_Color colour, bool blend) const {
  if (xs.Empty() || ys.Empty()) return;
  const std::uint32_t word = Word(colour);
  for (int y = ys.first; y < ys.end; ++y)
    FillRow(target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch, xs, word, blend);
}

void SoftRaster::FillRow(std::uint32_t* out, Span xs, std::uint32_t word, bool blend) {
  const std::uint32_t alpha = word >> 24;
  if (blend && alpha == 0) return;
  if (blend && alpha != 255) {
    const soft::OverOne over(word);
    for (int x = xs.first; x < xs.end; ++x) out[x] = over(out[x]);
  } else {
    std::fill(out + xs.first, out + xs.end, word);
  }
}

void SoftRaster::TexturedRect(const SDL_FRect& rect, SDL_FPoint uv0, SDL_FPoint uv1, const SoftTexels& t,
                              SDL_Color colour, bool blend) const {
  const SDL_Point o = target_.origin;
  const float x0 = rect.x + static_cast<float>(o.x), y0 = rect.y + static_cast<float>(o.y);
  const Span xs = Columns(rect.x, rect.x + rect.w);
  const Span ys = Rows(rect.y, rect.y + rect.h);
  if (xs.Empty() || ys.Empty() || t.width <= 0 || t.height <= 0) return;
  const Walk across = WalkFrom(x0, x0 + rect.w, uv0.x, uv1.x, t.width, xs.first, t.linear);
  Walk down = WalkFrom(y0, y0 + rect.h, uv0.y, uv1.y, t.height, ys.first, t.linear);
  std::uint32_t plain = 0;
  if (Uniform(t, across, xs.end - xs.first, down, ys.end - ys.first, plain)) {
    // A block of one colour (the atlas's white, stretched): a fill.
    const std::uint32_t p = White(colour) ? plain : Modulate(plain, colour.r, colour.g, colour.b, colour.a);
    const SDL_Color c{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                      static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
    return FillSpans(xs, ys, c, blend);
  }
  // Texel for pixel: no texel falls between two, so no filtering across.
  const bool aligned = across.step == static_cast<std::int64_t>(kOne) && (across.at & 0xFFFF) == 0;
  const bool filter = t.linear && !aligned;
  const int count = xs.end - xs.first;
  const auto [firstTexel, lastTexel] = Ends(across, count);
  const bool unit = aligned && firstTexel >= 0 && lastTexel < t.width && White(colour);
  // Magnified, a row reads fewer texels than it has pixels: tint the texels.
  const bool tintTexels = filter && !White(colour) && std::abs(across.step) < static_cast<std::int64_t>(kOne);
  const RowFunction row = unit     ? (blend ? UnitRow<true> : UnitRow<false>)
                          : filter ? RowFor<true>(!White(colour) && !tintTexels, blend)
                                   : RowFor<false>(!White(colour), blend);
  const auto [reachFirst, reachLast] = Reach(across, count, t.width);
  for (int y = ys.first; y < ys.end; ++y, down.at += down.step) {
    const TexelRows rows = RowsAt(down.at, t.height, t.linear);
    const std::uint32_t* upper = t.pixels + static_cast<std::ptrdiff_t>(rows.top) * t.pitch;
    const std::uint32_t* lower = t.pixels + static_cast<std::ptrdiff_t>(rows.bottom) * t.pitch;
    // A row whose texels are all one (a gradient's, a stretched edge's): a
    // fill of what each pixel would get.
    if (Plain(upper, reachFirst, reachLast) && (rows.weight == 0 || Plain(lower, reachFirst, reachLast))) {
      std::uint32_t p =
          rows.weight == 0 ? upper[reachFirst] : Lerp(upper[reachFirst], lower[reachFirst], rows.weight);
      if (!White(colour)) p = Modulate(p, colour.r, colour.g, colour.b, colour.a);
      FillRow(target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch, xs, p, blend);
      continue;
    }
    const std::uint32_t* line = filter || rows.weight != 0
                                    ? LineOf(upper, lower, rows.weight, across, count, t.width,
                                             target_.scratch, tintTexels ? &colour : nullptr)
                                    : upper;
    row(target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + xs.first, count, line, across,
        t.width, colour);
  }
}

void SoftRaster::Triangle(const SDL_Vertex& a, const SDL_Vertex& b0, const SDL_Vertex& c0,
                          const SoftTexels* t, bool blend) const {
  const float area = Edge(a.position, b0.position, c0.position.x, c0.position.y);
  if (area == 0.0f) return;
  // Wound so that the inside is positive.
  const SDL_Vertex& b = area > 0.0f ? b0 : c0;
  const SDL_Vertex& c = area > 0.0f ? c0 : b0;
  const float inverse = 1.0f / std::abs(area);
  const auto [minX, maxX] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [minY, maxY] = std::minmax({a.position.y, b.position.y, c.position.y});
  const Span xs = Columns(minX, maxX + 1.0f);
  const Span ys = Rows(minY, maxY + 1.0f);
  const bool edgeA = TopLeft(b.position, c.position), edgeB = TopLeft(c.position, a.position),
             edgeC = TopLeft(a.position, b.position);
  const auto ox = static_cast<float>(target_.origin.x), oy = static_cast<float>(target_.origin.y);
  for (int y = ys.first; y < ys.end; ++y) {
    std::uint32_t* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    const float py = static_cast<float>(y) + 0.5f - oy;
    for (int x = xs.first; x < xs.end; ++x) {
      const float px = static_cast<float>(x) + 0.5f - ox;
      const float ea = Edge(b.position, c.position, px, py);
      const float eb = Edge(c.position, a.position, px, py);
      const float ec = Edge(a.position, b.position, px, py);
      if (!Inside(ea, edgeA) || !Inside(eb, edgeB) || !Inside(ec, edgeC)) continue;
      const float wa = ea * inverse, wb = eb * inverse, wc = ec * inverse;
      const SDL_Color colour{
          Mix(wa, wb, wc, a.color.r, b.color.r, c.color.r), Mix(wa, wb, wc, a.color.g, b.color.g, c.color.g),
          Mix(wa, wb, wc, a.color.b, b.color.b, c.color.b), Mix(wa, wb, wc, a.color.a, b.color.a, c.color.a)};
      std::uint32_t p = Word(colour);
      if (t != nullptr && t->width > 0 && t->height > 0) {
        const float u = wa * a.tex_coord.x + wb * b.tex_coord.x + wc * c.tex_coord.x;
        const float v = wa * a.tex_coord.y + wb * b.tex_coord.y + wc * c.tex_coord.y;
        const double half = t->linear ? 0.5 : 0.0;
        const std::uint32_t texel = SampleAt(*t, std::llround((u * t->width - half) * kOne),
                                             std::llround((v * t->height - half) * kOne));
        p = White(colour) ? texel : Modulate(texel, colour.r, colour.g, colour.b, colour.a);
      }
      out[x] = blend ? Over(p, out[x]) : p;
    }
  }
}

}  // namespace zorvane
