#pragma once
// The two faces of the game's text, opened with SDL_ttf at each line height
// asked for. A Label's fontSize is its line height; the point size that
// gives it is worked out from the face's own proportions. Needs TTF_Init.
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/FontLocator.h"

namespace zorvane {

enum class FontFace : std::uint8_t { kRegular, kBold };

class FontSet {
 public:
  static constexpr int kMinLineHeight = 6;  // pixels
  static constexpr int kMaxLineHeight = 512;

  // Null, with the reason, when a file cannot be opened as a font.
  static std::unique_ptr<FontSet> Open(const FontFiles& files, std::string& error);
  // The game's faces, found where the system keeps its fonts (FontLocator).
  static std::unique_ptr<FontSet> OpenGameFonts(std::string& error);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // A Label's font id: "regular" (or "DejaVuSans") is the book face; ""
  // and every other id the bold one, the game's default.
  static FontFace FaceFor(std::string_view fontId);

  // The face opened so that its lines are lineHeight pixels apart (clamped
  // to kMinLineHeight..kMaxLineHeight); owned by the set. Null only if
  // opening failed.
  TTF_Font* At(FontFace face, int lineHeight);

 private:
  FontSet() = default;

  static constexpr std::size_t kFaces = 2;

  TTF_Font* OpenFace(FontFace face, int points) const;

  FontFiles files_;
  // Each face's file, read once: SDL_ttf keeps a file it opens open for the
  // font's life, without close-on-exec, so children would inherit every size.
  std::array<std::string, kFaces> bytes_;
  std::array<double, kFaces> pointsPerPixel_{1.0, 1.0};
  // By face and line height: a first use of a size during play costs no
  // allocation of ours.
  std::array<std::array<TTF_Font*, kMaxLineHeight + 1>, kFaces> open_{};
};

}  // namespace zorvane
