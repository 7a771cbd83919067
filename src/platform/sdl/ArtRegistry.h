#pragma once
// The sprites the atlas is built from, by name pattern: a pattern is a
// printf format with up to two %d fields (e.g. "char%02d_shape%d") and a
// range for each field; each id the pattern makes is drawn by the pattern's
// Cairo function into a box of the pattern's pixel size. The atlas renders
// every id once (a window, each set when it is first needed); nothing is
// drawn again.
//
// The registry is the backend's means, the patterns are content: the game's
// art (src/art/) fills a registry and the app hands it to the backend. Only
// this header is seen by the art, so it needs no SDL.
//
// A piece may be a nine-slice: its corners keep their size when the sprite
// is stretched (panels and buttons), `slice` pixels in from each edge.
#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {

// The box a piece is drawn in, in pixels from its top left, and the numbers
// its id was made with (0 where the pattern has fewer fields).
struct ArtBox {
  double width = 0.0;
  double height = 0.0;
  std::array<int, 2> numbers{};
};

using ArtDraw = std::function<void(cairo_t*, const ArtBox&)>;

struct ArtRange {
  int first = 0;
  int last = 0;  // inclusive
};

// Large pieces (scenery, tutorial pictures) go on pages of their own so the
// small sprites that fill a frame share one texture.
enum class ArtPage : unsigned char { kSprites, kPictures };

struct ArtPattern {
  std::string format;
  std::vector<ArtRange> ranges;  // one per %d field
  int width = 0;                 // pixels
  int height = 0;
  int slice = 0;  // nine-slice inset in pixels; 0 for a plain sprite
  ArtPage page = ArtPage::kSprites;
  ArtDraw draw;
  // The art set it belongs to: set 0 shows in every scene; a window draws
  // another set only for the scenes the content says show it (see
  // BackendContent::artSets), painting it when one of them is coming.
  int set = 0;
};

// One concrete sprite of a pattern.
struct ArtPiece {
  std::string id;
  const ArtPattern* pattern = nullptr;
  ArtBox box;
};

class ArtRegistry {
 public:
  // Ids the backend draws with by itself, which the art it is given should
  // hold: the stand-in for an id without art (a white block if missing too),
  // and the nine-slices of plain rounded panels and of buttons.
  static constexpr char kPlaceholder[] = "placeholder";
  static constexpr char kRounded[] = "ui_rounded";
  static constexpr char kButton[] = "ui_button";

  void Add(ArtPattern pattern) { patterns_.push_back(std::move(pattern)); }
  // Every id of every pattern, in registration order. Ids made twice keep
  // their first pattern.
  std::vector<ArtPiece> Pieces() const;
  const std::vector<ArtPattern>& Patterns() const { return patterns_; }

 private:
  std::vector<ArtPattern> patterns_;
};

}  // namespace zorvane
