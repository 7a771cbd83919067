#pragma once
// The RenderCanvas drawn by the game's own rasteriser (SoftRaster) into a 32-bit
// surface: the window's own pixels (X11ShmPresenter's images under X11,
// else SDL's window surface), or a picture in memory. On a computer without a GPU, GL is itself a rasteriser
// on the CPU, and a general one: it costs several times more a pixel than
// these loops, which know that almost all the game draws is upright
// rectangles of texture.
//
// Textures live in SDL's software renderer, which keeps their pixels in
// memory where the loops read them, and takes SDL's texture calls (mods,
// blend and scale modes) as for any renderer.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/RenderCanvas.h"
#include "platform/sdl/SoftRaster.h"

namespace zorvane {

class SoftCanvas final : public RenderCanvas {
 public:
  // The surface to draw on, asked again at each Clear (a window's changes
  // with its size); null when there is none.
  using SurfaceSource = std::function<SDL_Surface*()>;
  // Shows the surface; false when it could not.
  using Presenter = std::function<bool()>;

  // Null, with the reason, when textures cannot be held.
  static std::unique_ptr<SoftCanvas> Create(SurfaceSource surface, Presenter present, std::string& error);
  ~SoftCanvas() override;
  SoftCanvas(const SoftCanvas&) = delete;
  SoftCanvas& operator=(const SoftCanvas&) = delete;

  // True for the surfaces the loops draw on: 32 bits, 0x??RRGGBB.
  static bool Drawable(const SDL_Surface* surface);

  SDL_Texture* CreateTexture(int width, int height) override;
  int MaxTextureSize() const override { return 0; }
  const char* Name() const override { return "cpu"; }

  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                int indexCount) override;
  void Copy(SDL_Texture* texture, const SDL_FRect& target) override;
  void Fill(SDL_Color colour, SDL_BlendMode blend) override;
  void Clear(SDL_Color colour) override;

  void SetViewport(const SDL_Rect* viewport) override;
  void SetClip(const SDL_Rect* clip) override;
  SDL_Point OutputSize() const override;

  bool ReadPixels(std::uint32_t* pixels, int pitch) override;
  void Present() override;

 private:
  SoftCanvas() = default;
  bool Refresh() const;
  // The whole surface, and the viewport and clip within it.
  SoftTarget Whole() const;
  SoftTarget Target() const;
  static bool Texels(SDL_Texture* texture, SoftTexels& texels, bool& blend);
  // Two triangles that make an upright rectangle of texture, drawn as one.
  bool UprightQuad(const SoftRaster& raster, const SDL_Vertex* v, const int* i, const SoftTexels* texels,
                   bool blend) const;

  SurfaceSource source_;
  Presenter present_;
  SDL_Surface* holder_ = nullptr;  // the software renderer's own target, unused
  SDL_Renderer* textures_ = nullptr;
  mutable SDL_Surface* surface_ = nullptr;
  SDL_Rect viewport_{};
  bool wholeViewport_ = true;
  SDL_Rect clip_{};
  bool clipped_ = false;
  mutable std::vector<std::uint32_t> scratch_;  // a row of the widest texture made, and two texels
};

}  // namespace zorvane
