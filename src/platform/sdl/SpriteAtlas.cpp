/*
 * Turns the pages of atlas images into canvas textures and answers look-ups by id with a texture
 * and the coordinates to draw from it. Create uploads one image whole; Begin and Add queue images
 * that UploadNextPage sends up one page a call. Both paths run Upload for the pages and then
 * Finish, which makes the image's entries findable. All images share one texture list, so an
 * entry's page number is shifted by the index of its image's first texture before it is stored.
 */
#include "platform/sdl/SpriteAtlas.h"

#include <iostream>
#include <utility>

#include "platform/sdl/ArtRegistry.h"

namespace zorvane {

// On failure the half-built atlas is dropped and its destructor destroys the textures made so far,
// but the pixels of pages already uploaded are gone from image. added_ stays 0 on this path.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Create(RenderCanvas& canvas, AtlasImage& image,
                                                 std::string& error) {
  std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
  atlas->canvas_ = &canvas;
  for (std::size_t i = 0; i < image.Pages().size(); ++i) {
    if (!atlas->Upload(image, i, error)) return nullptr;
  }
  atlas->Finish(image, 0);
  return atlas;
}

// Until the first image is finished, Find returns a sprite whose texture is null.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Begin(RenderCanvas& canvas, AtlasImage&& image) {
  std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
  atlas->canvas_ = &canvas;
  atlas->Add(std::move(image));
  return atlas;
}

void SpriteAtlas::Add(AtlasImage&& image) { pending_.push_back(std::move(image)); }

bool SpriteAtlas::UploadNextPage(std::string& error) {
  if (pending_.empty()) return true;
  AtlasImage& image = pending_.front();
  // An image without pages skips the upload and is finished in this same call.
  if (uploaded_ < image.Pages().size()) {
    if (!Upload(image, uploaded_, error)) {
      // What was uploaded of it stays unused; the other images still come.
      pending_.pop_front();
      uploaded_ = 0;
      return false;
    }
    ++uploaded_;
  }
  if (uploaded_ == image.Pages().size()) {
    // With 3 textures from before and an image of 2 pages, the list now holds 5, and 5 - 2 gives 3
    // as the image's first page. Textures left by a failed image still count, so the result holds
    // after one too.
    Finish(image, textures_.size() - uploaded_);
    pending_.pop_front();
    uploaded_ = 0;
    ++added_;
  }
  return true;
}

bool SpriteAtlas::Upload(AtlasImage& image, std::size_t i, std::string& error) {
  const AtlasPage& page = image.Pages()[i];
  // 0 means the canvas names no limit.
  const int largest = canvas_->MaxTextureSize();
  if (largest > 0 && (page.width > largest || page.height > largest)) {
    error = "the renderer's largest texture (" + std::to_string(largest) + " x " + std::to_string(largest) +
            ") is smaller than an atlas page";
    return false;
  }
  SDL_Texture* texture = canvas_->CreateTexture(page.width, page.height);
  if (texture == nullptr) {
    error = std::string("cannot make the atlas texture: ") + SDL_GetError();
    return false;
  }
  // Texture and size are pushed together because Make uses one page index for both vectors.
  textures_.push_back(texture);
  pageSizes_.push_back({static_cast<float>(page.width), static_cast<float>(page.height)});
  SDL_UpdateTexture(texture, nullptr, page.pixels.data(), page.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The pixels may go only now, after SDL_UpdateTexture has read them.
  image.ReleasePixels(i);
  return true;
}

void SpriteAtlas::Finish(const AtlasImage& image, std::size_t firstPage) {
  for (const auto& [id, entry] : image.Entries()) {
    AtlasEntry placed = entry;
    placed.page += static_cast<int>(firstPage);
    entries_.emplace(id, std::move(placed));
  }
  // An image without a white block leaves the one from an earlier image in place.
  if (image.White().width > 0) {
    AtlasEntry block = image.White();
    block.page += static_cast<int>(firstPage);
    white_ = Make(block);
    // Only the white block's middle is sampled, so its colour never blends
    // with the gutter.
    const float du = (white_.u1 - white_.u0) * 0.25f;
    const float dv = (white_.v1 - white_.v0) * 0.25f;
    // A quarter comes off each side: u from 0.10 to 0.18 gives du 0.02 and leaves 0.12 to 0.16.
    white_.u0 += du, white_.u1 -= du, white_.v0 += dv, white_.v1 -= dv;
  }
  // This must follow the white block's set-up, since white_ is the fallback when no placeholder
  // piece has been stored.
  const auto placeholder = entries_.find(std::string_view(ArtRegistry::kPlaceholder));
  placeholder_ = placeholder != entries_.end() ? Make(placeholder->second) : white_;
}

SpriteAtlas::~SpriteAtlas() {
  for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
}

AtlasSprite SpriteAtlas::Make(const AtlasEntry& entry) const {
  const std::size_t page = static_cast<std::size_t>(entry.page);
  const float pw = pageSizes_[page].width;
  const float ph = pageSizes_[page].height;
  AtlasSprite sprite;
  sprite.texture = textures_[page];
  sprite.u0 = static_cast<float>(entry.x) / pw;
  sprite.v0 = static_cast<float>(entry.y) / ph;
  sprite.u1 = static_cast<float>(entry.x + entry.width) / pw;
  sprite.v1 = static_cast<float>(entry.y + entry.height) / ph;
  sprite.width = static_cast<float>(entry.width);
  sprite.height = static_cast<float>(entry.height);
  sprite.slice = static_cast<float>(entry.slice);
  sprite.sliceU = sprite.slice / pw;
  sprite.sliceV = sprite.slice / ph;
  // These fractions are of the piece, not of the page: x 8 in a piece 32 wide gives 0.25.
  const auto part = [&](const PixelRect& r) {
    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    return SpritePart{static_cast<float>(r.x) / w, static_cast<float>(r.y) / h,
                      static_cast<float>(r.x + r.width) / w, static_cast<float>(r.y + r.height) / h};
  };
  // An entry that says nothing of its coverage is drawn whole.
  if (entry.visible.width > 0 && entry.visible.height > 0) sprite.visible = part(entry.visible);
  if (entry.opaque.width > 0 && entry.opaque.height > 0) sprite.opaque = part(entry.opaque);
  // The sprite only borrows the coverage, which the entry owns.
  sprite.cover = entry.cover.get();
  return sprite;
}

AtlasSprite SpriteAtlas::Find(std::string_view id) const {
  const auto it = entries_.find(id);
  if (it != entries_.end()) return Make(it->second);
  NoteMissing(id);
  return placeholder_;
}

void SpriteAtlas::NoteMissing(std::string_view id) const {
#ifndef NDEBUG
  // An atlas of no art stands in for art still being painted: nothing is
  // missing yet.
  if (entries_.empty()) return;
  if (missing_.find(id) != missing_.end()) return;
  missing_.emplace(id);
  std::cerr << "zorvane: no art for the sprite '" << id << "'; it is drawn as a placeholder\n";
#else
  (void)id;
#endif
}

}  // namespace zorvane
