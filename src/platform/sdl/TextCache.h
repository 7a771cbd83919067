#pragma once
// Rendered text as textures, kept until they are no longer shown. Images
// are white and keyed by what shapes them (text, face, line height, wrap
// width, alignment); the label's colour is applied when drawing, so a label
// that fades or changes colour is not rendered again. A label is rendered
// again only when its text changes (Label::Revision) or its box or size
// does, as when the window is resized.
//
// The cache holds at most kCapacity images and drops the one shown least
// recently to make room. Its bookkeeping is made up front: a label whose
// text does not change costs no allocation, and one whose text changes
// costs only SDL_ttf's and the texture's own.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/RenderCanvas.h"
#include "platform/sdl/TextHalo.h"
#include "platform/ui/Label.h"

namespace zorvane {

struct TextImage {
  SDL_Texture* texture = nullptr;  // null for empty text; owned by the cache
  int width = 0;                   // pixels
  int height = 0;
};

struct TextRequest {
  std::string_view text;
  FontFace face = FontFace::kBold;
  int lineHeight = 0;  // pixels
  int wrapWidth = 0;   // pixels; 0 keeps lines as the text breaks them
  TextAlign align = TextAlign::kCenter;
};

class TextCache {
 public:
  static constexpr std::size_t kCapacity = 256;
  static constexpr std::size_t kTextReserve = 64;
  static constexpr std::uint64_t kForgetLabelsAfterFrames = 600;
  // Labels remembered at once; a power of two.
  static constexpr std::size_t kMemoSlots = 1024;

  // canvas and fonts must outlive the cache.
  TextCache(RenderCanvas& canvas, FontSet& fonts);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label's text at lineHeight pixels, wrapped to boxWidth. Text wider
  // than the box, or wrapped to more lines than the box is tall, is drawn
  // smaller so that it fits.
  TextImage ForLabel(const Label& label, int lineHeight, int boxWidth, int boxHeight);
  TextImage Get(const TextRequest& request);

  // On, each text's pixels are kept with its texture so that its halo can
  // be composed (for the software renderer: see TextHalo).
  void SetKeepsPixels(bool on) { keepsPixels_ = on; }
  // The halo of a text this cache rendered, composed once and kept with
  // it (its pixels are let go then); no texture when its pixels were not
  // kept, the halo was composed before in another shape, or it cannot be
  // made.
  TextImage Halo(const TextImage& text, const TextHalo& halo);

  // Once per drawn frame.
  void EndFrame();
  // Texts rendered so far: what the cache could not answer from memory.
  std::uint64_t Renders() const { return renders_; }

 private:
  struct Entry {
    std::string text;
    FontFace face = FontFace::kBold;
    int lineHeight = 0;
    int wrapWidth = 0;
    TextAlign align = TextAlign::kCenter;
    std::size_t hash = 0;
    TextImage image;
    SDL_Surface* pixels = nullptr;  // when kept
    TextImage halo;
    TextHalo haloShape;
    std::uint64_t lastUsed = 0;
    std::uint32_t generation = 0;
    bool used = false;
  };
  struct Memo {
    std::uint64_t revision = 0;
    int lineHeight = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    FontFace face = FontFace::kBold;
    TextAlign align = TextAlign::kCenter;
    std::size_t entry = 0;
    std::uint32_t generation = 0;
    std::uint64_t lastSeen = 0;
  };

  struct MemoSlot {
    const Label* label = nullptr;
    Memo memo;
  };

  // The label's slot, made if need be; added tells which.
  Memo& MemoFor(const Label& label, bool& added);
  // Keeps the labels seen lately (all if even those fill the table).
  void ForgetLabels(std::uint64_t seenSince);
  static std::size_t HashOf(const TextRequest& request);
  static bool Matches(const Entry& entry, const TextRequest& request, std::size_t hash);
  std::size_t Lookup(const TextRequest& request);
  std::size_t Render(const TextRequest& request, std::size_t hash);
  std::size_t Victim() const;
  std::size_t Fit(const Label& label, int lineHeight, int boxWidth, int boxHeight);
  static void Release(Entry& entry);
  // A texture of the surface's pixels; null, with SDL's reason, on failure.
  SDL_Texture* Upload(SDL_Surface* surface);

  RenderCanvas& canvas_;
  FontSet& fonts_;
  std::vector<Entry> entries_;
  std::vector<MemoSlot> memos_;  // open addressing, kMemoSlots
  std::vector<MemoSlot> spare_;  // the table rebuilt while forgetting
  std::size_t memoCount_ = 0;
  std::uint64_t frame_ = 1;
  std::uint64_t renders_ = 0;
  bool keepsPixels_ = false;
};

}  // namespace zorvane
