#pragma once
// Gathers textured triangles and hands them to the canvas in as few
// Geometry calls as possible: a batch is sent when the texture or the blend mode
// changes, when it is full, or on Flush (before anything is drawn another
// way). Its storage is made once, so drawing never touches the heap.
// Opaque shapes go without blending: the renderer then writes their pixels
// without reading what was there.
//
// Positions are render pixels, texture coordinates 0..1; a vertex colour
// multiplies the texture.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/sdl/RenderCanvas.h"

namespace zorvane {

struct QuadCorners {
  // Top left, top right, bottom right, bottom left, as seen unrotated.
  std::array<SDL_FPoint, 4> position;
  std::array<SDL_FPoint, 4> uv;
};

class GeometryBatch {
 public:
  static constexpr std::size_t kMaxVertices = 8192;
  static constexpr std::size_t kMaxIndices = kMaxVertices * 3 / 2;

  // canvas must outlive the batch.
  explicit GeometryBatch(RenderCanvas& canvas);

  // Opens room for a shape of `vertices` vertices and `indices` indices on
  // texture, sending what came before if need be; returns the index of the
  // shape's first vertex, to which Triangle's numbers are relative.
  int Begin(SDL_Texture* texture, int vertices, int indices, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  void Vertex(float x, float y, float u, float v, SDL_Color colour);
  void Triangle(int a, int b, int c);

  void Quad(SDL_Texture* texture, const QuadCorners& quad, SDL_Color colour,
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // An axis-aligned rectangle, uv rectangle [u0,u1] x [v0,v1].
  void Rect(SDL_Texture* texture, const SDL_FRect& rect, float u0, float v0, float u1, float v1,
            SDL_Color colour, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

  void Flush();
  // Geometry calls since the last ResetStats.
  int DrawCalls() const { return drawCalls_; }
  // Pixels the triangles cover since the last ResetStats, overlaps counted
  // as often as they are drawn.
  double PixelsFilled() const { return pixelsFilled_; }
  void ResetStats() { drawCalls_ = 0, pixelsFilled_ = 0.0; }

 private:
  RenderCanvas& canvas_;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int base_ = 0;
  int drawCalls_ = 0;
  double pixelsFilled_ = 0.0;
};

}  // namespace zorvane
