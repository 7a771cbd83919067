/*
 * Collects vertices and indices that share one texture and blend mode, and sends them to the
 * canvas together. A shape starts with Begin, which flushes first if the shape cannot join the
 * current batch, then adds its vertices, then its triangles. Quad and Rect follow that order
 * themselves.
 */
#include "platform/sdl/GeometryBatch.h"

#include <cmath>

namespace zorvane {

GeometryBatch::GeometryBatch(RenderCanvas& canvas) : canvas_(canvas) {
  vertices_.reserve(kMaxVertices);
  indices_.reserve(kMaxIndices);
}

// Checks for room for the whole shape up front, because a flush halfway would separate its
// triangles from their vertices. The counts passed must therefore cover all that the shape adds.
int GeometryBatch::Begin(SDL_Texture* texture, int vertices, int indices, SDL_BlendMode blend) {
  const bool full = vertices_.size() + static_cast<std::size_t>(vertices) > kMaxVertices ||
                    indices_.size() + static_cast<std::size_t>(indices) > kMaxIndices;
  // Has to run before texture_ and blend_ change, as Flush sends the gathered triangles with the
  // old values.
  if (texture != texture_ || blend != blend_ || full) Flush();
  texture_ = texture;
  blend_ = blend;
  base_ = static_cast<int>(vertices_.size());
  return base_;
}

void GeometryBatch::Vertex(float x, float y, float u, float v, SDL_Color colour) {
  vertices_.push_back({{x, y}, colour, {u, v}});
}

// Reads the corners back to measure the area, so the vertices must be added first. Half the cross
// product of two sides is the triangle's area: a 10 by 4 rectangle counts 20 twice. With base_ at
// 4, the corners 0, 2, 3 are stored as 4, 6, 7.
void GeometryBatch::Triangle(int a, int b, int c) {
  const SDL_FPoint& p = vertices_[static_cast<std::size_t>(base_ + a)].position;
  const SDL_FPoint& q = vertices_[static_cast<std::size_t>(base_ + b)].position;
  const SDL_FPoint& r = vertices_[static_cast<std::size_t>(base_ + c)].position;
  pixelsFilled_ += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5;
  indices_.push_back(base_ + a);
  indices_.push_back(base_ + b);
  indices_.push_back(base_ + c);
}

void GeometryBatch::Quad(SDL_Texture* texture, const QuadCorners& quad, SDL_Color colour,
                         SDL_BlendMode blend) {
  Begin(texture, 4, 6, blend);
  for (int i = 0; i < 4; ++i)
    Vertex(quad.position[i].x, quad.position[i].y, quad.uv[i].x, quad.uv[i].y, colour);
  Triangle(0, 1, 2);
  Triangle(0, 2, 3);
}

void GeometryBatch::Rect(SDL_Texture* texture, const SDL_FRect& r, float u0, float v0, float u1, float v1,
                         SDL_Color colour, SDL_BlendMode blend) {
  Begin(texture, 4, 6, blend);
  Vertex(r.x, r.y, u0, v0, colour);
  Vertex(r.x + r.w, r.y, u1, v0, colour);
  Vertex(r.x + r.w, r.y + r.h, u1, v1, colour);
  Vertex(r.x, r.y + r.h, u0, v1, colour);
  Triangle(0, 1, 2);
  Triangle(0, 2, 3);
}

void GeometryBatch::Flush() {
  if (!indices_.empty()) {
    // The canvas takes the texture's blend mode as the geometry comes
    // (SDL queues it with the geometry).
    if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, blend_);
    canvas_.Geometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  // Clearing keeps the reserved storage, so the next batch fills it without a new allocation.
  vertices_.clear();
  indices_.clear();
  base_ = 0;
}

}  // namespace zorvane
