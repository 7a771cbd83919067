#pragma once
// The program's art rendered once into a few large pixel pages, ready to
// upload: every piece of an ArtRegistry is drawn with Cairo into its place,
// then the page is turned into straight alpha with its transparent edges
// bled and its sprites' borders extruded (see PixelConversion.h).
//
// Besides the registry's ids a page holds a small white block, which plain
// rectangles, trails and lines are drawn with, so they batch with sprites.
// Render may use a few helper threads; it is done with them when it returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/ArtRegistry.h"
#include "platform/sdl/BlockCoverage.h"
#include "platform/sdl/PixelConversion.h"

namespace zorvane {

struct AtlasEntry {
  int page = 0;
  int x = 0;  // pixels on the page
  int y = 0;
  int width = 0;
  int height = 0;
  int slice = 0;  // nine-slice inset, pixels; 0 for a plain sprite
  // Relative to the piece: what can show, and what hides what is behind it
  // (see AlphaCoverage.h).
  PixelRect visible;
  PixelRect opaque;
  // Block by block, for pieces large enough to be worth it; null otherwise.
  std::shared_ptr<const BlockCoverage> cover;
};

struct AtlasPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // straight ARGB, row by row
};

// Finds a string-keyed entry by a string_view without making a string.
struct StringViewHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using AtlasEntries = std::unordered_map<std::string, AtlasEntry, StringViewHash, std::equal_to<>>;

class AtlasImage {
 public:
  static constexpr int kPageWidth = 2048;
  static constexpr int kMaxPageHeight = 2048;
  static constexpr int kGutter = 2;  // pixels around each sprite
  static constexpr int kBleedPasses = 1;
  // Pieces are drawn by up to this many threads at once, each on a surface
  // of its own piece's pixels; Render returns when all are done.
  static constexpr unsigned kMaxThreads = 4;
  static constexpr char kWhiteId[] = "#white";
  // Pieces of at least this many pixels get a BlockCoverage: small art may
  // still be drawn large (a ground tile), and the tables cost little.
  static constexpr int kCoveredPixels = 32 * 32;

  // Renders every piece; pieces that do not fit on a page are left out
  // (a line on diagnostics names them, through `note`).
  static AtlasImage Render(const ArtRegistry& registry,
                           const std::function<void(const std::string&)>& note = nullptr);
  // The pieces of one art set only (see ArtPattern::set); the white block
  // is in set 0.
  static AtlasImage RenderSet(const ArtRegistry& registry, int set,
                              const std::function<void(const std::string&)>& note = nullptr);

  // nullptr for an id the registry did not make.
  const AtlasEntry* Find(std::string_view id) const;
  // Empty (0 wide) in an image without the white block.
  const AtlasEntry& White() const { return white_; }
  const std::vector<AtlasPage>& Pages() const { return pages_; }
  // Frees a page's pixels (its size stays): once it is uploaded the
  // renderer holds the only copy needed.
  void ReleasePixels(std::size_t page) { std::vector<std::uint32_t>().swap(pages_[page].pixels); }
  std::size_t Size() const { return entries_.size(); }
  // The straight ARGB pixel at (x, y) inside an entry.
  std::uint32_t PixelOf(const AtlasEntry& entry, int x, int y) const;

  const AtlasEntries& Entries() const { return entries_; }

 private:
  static AtlasImage Render(const std::vector<ArtPiece>& pieces,
                           const std::function<void(const std::string&)>& note, bool white = true);
  void PaintWhite(const AtlasEntry& place);
  void RenderAll(const std::vector<ArtPiece>& pieces, std::vector<AtlasEntry>& places);
  // Draws the piece and notes its visible and opaque parts in place.
  void RenderPiece(const ArtPiece& piece, AtlasEntry& place);

  std::vector<AtlasPage> pages_;
  AtlasEntries entries_;
  AtlasEntry white_;
};

}  // namespace zorvane
