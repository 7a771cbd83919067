#pragma once
// Gathers textured triangles and hands them to SDL_RenderGeometry in as few
// calls as possible: a batch is sent when the texture changes, when it is
// full, or on Flush (before anything is drawn another way). Its storage is
// made once, so drawing never touches the heap.
//
// Positions are render pixels, texture coordinates 0..1; a vertex colour
// multiplies the texture.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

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

  explicit GeometryBatch(SDL_Renderer* renderer);

  // Opens room for a shape of `vertices` vertices and `indices` indices on
  // texture, sending what came before if need be; returns the index of the
  // shape's first vertex, to which Triangle's numbers are relative.
  int Begin(SDL_Texture* texture, int vertices, int indices);
  void Vertex(float x, float y, float u, float v, SDL_Color colour);
  void Triangle(int a, int b, int c);

  void Quad(SDL_Texture* texture, const QuadCorners& quad, SDL_Color colour);
  // An axis-aligned rectangle, uv rectangle [u0,u1] x [v0,v1].
  void Rect(SDL_Texture* texture, const SDL_FRect& rect, float u0, float v0, float u1, float v1,
            SDL_Color colour);

  void Flush();
  // SDL_RenderGeometry calls since the last ResetStats.
  int DrawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int base_ = 0;
  int drawCalls_ = 0;
};

}  // namespace zorvane
