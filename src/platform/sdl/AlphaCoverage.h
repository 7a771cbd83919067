#pragma once
// Where a piece of art shows and where it hides what lies behind it, found
// once when the atlas is made, so that drawing can leave out what adds
// nothing (clear margins) and draw without blending what is opaque.
//
// Rectangles are piece-relative pixels; `stride` is pixels per row of
// straight ARGB words (see PixelConversion.h).
#include <cstdint>

#include "platform/sdl/PixelConversion.h"

namespace zorvane {

// The bounds of the pixels that are not fully transparent, grown by one
// pixel on each side within the piece: linear filtering reaches that far,
// and no farther, from what is visible. Empty when nothing shows.
PixelRect VisibleBounds(const std::uint32_t* pixels, int stride, int width, int height);

// The largest rectangle of fully opaque pixels, shrunk by one pixel on each
// side inside the piece (the piece's own edges are extruded into its
// gutter): filtering inside it samples opaque pixels only. Empty when there
// is none.
PixelRect OpaqueInterior(const std::uint32_t* pixels, int stride, int width, int height);

}  // namespace zorvane
