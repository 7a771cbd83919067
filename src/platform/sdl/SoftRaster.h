#pragma once
// The pixel loops of the CPU canvas (SoftCanvas): rectangles of one colour,
// textured rectangles and textured triangles, written into 32-bit pixels
// 0xAARRGGBB with GL's coverage and sampling, so that the picture is the one
// the GL renderer draws: a pixel is covered when its centre is inside (on a
// shared edge, by the triangle to its right or below: the top-left rule), and
// a texture is sampled at the pixel's centre, bilinear or nearest, clamped
// to its edge. Colours are straight alpha; a draw either blends over what is
// there (SDL_BLENDMODE_BLEND) or replaces it.
//
// Coordinates are pixels from the target's origin (the viewport's top left);
// nothing is written outside the target's clip.
#include <SDL.h>

#include <cstdint>

namespace zorvane {

// A texture's pixels, read in place.
struct SoftTexels {
  const std::uint32_t* pixels = nullptr;  // 0xAARRGGBB, straight alpha
  int width = 0;
  int height = 0;
  int pitch = 0;  // pixels a row
  bool linear = true;
};

struct SoftTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;    // pixels a row
  SDL_Rect clip{};  // buffer pixels, inside the buffer
  SDL_Point origin{};
  // Room for a row of the widest texture drawn, and two more texels.
  std::uint32_t* scratch = nullptr;
};

class SoftRaster {
 public:
  explicit SoftRaster(const SoftTarget& target) : target_(target) {}

  void Fill(const SDL_FRect& rect, SDL_Color colour, bool blend) const;
  // uv0 and uv1: the texture coordinates (0..1) at the rectangle's top left
  // and bottom right corners; colour multiplies the texels.
  void TexturedRect(const SDL_FRect& rect, SDL_FPoint uv0, SDL_FPoint uv1, const SoftTexels& texels,
                    SDL_Color colour, bool blend) const;
  // texels null for plain colour; vertex colours multiply the texels.
  void Triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SoftTexels* texels,
                bool blend) const;

 private:
  // The buffer pixels whose centres lie in [from, to) of one axis, clipped.
  struct Span {
    int first = 0;
    int end = 0;  // one past the last
    bool Empty() const { return end <= first; }
  };
  // One axis: origin shifts from and to into buffer pixels.
  static Span Covered(float from, float to, int origin, int clipFirst, int clipLength);
  Span Columns(float from, float to) const;
  Span Rows(float from, float to) const;
  void FillSpans(Span columns, Span rows, SDL_Color colour, bool blend) const;
  // One row's columns of out, a buffer row, in one 0xAARRGGBB colour.
  static void FillRow(std::uint32_t* out, Span columns, std::uint32_t word, bool blend);

  SoftTarget target_;
};

}  // namespace zorvane
