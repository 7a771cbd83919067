#include "platform/sdl/AtlasImage.h"

#include <cairo.h>

#include <algorithm>

#include "platform/sdl/AtlasPacker.h"
#include "platform/sdl/PixelConversion.h"

namespace zorvane {
namespace {

constexpr int kWhiteSize = 8;  // pixels; its middle is sampled, never its edge

PixelRect RectOf(const AtlasEntry& e) { return {e.x, e.y, e.width, e.height}; }

}  // namespace

AtlasImage AtlasImage::Render(const ArtRegistry& registry,
                              const std::function<void(const std::string&)>& note) {
  AtlasImage atlas;
  const std::vector<ArtPiece> pieces = registry.Pieces();
  std::vector<PackRequest> requests;
  requests.reserve(pieces.size() + 1);
  for (const ArtPiece& piece : pieces) {
    requests.push_back({piece.pattern->width, piece.pattern->height, static_cast<int>(piece.pattern->page)});
  }
  requests.push_back({kWhiteSize, kWhiteSize, static_cast<int>(ArtPage::kSprites)});

  const PackResult packed = AtlasPacker(kPageWidth, kMaxPageHeight, kGutter).Pack(requests);
  for (int height : packed.pageHeights) {
    AtlasPage page;
    page.width = kPageWidth;
    page.height = height;
    page.pixels.assign(static_cast<std::size_t>(kPageWidth) * height, 0);
    atlas.pages_.push_back(std::move(page));
  }

  // Unplaced pieces keep an empty entry, which nothing draws or finds.
  std::vector<AtlasEntry> places(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const PackPlacement& p = packed.placements[i];
    if (!p.placed) {
      if (note && i < pieces.size()) note("the art '" + pieces[i].id + "' is larger than an atlas page");
      continue;
    }
    places[i] = {p.page, p.x, p.y, requests[i].width, requests[i].height, 0};
    if (i < pieces.size()) places[i].slice = pieces[i].pattern->slice;
  }

  atlas.DrawPieces(pieces, places);
  atlas.white_ = places.back();
  AtlasPage& whitePage = atlas.pages_[static_cast<std::size_t>(atlas.white_.page)];
  for (int y = 0; y < kWhiteSize; ++y) {
    std::fill_n(whitePage.pixels.begin() + (atlas.white_.y + y) * whitePage.width + atlas.white_.x,
                kWhiteSize, 0xFFFFFFFFu);
  }
  atlas.Finish(places);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (places[i].width > 0) atlas.entries_.emplace(pieces[i].id, places[i]);
  }
  return atlas;
}

void AtlasImage::DrawPieces(const std::vector<ArtPiece>& pieces, const std::vector<AtlasEntry>& places) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, kPageWidth);
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    AtlasPage& page = pages_[p];
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(page.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, page.width, page.height, stride);
    cairo_t* cr = cairo_create(surface);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (places[i].width == 0 || places[i].page != static_cast<int>(p)) continue;
      cairo_save(cr);
      cairo_translate(cr, places[i].x, places[i].y);
      cairo_rectangle(cr, 0, 0, places[i].width, places[i].height);
      cairo_clip(cr);
      cairo_new_path(cr);
      pieces[i].pattern->draw(cr, pieces[i].box);
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
  }
}

void AtlasImage::Finish(const std::vector<AtlasEntry>& places) {
  for (AtlasPage& page : pages_) UnpremultiplyPixels(page.pixels.data(), page.pixels.size());
  for (const AtlasEntry& place : places) {
    if (place.width <= 0) continue;
    AtlasPage& page = pages_[static_cast<std::size_t>(place.page)];
    BleedIntoTransparent(page.pixels.data(), page.width, RectOf(place), kBleedPasses);
    ExtrudeEdges(page.pixels.data(), page.width, RectOf(place), kGutter);
  }
}

const AtlasEntry* AtlasImage::Find(std::string_view id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

std::uint32_t AtlasImage::PixelOf(const AtlasEntry& entry, int x, int y) const {
  const AtlasPage& page = pages_[static_cast<std::size_t>(entry.page)];
  return page.pixels[static_cast<std::size_t>(entry.y + y) * page.width + entry.x + x];
}

}  // namespace zorvane
