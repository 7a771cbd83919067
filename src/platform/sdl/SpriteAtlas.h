#pragma once
// The atlas as SDL textures: one texture per AtlasImage page, uploaded once
// at start-up (all at once, or a page at a time so that no frame waits for
// them all), and sprite look-up by id for drawing. An id without art
// draws the "placeholder" piece; in debug builds the first miss of each id
// is noted once on stderr.
#include <SDL.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/sdl/AtlasImage.h"
#include "platform/sdl/BlockCoverage.h"
#include "platform/sdl/RenderCanvas.h"

namespace zorvane {

// A part of a sprite, as fractions of its width and height from its top
// left.
struct SpritePart {
  float x0 = 0.0f, y0 = 0.0f, x1 = 1.0f, y1 = 1.0f;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Where a sprite lies in its texture, in texture coordinates (0..1).
struct AtlasSprite {
  SDL_Texture* texture = nullptr;
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
  float width = 0.0f;  // pixels of the art
  float height = 0.0f;
  float slice = 0.0f;   // nine-slice inset in pixels; 0 for a plain sprite
  float sliceU = 0.0f;  // the inset in texture coordinates
  float sliceV = 0.0f;
  SpritePart visible;                         // all that can show: the rest is clear
  SpritePart opaque{0.0f, 0.0f, 0.0f, 0.0f};  // hides what lies behind it
  const BlockCoverage* cover = nullptr;       // block by block, for a large piece
};

class SpriteAtlas {
 public:
  // Uploads the pages to canvas, freeing each page's pixels in image once
  // it is uploaded, so the art is never held twice for long; null, with the
  // reason, when a texture cannot be made (too large for the canvas, out of
  // memory). The canvas must outlive the atlas.
  static std::unique_ptr<SpriteAtlas> Create(RenderCanvas& canvas, AtlasImage& image, std::string& error);
  // An atlas that takes image and uploads nothing yet: UploadNextPage
  // uploads one page a call, and the atlas is for drawing once Complete.
  static std::unique_ptr<SpriteAtlas> Begin(RenderCanvas& canvas, AtlasImage&& image);
  // Takes more art (another art set), uploaded a page a call by
  // UploadNextPage after what came before; its sprites are found once all
  // its pages are up.
  void Add(AtlasImage&& image);
  // False, with the reason, when the page's texture cannot be made: that
  // image is left out.
  bool UploadNextPage(std::string& error);
  bool Complete() const { return pending_.empty(); }
  // How many images have been taken whole so far: a change means new
  // sprites (painters that keep sprites look them up again).
  std::size_t Added() const { return added_; }
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Never fails: unknown ids get the placeholder.
  AtlasSprite Find(std::string_view id) const;
  bool Has(std::string_view id) const { return entries_.find(id) != entries_.end(); }
  // The middle of the white block: a plain colour for any shape.
  const AtlasSprite& White() const { return white_; }
  std::size_t TextureCount() const { return textures_.size(); }

 private:
  SpriteAtlas() = default;
  bool Upload(AtlasImage& image, std::size_t page, std::string& error);
  void Finish(const AtlasImage& image, std::size_t firstPage);
  AtlasSprite Make(const AtlasEntry& entry) const;
  void NoteMissing(std::string_view id) const;

  struct PageSize {
    float width;
    float height;
  };

  RenderCanvas* canvas_ = nullptr;
  std::deque<AtlasImage> pending_;  // images with pages still to upload
  std::size_t uploaded_ = 0;        // pages of the first of them uploaded
  std::size_t added_ = 0;
  AtlasEntries entries_;
  std::vector<SDL_Texture*> textures_;
  std::vector<PageSize> pageSizes_;
  AtlasSprite white_;
  AtlasSprite placeholder_;
  mutable std::unordered_set<std::string, StringViewHash, std::equal_to<>> missing_;
};

}  // namespace zorvane
