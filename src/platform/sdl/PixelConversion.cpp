/*
 * Converts 32-bit ARGB pixels between premultiplied and straight alpha, and fills the surroundings
 * of an image so that filtering across its edge picks up matching colours. Everything works on the
 * caller's buffer in place, with stride counted in pixels rather than bytes. BleedIntoTransparent
 * averages colours without weighting them by alpha, so it needs straight colours, which
 * UnpremultiplyPixels produces.
 */
#include "platform/sdl/PixelConversion.h"

#include <algorithm>
#include <vector>

namespace zorvane {
namespace {

constexpr std::uint32_t kAlphaShift = 24;
constexpr std::uint32_t kByte = 0xFF;
// Below this alpha the premultiplied colour had too few levels left to be
// turned back into a straight one: 1/255 of red reads as full red.
constexpr std::uint32_t kTrustedAlpha = 32;

std::uint32_t Alpha(std::uint32_t p) { return p >> kAlphaShift; }
std::uint32_t Channel(std::uint32_t p, int shift) { return (p >> shift) & kByte; }

std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return (a << kAlphaShift) | (r << 16) | (g << 8) | b;
}

}  // namespace

std::uint32_t Unpremultiply(std::uint32_t argb) {
  const std::uint32_t a = Alpha(argb);
  // Full alpha changes nothing, and zero alpha would divide by zero.
  if (a == kByte || a == 0) return argb;
  const auto straight = [a](std::uint32_t c) {
    // Half the divisor is added to round to nearest: 64 at alpha 128 becomes 16384 / 128 = 128.
    // The cap stops a channel greater than its alpha from spilling into the next byte.
    return std::min<std::uint32_t>((c * kByte + a / 2) / a, kByte);
  };
  return Pack(a, straight(Channel(argb, 16)), straight(Channel(argb, 8)), straight(Channel(argb, 0)));
}

std::uint32_t Premultiply(std::uint32_t argb) {
  const std::uint32_t a = Alpha(argb);
  if (a == kByte) return argb;
  // The way back rounds as well: 128 at alpha 128 gives 16511 / 255 = 64. Alpha 0 turns every
  // channel to 0, so that colour cannot be recovered.
  const auto scaled = [a](std::uint32_t c) { return (c * a + kByte / 2) / kByte; };
  return Pack(a, scaled(Channel(argb, 16)), scaled(Channel(argb, 8)), scaled(Channel(argb, 0)));
}

void UnpremultiplyPixels(std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) pixels[i] = Unpremultiply(pixels[i]);
}

void BleedIntoTransparent(std::uint32_t* pixels, int stride, const PixelRect& rect, int passes) {
  // Each pass reads the colours the previous pass left, so a pixel gets its
  // colour from pixels that were visible (or already filled) before it.
  std::vector<std::uint8_t> filled(static_cast<std::size_t>(rect.width) * rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      filled[y * rect.width + x] = Alpha(pixels[(rect.y + y) * stride + rect.x + x]) >= kTrustedAlpha;
    }
  }
  // Pixels filled in this pass are noted only in next, so they do not act as sources until the
  // following pass. That makes writing colours in place harmless and spreads them one pixel per
  // pass, whatever the scan order.
  std::vector<std::uint8_t> next = filled;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < rect.height; ++y) {
      for (int x = 0; x < rect.width; ++x) {
        if (filled[y * rect.width + x]) continue;
        std::uint32_t r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // Neighbours outside rect are skipped, so colours of other images in the same buffer
            // do not leak in.
            if (nx < 0 || ny < 0 || nx >= rect.width || ny >= rect.height) continue;
            if (!filled[ny * rect.width + nx]) continue;
            const std::uint32_t p = pixels[(rect.y + ny) * stride + rect.x + nx];
            r += Channel(p, 16), g += Channel(p, 8), b += Channel(p, 0), ++n;
          }
        }
        if (n == 0) continue;
        std::uint32_t& pixel = pixels[(rect.y + y) * stride + rect.x + x];
        // Only the colour changes; the pixel keeps its alpha and looks as transparent as before.
        // The average rounds down: reds of 100, 101 and 101 give 100.
        pixel = Pack(Alpha(pixel), r / n, g / n, b / n);
        next[y * rect.width + x] = 1;
      }
    }
    filled = next;
  }
}

// Repeats the outermost pixels outwards on all four sides. The buffer must have border pixels of
// room around rect, as nothing here checks its bounds.
void ExtrudeEdges(std::uint32_t* pixels, int stride, const PixelRect& rect, int border) {
  if (rect.width <= 0 || rect.height <= 0) return;
  const int right = rect.x + rect.width - 1;
  const int bottom = rect.y + rect.height - 1;
  // The sides come first, so that the rows copied below already hold their extended ends and fill
  // the corners too.
  for (int y = rect.y; y <= bottom; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int i = 1; i <= border; ++i) {
      row[rect.x - i] = row[rect.x];
      row[right + i] = row[right];
    }
  }
  // Covers both side borders: a width of 10 with a border of 2 copies 14 pixels.
  const std::size_t span = static_cast<std::size_t>(rect.width + 2 * border);
  const std::uint32_t* top = pixels + static_cast<std::ptrdiff_t>(rect.y) * stride + rect.x - border;
  const std::uint32_t* last = pixels + static_cast<std::ptrdiff_t>(bottom) * stride + rect.x - border;
  for (int i = 1; i <= border; ++i) {
    std::copy_n(top, span, pixels + static_cast<std::ptrdiff_t>(rect.y - i) * stride + rect.x - border);
    std::copy_n(last, span, pixels + static_cast<std::ptrdiff_t>(bottom + i) * stride + rect.x - border);
  }
}

}  // namespace zorvane
