/*
 * Composes a text's outline and drop shadow into a single ARGB surface. Compose copies the text's
 * alpha into a padded coverage buffer and builds a table for each layer alpha of how much shows
 * through. For each output pixel it then multiplies the tables' values at the offsets given by
 * Ring, adds the shadow beneath and converts the result to straight alpha. The comparison at the
 * end tells whether two halos would have the same shape and colours.
 */
#include "platform/sdl/TextHalo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zorvane {
namespace {

constexpr float kByte = 255.0f;

// Clamps to 0..1 and rounds to nearest: 0.5 becomes 127.5 + 0.5, which is 128.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(value <= 0.0f ? 0 : value >= 1.0f ? 255 : value * kByte + 0.5f);
}

// What a layer of this alpha lets through over a pixel of each coverage.
std::array<float, 256> Transmission(std::uint8_t alpha) {
  // Alpha 128 over full coverage lets about 0.498 through; coverage 0 lets everything through.
  std::array<float, 256> table{};
  for (std::size_t coverage = 0; coverage < table.size(); ++coverage)
    table[coverage] = 1.0f - static_cast<float>(alpha) / kByte * static_cast<float>(coverage) / kByte;
  return table;
}

}  // namespace

std::array<TextHalo::Offset, TextHalo::kRingSteps> TextHalo::Ring() const {
  return {{{ring, 0},
           {-ring, 0},
           {0, ring},
           {0, -ring},
           {diagonal, diagonal},
           {diagonal, -diagonal},
           {-diagonal, diagonal},
           {-diagonal, -diagonal}}};
}

// The ring's layers share one colour, so blending them one over another
// comes to one layer that lets through the product of what each lets
// through; the shadow lies under it.
SDL_Surface* TextHalo::Compose(SDL_Surface& text) const {
  // The loops below read whole 32-bit pixels and take the top byte as alpha, which holds only for
  // this format.
  if (text.format == nullptr || text.format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  const int width = Width(text.w);
  const int height = Height(text.h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return nullptr;
  if (SDL_LockSurface(&text) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  // The coverage where it lies in the halo, with a margin of zeros wide
  // enough for every offset.
  const int margin = std::max({ring, diagonal, drop});
  // With ring 2, diagonal 1 and drop 3 the margin is 3, so a text 10 wide makes a halo 14 wide and
  // a stride of 20. The margin lets the reads below go past the halo's edge without a bounds
  // check.
  const int stride = width + 2 * margin;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(stride) * (height + 2 * margin), 0);
  const auto* source = static_cast<const std::uint8_t*>(text.pixels);
  for (int y = 0; y < text.h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(y) * text.pitch);
    std::uint8_t* into = &coverage[static_cast<std::size_t>(y + ring + margin) * stride + ring + margin];
    for (int x = 0; x < text.w; ++x) into[x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(&text);

  const std::array<float, 256> ringLets = Transmission(ink.a);
  const std::array<float, 256> shadowLets = Transmission(shadow.a);
  std::array<std::ptrdiff_t, kRingSteps> ringFrom{};
  const std::array<Offset, kRingSteps> offsets = Ring();
  // The offsets are negated because a layer shifted by (1, 1) shows at a pixel what the text has
  // one up and one left: with a stride of 20 that is -21.
  for (int i = 0; i < kRingSteps; ++i)
    ringFrom[i] = -(static_cast<std::ptrdiff_t>(offsets[i].y) * stride + offsets[i].x);
  const std::ptrdiff_t shadowFrom = -static_cast<std::ptrdiff_t>(drop) * stride;
  const float inkR = static_cast<float>(ink.r), inkG = static_cast<float>(ink.g),
              inkB = static_cast<float>(ink.b);
  auto* pixels = static_cast<std::uint8_t*>(out->pixels);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * out->pitch);
    const std::uint8_t* at = &coverage[static_cast<std::size_t>(y + margin) * stride + margin];
    for (int x = 0; x < width; ++x, ++at) {
      float through = 1.0f;
      for (const std::ptrdiff_t from : ringFrom) through *= ringLets[at[from]];
      const float shadowAlpha = 1.0f - shadowLets[at[shadowFrom]];
      // If the ring lets 0.5 through and the shadow's alpha is 0.4, the result is 1 - 0.5 * 0.6 =
      // 0.7, of which the ink's share is 0.5 / 0.7, about 0.71.
      const float alpha = 1.0f - through * (1.0f - shadowAlpha);
      // Clear pixels leave here, which also keeps the division by alpha below from dividing by
      // zero.
      if (alpha <= 0.0f) {
        row[x] = 0;
        continue;
      }
      const float inkShare = (1.0f - through) / alpha;  // the rest is the black shadow
      row[x] = (std::uint32_t{ToByte(alpha)} << 24) | (std::uint32_t{ToByte(inkR * inkShare / kByte)} << 16) |
               (std::uint32_t{ToByte(inkG * inkShare / kByte)} << 8) | ToByte(inkB * inkShare / kByte);
    }
  }
  return out;
}

// SDL_Color has no comparison of its own, so the colours are compared channel by channel.
bool TextHalo::operator==(const TextHalo& o) const {
  const auto same = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  return ring == o.ring && diagonal == o.diagonal && drop == o.drop && same(shadow, o.shadow) &&
         same(ink, o.ink);
}

}  // namespace zorvane
