/*
 * Renders text into textures and finds them again through two layers. ForLabel first asks a memo
 * kept under the label's address, which names an entry in a fixed table of images. When the memo
 * no longer holds, Fit goes through Lookup, which searches the table by hash and fields and calls
 * Render on a miss. Render reuses the victim's entry and raises its generation, which is how a
 * memo of the earlier text is found to be stale. frame_ is the clock for both eviction and
 * forgetting, so EndFrame has to be called for either to tell old from new.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace zorvane {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr SDL_Color kWhite{255, 255, 255, 255};
// Each field moves the hash so that equal texts of other shapes differ.
constexpr std::size_t kMix = 0x9E3779B97F4A7C15ull;

int TtfAlign(TextAlign align) {
  switch (align) {
    case TextAlign::kLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::kRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::kCenter:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(RenderCanvas& canvas, FontSet& fonts) : canvas_(canvas), fonts_(fonts) {
  // entries_ is not resized after this, so the indices kept in memos and the references held
  // across calls stay valid.
  entries_.resize(kCapacity);
  for (Entry& entry : entries_) entry.text.reserve(kTextReserve);
  memos_.resize(kMemoSlots);
  spare_.resize(kMemoSlots);
}

TextCache::~TextCache() {
  for (Entry& entry : entries_) Release(entry);
}

// Leaves the key fields and used as they are; Render clears used itself. The pointers are reset,
// so releasing an entry twice does no harm.
void TextCache::Release(Entry& entry) {
  if (entry.image.texture != nullptr) SDL_DestroyTexture(entry.image.texture);
  if (entry.halo.texture != nullptr) SDL_DestroyTexture(entry.halo.texture);
  if (entry.pixels != nullptr) SDL_FreeSurface(entry.pixels);
  entry.image = {};
  entry.halo = {};
  entry.pixels = nullptr;
}

// The entry is found by its texture pointer, as a TextImage carries no index.
TextImage TextCache::Halo(const TextImage& text, const TextHalo& halo) {
  if (text.texture == nullptr) return {};
  for (Entry& entry : entries_) {
    if (!entry.used || entry.image.texture != text.texture) continue;
    if (entry.halo.texture != nullptr && entry.haloShape == halo) return entry.halo;
    if (entry.pixels == nullptr) return {};
    if (entry.halo.texture != nullptr) SDL_DestroyTexture(entry.halo.texture);
    entry.halo = {};
    SDL_Surface* composed = halo.Compose(*entry.pixels);
    // On this failure, as on a failed upload below, the pixels stay with the entry, so a later
    // call can try again.
    if (composed == nullptr) return {};
    entry.halo.texture = Upload(composed);
    entry.halo.width = composed->w;
    entry.halo.height = composed->h;
    SDL_FreeSurface(composed);
    if (entry.halo.texture == nullptr) return {};
    SDL_SetTextureBlendMode(entry.halo.texture, SDL_BLENDMODE_BLEND);
    entry.haloShape = halo;
    // Composed, the text's pixels have served: a cache of texts changing
    // every frame (a run's distance) would otherwise hold them all twice.
    SDL_FreeSurface(entry.pixels);
    entry.pixels = nullptr;
    return entry.halo;
  }
  return {};
}

std::size_t TextCache::HashOf(const TextRequest& r) {
  std::size_t h = std::hash<std::string_view>{}(r.text);
  for (std::size_t field : {static_cast<std::size_t>(r.face), static_cast<std::size_t>(r.lineHeight),
                            static_cast<std::size_t>(r.wrapWidth), static_cast<std::size_t>(r.align)}) {
    // Each step mixes in the hash so far, so the order of the fields counts: line height 20 with
    // wrap width 30 is mixed differently from 30 with 20.
    h ^= field + kMix + (h << 6) + (h >> 2);
  }
  return h;
}

// used comes first because a failed render leaves old key fields behind. The text is compared
// last, so a differing hash or size settles most cases cheaply, while a hash collision still
// cannot return the wrong image.
bool TextCache::Matches(const Entry& e, const TextRequest& r, std::size_t hash) {
  return e.used && e.hash == hash && e.face == r.face && e.lineHeight == r.lineHeight &&
         e.wrapWidth == r.wrapWidth && e.align == r.align && e.text == r.text;
}

TextImage TextCache::Get(const TextRequest& request) {
  const std::size_t index = Lookup(request);
  return index == kNone ? TextImage{} : entries_[index].image;
}

std::size_t TextCache::Lookup(const TextRequest& request) {
  if (request.text.empty()) return kNone;
  const std::size_t hash = HashOf(request);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (Matches(entries_[i], request, hash)) {
      entries_[i].lastUsed = frame_;
      return i;
    }
  }
  return Render(request, hash);
}

// Takes the first unused entry, or else the one with the smallest lastUsed; among equals the
// lowest index wins.
std::size_t TextCache::Victim() const {
  std::size_t victim = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].used) return i;
    if (entries_[i].lastUsed < entries_[victim].lastUsed) victim = i;
  }
  return victim;
}

std::size_t TextCache::Render(const TextRequest& request, std::size_t hash) {
  TTF_Font* font = fonts_.At(request.face, request.lineHeight);
  // Returning before a victim is chosen means a missing font costs no cached image.
  if (font == nullptr) return kNone;
  Entry& entry = entries_[Victim()];
  Release(entry);
  // Cleared before anything below can fail, so a failed render leaves a free slot and not an entry
  // that still matches. The raised generation invalidates memos that point here.
  entry.used = false;
  ++entry.generation;
  ++renders_;

  // SDL_ttf wants a terminated string; the entry's own storage serves.
  entry.text.assign(request.text);
  // The alignment is a setting of the font, which other texts share, so it is set before each
  // render.
  TTF_SetFontWrappedAlign(font, TtfAlign(request.align));
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), kWhite,
                                                        static_cast<Uint32>(request.wrapWidth));
  if (surface == nullptr) return kNone;
  entry.image.texture = Upload(surface);
  entry.image.width = surface->w;
  entry.image.height = surface->h;
  // A kept surface belongs to the entry and is freed by Release, or by Halo once composed. That
  // holds even if the texture could not be made.
  if (keepsPixels_)
    entry.pixels = surface;
  else
    SDL_FreeSurface(surface);
  if (entry.image.texture == nullptr) return kNone;
  SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
  entry.face = request.face;
  entry.lineHeight = request.lineHeight;
  entry.wrapWidth = request.wrapWidth;
  entry.align = request.align;
  entry.hash = hash;
  entry.lastUsed = frame_;
  entry.used = true;
  return static_cast<std::size_t>(&entry - entries_.data());
}

// The caller keeps ownership of the surface it passes; only the converted copy is freed here.
SDL_Texture* TextCache::Upload(SDL_Surface* surface) {
  // SDL_ttf's blended text is ARGB8888 already; anything else is converted.
  SDL_Surface* converted = nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted == nullptr) return nullptr;
    surface = converted;
  }
  SDL_Texture* texture = canvas_.CreateTexture(surface->w, surface->h);
  if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  if (converted != nullptr) SDL_FreeSurface(converted);
  return texture;
}

// Renders at the wanted size first, then once more if the result is too large. At line height 40,
// an image 200 wide in a box of 150 gives scale 0.75 and a second render at 30. That result is not
// measured again, and the size stops at kMinLineHeight, so the text can still exceed a very small
// box.
std::size_t TextCache::Fit(const Label& label, int lineHeight, int boxWidth, int boxHeight) {
  TextRequest request{label.Text(), FontSet::FaceFor(label.font), lineHeight, std::max(boxWidth, 0),
                      label.alignment};
  std::size_t index = Lookup(request);
  if (index == kNone) return kNone;
  const TextImage& image = entries_[index].image;
  // More than one and a half line heights means several lines: at 40 the limit is 60, so 48 is one
  // line and 80 is two. The box's height limits only wrapped text.
  const bool wrapped = image.height > lineHeight * 3 / 2;
  double scale = 1.0;
  if (boxWidth > 0 && image.width > boxWidth) scale = static_cast<double>(boxWidth) / image.width;
  if (wrapped && boxHeight > 0 && image.height > boxHeight) {
    scale = std::min(scale, static_cast<double>(boxHeight) / image.height);
  }
  if (scale >= 1.0) return index;
  request.lineHeight = std::max(FontSet::kMinLineHeight, static_cast<int>(std::floor(lineHeight * scale)));
  const std::size_t smaller = Lookup(request);
  return smaller == kNone ? index : smaller;
}

TextImage TextCache::ForLabel(const Label& label, int lineHeight, int boxWidth, int boxHeight) {
  const FontFace face = FontSet::FaceFor(label.font);
  bool added = false;
  Memo& memo = MemoFor(label, added);
  memo.lastSeen = frame_;
  // A label gone and another made at its address starts with a revision the
  // memo may hold, so the text itself is compared too.
  if (!added && memo.revision == label.Revision() && memo.lineHeight == lineHeight &&
      memo.boxWidth == boxWidth && memo.boxHeight == boxHeight && memo.face == face &&
      memo.align == label.alignment && memo.entry != kNone) {
    Entry& entry = entries_[memo.entry];
    if (entry.generation == memo.generation && entry.used && entry.text == label.Text()) {
      // A memo hit bypasses Lookup, so the entry is marked as used here; otherwise a label on show
      // would age and be evicted.
      entry.lastUsed = frame_;
      return entry.image;
    }
  }
  // Fit changes entries_ but not memos_, so the memo reference taken above still points at its
  // slot.
  const std::size_t index = Fit(label, lineHeight, boxWidth, boxHeight);
  // The line height stored is the one asked for, not the reduced one, so that the next call
  // compares equal. A failure is stored as kNone, which the test above rejects, so the label is
  // tried again.
  memo = {label.Revision(),
          lineHeight,
          boxWidth,
          boxHeight,
          face,
          label.alignment,
          index,
          index == kNone ? 0u : entries_[index].generation,
          frame_};
  return index == kNone ? TextImage{} : entries_[index].image;
}

// Probes linearly from the hashed address, wrapping with the mask: slot 1023 is followed by 1024 &
// 1023, which is 0. The search ends because the table is never more than three quarters full, so
// an empty slot exists.
TextCache::Memo& TextCache::MemoFor(const Label& label, bool& added) {
  const std::size_t mask = kMemoSlots - 1;
  std::size_t i = std::hash<const Label*>{}(&label) & mask;
  while (memos_[i].label != nullptr && memos_[i].label != &label) i = (i + 1) & mask;
  if (memos_[i].label == &label) {
    added = false;
    return memos_[i].memo;
  }
  // Three quarters full: labels not seen for a while make room first.
  if (memoCount_ + 1 > kMemoSlots * 3 / 4) {
    // The limit is 768 labels, so the 769th comes here. The cut-off is held at 0 in early frames
    // because the unsigned subtraction would wrap round.
    ForgetLabels(frame_ > kForgetLabelsAfterFrames ? frame_ - kForgetLabelsAfterFrames : 0);
    if (memoCount_ + 1 > kMemoSlots * 3 / 4) ForgetLabels(frame_);
    // This frame alone shows more labels than the table holds.
    if (memoCount_ + 1 > kMemoSlots * 3 / 4) ForgetLabels(std::numeric_limits<std::uint64_t>::max());
    // The rebuild moves labels, so i is stale and the search starts again. It recurses once, as
    // there is now room.
    return MemoFor(label, added);
  }
  memos_[i] = {&label, {}};
  ++memoCount_;
  added = true;
  return memos_[i].memo;
}

// Rebuilds the table instead of clearing slots in place, since a gap in a probe run would hide the
// labels beyond it. The label pointers are only hashed, not followed, because a label may be gone
// by now.
void TextCache::ForgetLabels(std::uint64_t seenSince) {
  for (MemoSlot& slot : spare_) slot = {};
  const std::size_t mask = kMemoSlots - 1;
  memoCount_ = 0;
  for (const MemoSlot& slot : memos_) {
    if (slot.label == nullptr || slot.memo.lastSeen < seenSince) continue;
    std::size_t i = std::hash<const Label*>{}(slot.label) & mask;
    while (spare_[i].label != nullptr) i = (i + 1) & mask;
    spare_[i] = slot;
    ++memoCount_;
  }
  memos_.swap(spare_);
}

void TextCache::EndFrame() {
  ++frame_;
  // The first pass, at frame 600, has cut-off 0 and drops nothing; at frame 1200 labels last seen
  // before frame 600 go.
  if (frame_ % kForgetLabelsAfterFrames == 0) ForgetLabels(frame_ - kForgetLabelsAfterFrames);
}

}  // namespace zorvane
