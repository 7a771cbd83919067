#pragma once
// Writes pixels to a PNG file with Cairo. Screens are opaque: alpha is
// dropped and every pixel written as seen.
#include <cstdint>
#include <string>

namespace zorvane {

class PngWriter {
 public:
  // pixels: 0xAARRGGBB words (SDL's ARGB8888), `pitch` bytes per row. False,
  // with the reason in error, when the file cannot be written.
  static bool WriteOpaque(const std::string& path, const std::uint32_t* pixels, int width, int height,
                          int pitch, std::string& error);
  // Straight-alpha pixels, alpha kept (premultiplied for Cairo on the way).
  static bool WriteWithAlpha(const std::string& path, const std::uint32_t* pixels, int width, int height,
                             int pitch, std::string& error);
};

}  // namespace zorvane
