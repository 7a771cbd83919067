#pragma once
// The RenderCanvas on an SDL renderer: the GL window's, or SDL's software
// renderer's for the window's surface and offscreen pictures. Plain fills
// set the draw blend mode they need and put back blending, which plain
// colour triangles take from it.
#include <SDL.h>

#include "platform/sdl/RenderCanvas.h"

namespace zorvane {

class SdlCanvas final : public RenderCanvas {
 public:
  // renderer is not owned and must outlive the canvas.
  explicit SdlCanvas(SDL_Renderer* renderer);

  SDL_Renderer* Renderer() const { return renderer_; }

  SDL_Texture* CreateTexture(int width, int height) override;
  int MaxTextureSize() const override;
  const char* Name() const override;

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
  SDL_Renderer* renderer_;
};

}  // namespace zorvane
