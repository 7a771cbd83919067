#pragma once
// An upright sprite's place on screen and its art: maps parts of the art
// (fractions of it, see SpritePart) to screen pixels and texture
// coordinates, flips included.
#include <SDL.h>

#include <algorithm>

#include "platform/sdl/SpriteAtlas.h"

namespace zorvane {

struct SpriteShape {
  SDL_FRect rect{};  // the whole sprite, screen pixels; a mirroring scale makes w or h negative
  AtlasSprite art;
  bool flipX = false;
  bool flipY = false;

  float X(float f) const { return rect.x + (flipX ? 1.0f - f : f) * rect.w; }
  float Y(float f) const { return rect.y + (flipY ? 1.0f - f : f) * rect.h; }
  // The whole sprite keeps its exact texture corners.
  float U(float f) const { return f == 1.0f ? art.u1 : art.u0 + f * (art.u1 - art.u0); }
  float V(float f) const { return f == 1.0f ? art.v1 : art.v0 + f * (art.v1 - art.v0); }

  // The screen pixels of a part, as a rectangle of positive size.
  SDL_FRect Screen(const SpritePart& part) const {
    const auto [left, right] = std::minmax({X(part.x0), X(part.x1)});
    const auto [top, bottom] = std::minmax({Y(part.y0), Y(part.y1)});
    return {left, top, right - left, bottom - top};
  }
  // The fraction of the art's width at screen column x.
  float FractionX(float x) const {
    const float t = (x - rect.x) / rect.w;
    return flipX ? 1.0f - t : t;
  }
  // The fraction of the art's height at screen row y.
  float FractionY(float y) const {
    const float t = (y - rect.y) / rect.h;
    return flipY ? 1.0f - t : t;
  }
};

}  // namespace zorvane
