#pragma once
// The bands across the whole play area that opaque world sprites cover in
// a frame, found before its world is drawn so that what they hide is not
// drawn under them (a software renderer pays for every pixel it fills).
// A band hides the items drawn before every sprite it is made of; copies of
// one layer laid side by side (the ground's tiles) make a band together.
//
// Storage is made once: a frame with more opaque sprites than it holds
// leaves the rest out, which are drawn as ever and only hide nothing.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace zorvane {

class OpaqueBands {
 public:
  static constexpr std::size_t kMaxOccluders = 64;

  OpaqueBands();

  // Before each frame's occluders are added.
  void Clear();
  // index: the sprite's place in the draw order; rect: the screen pixels its
  // opaque part covers.
  void AddOccluder(std::size_t index, const SDL_FRect& rect);
  // Turns what was added into bands for a play area width pixels wide.
  void Build(float width);

  // Shrinks the rows [top, bottom) of the item at index by the bands that
  // hide its top or bottom (screen pixels); false when they hide it all.
  bool Clip(std::size_t index, float& top, float& bottom) const;

 private:
  struct Occluder {
    float y0, y1, x0, x1;
    std::size_t index;
  };
  struct Band {
    float y0, y1;
    std::size_t firstIndex;
  };

  std::vector<Occluder> occluders_;
  std::vector<Band> bands_;
};

}  // namespace zorvane
