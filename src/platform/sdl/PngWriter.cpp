/*
 * Copies a block of 32-bit pixels into a temporary Cairo image surface and has Cairo encode that
 * as a PNG. Both public calls end in one helper and differ in a single flag, which picks the
 * surface format and the conversion of each pixel. A failure leaves its reason in the caller's
 * string; success leaves that string as it was.
 */
#include "platform/sdl/PngWriter.h"

#include <cairo.h>

#include <cerrno>
#include <cstring>

#include "platform/sdl/PixelConversion.h"

namespace zorvane {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

bool Write(const std::string& path, const std::uint32_t* pixels, int width, int height, int pitch,
           bool keepAlpha, std::string& error) {
  if (width <= 0 || height <= 0 || pixels == nullptr) {
    error = "there is no picture";
    return false;
  }
  const cairo_format_t format = keepAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Both pitches are in bytes and may include padding, so rows are stepped through byte pointers
    // and only then read as words.
    const auto* from =
        reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) + y * pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(data + y * stride);
    // For 0x80FF0000 this stores 0x80800000 when alpha is kept and 0xFFFF0000 when it is not.
    for (int x = 0; x < width; ++x) to[x] = keepAlpha ? Premultiply(from[x]) : (from[x] | kOpaque);
  }
  // Cairo has to be told that its pixels were changed from outside before it reads them.
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = status == CAIRO_STATUS_WRITE_ERROR ? std::strerror(errno) : cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace

bool PngWriter::WriteOpaque(const std::string& path, const std::uint32_t* pixels, int width, int height,
                            int pitch, std::string& error) {
  return Write(path, pixels, width, height, pitch, false, error);
}

bool PngWriter::WriteWithAlpha(const std::string& path, const std::uint32_t* pixels, int width, int height,
                               int pitch, std::string& error) {
  return Write(path, pixels, width, height, pitch, true, error);
}

}  // namespace zorvane
