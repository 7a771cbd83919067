#pragma once
// The two faces of the game's text, opened with SDL_ttf at each line height
// asked for. A Label's fontSize is its line height; the point size that
// gives it is worked out from the face's own proportions. Needs TTF_Init.
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/FontLocator.h"

namespace zorvane {

enum class FontFace : std::uint8_t { kRegular, kBold };

class FontSet {
 public:
  static constexpr int kMinLineHeight = 6;  // pixels
  static constexpr int kMaxLineHeight = 512;

  // Null, with the reason, when a file cannot be opened as a font.
  static std::unique_ptr<FontSet> Open(const FontFiles& files, std::string& error);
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

  FontFiles files_;
  double pointsPerPixel_[2] = {1.0, 1.0};
  std::unordered_map<int, TTF_Font*> open_;  // key: face * 1024 + line height
};

}  // namespace zorvane
