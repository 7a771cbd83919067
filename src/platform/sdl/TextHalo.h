#pragma once
// The dark halo under light text: a drop shadow, then an outline made of
// the text's own shape at eight offsets around it. UiPainter draws it as
// those nine layers; for the software renderer, which blends a layer with a
// colour of its own slowly, the layers are composed here into one picture,
// in the same order and with the same alphas, that blends once (the same
// pixels within a step of rounding).
#include <SDL.h>

#include <array>

namespace zorvane {

struct TextHalo {
  int ring = 1;      // pixels: the outline's reach left, right, up and down
  int diagonal = 1;  // pixels: its reach along each axis on a diagonal
  int drop = 1;      // pixels: the shadow's offset down
  SDL_Color shadow{0, 0, 0, 0};
  SDL_Color ink{0, 0, 0, 0};

  struct Offset {
    int x = 0;
    int y = 0;
  };
  static constexpr int kRingSteps = 8;

  // The outline's offsets, in drawing order.
  std::array<Offset, kRingSteps> Ring() const;
  // The composed picture's size for text of width x height, whose top left
  // is (ring, ring) in it.
  int Width(int textWidth) const { return textWidth + 2 * ring; }
  int Height(int textHeight) const { return textHeight + ring + (drop > ring ? drop : ring); }
  // text is white with its coverage in alpha (ARGB8888, as SDL_ttf
  // renders); the result is ARGB8888 with straight alpha, owned by the
  // caller. Null when text has another format or memory is short.
  SDL_Surface* Compose(SDL_Surface& text) const;

  bool operator==(const TextHalo& other) const;
};

}  // namespace zorvane
