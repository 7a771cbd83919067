/*
 * Reads both font files into memory and opens sizes from there on demand. Open measures each face
 * once at a probe size to learn its points per pixel of line height; At uses that ratio to pick a
 * point size and keeps each opened font in a table by face and line height.
 */
#include "platform/sdl/FontSet.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

constexpr int kProbePoints = 100;

const std::string& FileOf(const FontFiles& files, FontFace face) {
  return face == FontFace::kBold ? files.bold : files.regular;
}

// The whole file through a close-on-exec descriptor; empty when unreadable.
std::string ReadFile(const std::string& file) {
  std::string bytes;
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[1 << 16];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return bytes;
}

}  // namespace

// SDL reads straight from bytes_ without copying, so that string must stay unchanged while a font
// opened from it lives. The 1 lets SDL_ttf free the stream along with the font.
TTF_Font* FontSet::OpenFace(FontFace face, int points) const {
  const std::string& bytes = bytes_[static_cast<std::size_t>(face)];
  if (bytes.empty()) return nullptr;
  return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, points);
}

std::unique_ptr<FontSet> FontSet::Open(const FontFiles& files, std::string& error) {
  std::unique_ptr<FontSet> set(new FontSet());
  set->files_ = files;
  for (FontFace face : {FontFace::kRegular, FontFace::kBold}) {
    set->bytes_[static_cast<std::size_t>(face)] = ReadFile(FileOf(files, face));
    TTF_Font* probe = set->OpenFace(face, kProbePoints);
    if (probe == nullptr) {
      error = "cannot open the font " + FileOf(files, face) + ": " + TTF_GetError();
      return nullptr;
    }
    const int height = TTF_FontHeight(probe);
    TTF_CloseFont(probe);
    set->pointsPerPixel_[static_cast<std::size_t>(face)] =
        height > 0 ? static_cast<double>(kProbePoints) / height : 1.0;
  }
  return set;
}

std::unique_ptr<FontSet> FontSet::OpenGameFonts(std::string& error) {
  const std::optional<FontFiles> files = FontLocator::Find(error);
  return files ? Open(*files, error) : nullptr;
}

// Closes the fonts while bytes_ still exists, since members are destroyed after this body. SDL_ttf
// must still be initialised at this point.
FontSet::~FontSet() {
  for (auto& sizes : open_) {
    for (TTF_Font* font : sizes) {
      if (font != nullptr) TTF_CloseFont(font);
    }
  }
}

FontFace FontSet::FaceFor(std::string_view fontId) {
  return fontId == "regular" || fontId == "DejaVuSans" ? FontFace::kRegular : FontFace::kBold;
}

TTF_Font* FontSet::At(FontFace face, int lineHeight) {
  lineHeight = std::clamp(lineHeight, kMinLineHeight, kMaxLineHeight);
  const auto f = static_cast<std::size_t>(face);
  // A reference to the table's slot, so the assignment below also stores the font. A failed
  // opening leaves null there and is tried again at the next call.
  TTF_Font*& font = open_[f][static_cast<std::size_t>(lineHeight)];
  if (font != nullptr) return font;
  const int points = std::max(1, static_cast<int>(std::lround(lineHeight * pointsPerPixel_[f])));
  font = OpenFace(face, points);
  if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

}  // namespace zorvane
