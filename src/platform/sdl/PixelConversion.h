#pragma once
// Pixel work between Cairo and SDL. Both keep a pixel as one native-endian
// 32-bit word 0xAARRGGBB (Cairo's ARGB32, SDL's ARGB8888), but Cairo
// premultiplies the colour by alpha and SDL blends straight colour: the
// software renderer refuses a premultiplied blend mode, and premultiplied
// pixels blended as straight ones come out dark at their soft edges.
//
// Rectangles are in pixels; `stride` is pixels per row.
#include <cstddef>
#include <cstdint>

namespace zorvane {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Premultiplied to straight colour, rounding to the nearest value; fully
// transparent pixels keep colour 0.
std::uint32_t Unpremultiply(std::uint32_t argb);
std::uint32_t Premultiply(std::uint32_t argb);
void UnpremultiplyPixels(std::uint32_t* pixels, std::size_t count);

// Gives the transparent and nearly transparent pixels inside rect (alpha
// below 32, whose straight colour is noise) the colour of their clearly
// visible neighbours, `passes` pixels deep, alpha untouched. Filtering that
// samples across an edge then mixes in the right colour instead of black
// or a stray one.
void BleedIntoTransparent(std::uint32_t* pixels, int stride, const PixelRect& rect, int passes);

// Copies the outermost rows and columns of rect `border` pixels outwards,
// corners included, so that a sprite whose edge is opaque (ground, panels)
// shows no seam where filtering reaches past it. The border must lie inside
// the buffer.
void ExtrudeEdges(std::uint32_t* pixels, int stride, const PixelRect& rect, int border);

}  // namespace zorvane
