#pragma once
// Rows of 0xAARRGGBB pixels for the CPU canvas's loops, worked four pixels
// at a time where the processor has SSE2 (every x86-64) and one at a time
// elsewhere, with the results of SoftPixels' one-pixel functions to the
// bit: each channel in a 16-bit lane, where its products fit.
#include <cstdint>

#include "platform/sdl/SoftWalk.h"

namespace zorvane::soft {

// out[i] = Lerp(a[i], b[i], weight) for i in [0, count); out may be a.
void LerpRow(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int count,
             std::uint32_t weight);

// out[i] = Over(source[i], out[i]) for i in [0, count).
void OverRow(std::uint32_t* out, const std::uint32_t* source, int count);

// count pixels of out filtered along line at the walk's positions: Lerp of
// texels i and i + 1, i clamped to -1..width - 1 (line is readable from
// -1 to width), written, or over what is there when blend.
void FilteredRow(std::uint32_t* out, int count, const std::uint32_t* line, Walk walk, int width, bool blend);

}  // namespace zorvane::soft
