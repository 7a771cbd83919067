/*
 * Turns art pieces into packed pixel pages and a table from id to place. Packing comes first and
 * fixes every page's size, so the pages can then be painted by several threads without being
 * moved. Each piece is drawn, converted to straight alpha and measured before its edges are bled
 * and extruded. The table is filled only after all threads have finished.
 */
#include "platform/sdl/AtlasImage.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/sdl/AlphaCoverage.h"
#include "platform/sdl/AtlasPacker.h"
#include "platform/sdl/PixelConversion.h"

namespace zorvane {
namespace {

constexpr int kWhiteSize = 8;  // pixels; its middle is sampled, never its edge

PixelRect RectOf(const AtlasEntry& e) { return {e.x, e.y, e.width, e.height}; }

}  // namespace

AtlasImage AtlasImage::Render(const ArtRegistry& registry,
                              const std::function<void(const std::string&)>& note) {
  return Render(registry.Pieces(), note);
}

AtlasImage AtlasImage::RenderSet(const ArtRegistry& registry, int set,
                                 const std::function<void(const std::string&)>& note) {
  std::vector<ArtPiece> pieces = registry.Pieces();
  std::erase_if(pieces, [set](const ArtPiece& piece) { return piece.pattern->set != set; });
  // Only set 0 carries the white block; in the image of another set White() stays 0 wide.
  return Render(pieces, note, set == 0);
}

AtlasImage AtlasImage::Render(const std::vector<ArtPiece>& pieces,
                              const std::function<void(const std::string&)>& note, bool white) {
  AtlasImage atlas;
  std::vector<PackRequest> requests;
  requests.reserve(pieces.size() + 1);
  for (const ArtPiece& piece : pieces) {
    requests.push_back({piece.pattern->width, piece.pattern->height, static_cast<int>(piece.pattern->page)});
  }
  // The white block goes last, so indexes below pieces.size() mean the same piece in pieces,
  // requests and places.
  if (white) requests.push_back({kWhiteSize, kWhiteSize, static_cast<int>(ArtPage::kSprites)});

  const PackResult packed = AtlasPacker(kPageWidth, kMaxPageHeight, kGutter).Pack(requests);
  for (std::size_t i = 0; i < packed.pageHeights.size(); ++i) {
    AtlasPage page;
    page.width = packed.pageWidths[i];
    page.height = packed.pageHeights[i];
    // Zero is fully transparent, the clear ground that the pieces are drawn over.
    page.pixels.assign(static_cast<std::size_t>(page.width) * page.height, 0);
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
    places[i] = {p.page, p.x, p.y, requests[i].width, requests[i].height, 0, {}, {}, nullptr};
    if (i < pieces.size()) places[i].slice = pieces[i].pattern->slice;
  }

  if (white) atlas.PaintWhite(places.back());
  atlas.RenderAll(pieces, places);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (places[i].width > 0) atlas.entries_.emplace(pieces[i].id, places[i]);
  }
  return atlas;
}

void AtlasImage::PaintWhite(const AtlasEntry& place) {
  white_ = place;
  // The block skips RenderPiece, so its coverage is set by hand: all of it shows and all of it is
  // opaque.
  white_.visible = white_.opaque = {0, 0, kWhiteSize, kWhiteSize};
  AtlasPage& page = pages_[static_cast<std::size_t>(white_.page)];
  for (int y = 0; y < kWhiteSize; ++y) {
    std::fill_n(page.pixels.begin() + (white_.y + y) * page.width + white_.x, kWhiteSize, 0xFFFFFFFFu);
  }
}

void AtlasImage::RenderAll(const std::vector<ArtPiece>& pieces, std::vector<AtlasEntry>& places) {
  // Largest first, so that no helper is left with a big piece at the end.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Width 0 marks a piece that found no place; it must not be drawn, since its entry would point
    // at the corner of page 0.
    if (places[i].width > 0) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return places[a].width * places[a].height > places[b].width * places[b].height;
  });
  // fetch_add gives each index to one thread only, so each entry in places has a single writer.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t n; (n = next.fetch_add(1)) < order.size();)
      RenderPiece(pieces[order[n]], places[order[n]]);
  };
  // hardware_concurrency may return 0, which the clamp makes 1. The calling thread works too, so 8
  // cores give 4 threads: 3 helpers and this one.
  const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads) - 1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  // The helpers use this function's locals by reference, so they must end before it returns.
  for (std::thread& thread : threads) thread.join();
}

void AtlasImage::RenderPiece(const ArtPiece& piece, AtlasEntry& place) {
  AtlasPage& page = pages_[static_cast<std::size_t>(place.page)];
  // Rows are a whole page apart, not a piece apart: on a page 2048 wide, (10, 3) is word 3 * 2048
  // + 10 = 6154. Cairo wants the same step in bytes, hence the * 4 below.
  std::uint32_t* origin = page.pixels.data() + static_cast<std::size_t>(place.y) * page.width + place.x;
  // A surface over the piece's own rectangle: nothing drawn can reach a
  // neighbour, whichever thread draws it.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(origin), CAIRO_FORMAT_ARGB32,
                                          place.width, place.height, page.width * 4);
  cairo_t* cr = cairo_create(surface);
  piece.pattern->draw(cr, piece.box);
  cairo_destroy(cr);
  // Cairo may hold back drawing until the flush, and the pixels are read directly from here on.
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // Cairo's ARGB32 is premultiplied, while the pages and the steps below work on straight alpha.
  for (int y = 0; y < place.height; ++y) UnpremultiplyPixels(origin + y * page.width, place.width);
  // Measured before the bleed and the extrusion write to the page, so the results describe the art
  // as drawn.
  place.visible = VisibleBounds(origin, page.width, place.width, place.height);
  place.opaque = OpaqueInterior(origin, page.width, place.width, place.height);
  // The test is on area, not on each side: 64 by 16 is 1024 pixels and qualifies.
  if (place.width * place.height >= kCoveredPixels)
    place.cover = std::make_shared<const BlockCoverage>(
        BlockCoverage::Of(origin, page.width, place.width, place.height));
  BleedIntoTransparent(page.pixels.data(), page.width, RectOf(place), kBleedPasses);
  // This writes outside the piece, into its gutter. Threads stay out of each other's pixels only
  // as long as the packer leaves that room around every piece.
  ExtrudeEdges(page.pixels.data(), page.width, RectOf(place), kGutter);
}

// The pointer is into this image's own table and is good only as long as the image is.
const AtlasEntry* AtlasImage::Find(std::string_view id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

// Needs the page's pixels, so it must not be called after ReleasePixels for that page; x and y are
// not checked against the entry's size.
std::uint32_t AtlasImage::PixelOf(const AtlasEntry& entry, int x, int y) const {
  const AtlasPage& page = pages_[static_cast<std::size_t>(entry.page)];
  return page.pixels[static_cast<std::size_t>(entry.y + y) * page.width + entry.x + x];
}

}  // namespace zorvane
