// zorvane_paint_icon FOLDER NAME SIZE...
// Paints the desktop icon, the window's own icon as the game draws it, to
// FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each SIZE (pixels), the layout of
// an icon theme. The build runs it so the installed icon is the game's art.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "art/GameArt.h"

namespace {

constexpr int kLargestSize = 1024;

std::optional<int> ParseSize(std::string_view text) {
  int size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > kLargestSize) {
    return std::nullopt;
  }
  return size;
}

// Drawn at each size rather than scaled, so small icons keep crisp edges.
bool PaintPng(int size, const std::filesystem::path& file) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  zorvane::GameArt::DrawWindowIcon(cr,
                                   zorvane::ArtBox{static_cast<double>(size), static_cast<double>(size), {}});
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zorvane_paint_icon FOLDER NAME SIZE...\n");
    return 2;
  }
  const std::string fileName = std::string(argv[2]) + ".png";
  for (int i = 3; i < argc; ++i) {
    const std::optional<int> size = ParseSize(argv[i]);
    if (!size) {
      std::fprintf(stderr, "zorvane_paint_icon: '%s' is not a size from 1 to %d\n", argv[i], kLargestSize);
      return 2;
    }
    const std::string sizeName = std::to_string(*size) + "x" + std::to_string(*size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / sizeName / "apps";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!PaintPng(*size, folder / fileName)) {
      std::fprintf(stderr, "zorvane_paint_icon: cannot write %s\n", (folder / fileName).c_str());
      return 1;
    }
  }
  return 0;
}
