/*
 * Decodes the image once, in the constructor, into an array the object owns, so later queries need
 * no Cairo surface. CountDiffering walks a region through At and Near. A failed load leaves the
 * array empty, which is what Loaded reports, so callers check it before reading pixels.
 */
#pragma once
// A PNG read back with Cairo, for judging screenshots by region: how many
// pixels of a rectangle differ from a colour.
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace zorvane::testing {

class PngPicture {
 public:
  explicit PngPicture(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      cairo_surface_flush(surface);
      width_ = cairo_image_surface_get_width(surface);
      height_ = cairo_image_surface_get_height(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      const unsigned char* data = cairo_image_surface_get_data(surface);
      pixels_.resize(static_cast<std::size_t>(width_) * height_);
      for (int y = 0; y < height_; ++y) {
        // The stride is in bytes and may exceed width * 4, so each row is located in bytes before
        // the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        // Forcing the top byte to 0xFF lets pixels be compared whole, since Cairo leaves that byte
        // undefined in RGB24 surfaces.
        for (int x = 0; x < width_; ++x)
          pixels_[static_cast<std::size_t>(y) * width_ + x] = row[x] | 0xFF000000u;
      }
    }
    // Needed after a failed load too: Cairo then returns an error surface, not null.
    cairo_surface_destroy(surface);
  }

  bool Loaded() const { return !pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Unchecked: x and y must lie inside a loaded picture.
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Pixels of the rectangle farther than `tolerance` (per channel) from rgb.
  int CountDiffering(int x0, int y0, int w, int h, std::uint32_t rgb, int tolerance = 8) const {
    int count = 0;
    // Parts beyond the right or bottom edge are skipped and count as nothing, but x0 and y0 must
    // not be negative.
    for (int y = y0; y < y0 + h && y < height_; ++y) {
      for (int x = x0; x < x0 + w && x < width_; ++x) {
        if (!Near(At(x, y), rgb, tolerance)) ++count;
      }
    }
    return count;
  }

  static bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
    // Blue, green and red only; the top byte is ignored, so colours can be given as 0x3366CC.
    // Against 0x3B66CC red differs by 8, which passes at tolerance 8 and fails at 7.
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
          tolerance) {
        return false;
      }
    }
    return true;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace zorvane::testing
