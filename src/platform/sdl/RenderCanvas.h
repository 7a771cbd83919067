#pragma once
// Where the painters draw. Either SDL's renderer (SdlCanvas: GL, or SDL's
// own software renderer for offscreen pictures), or the game's CPU
// rasteriser (SoftCanvas), which draws straight into the window's pixels
// when the only GL at hand would itself be a rasteriser on the CPU. (Not
// the UI's Canvas component, which holds a screen's elements.)
//
// Textures are SDL textures in both cases, made by the canvas: 32-bit
// ARGB8888 with straight alpha. Their blend mode, scale mode and colour and
// alpha mods are set with SDL's own calls and read when they are drawn, as
// SDL's renderer does. Drawing follows SDL's renderer: coordinates are
// pixels from the viewport's top left, the clip is within the viewport.
#include <SDL.h>

#include <cstdint>

namespace zorvane {

class RenderCanvas {
 public:
  virtual ~RenderCanvas() = default;

  // A texture for UpdateTexture to fill; null, with SDL's reason in
  // SDL_GetError, when it cannot be made. Freed with SDL_DestroyTexture.
  virtual SDL_Texture* CreateTexture(int width, int height) = 0;
  // The largest texture side the canvas takes; 0 for no limit.
  virtual int MaxTextureSize() const = 0;
  // A short name for reports ("opengl", "software", "cpu").
  virtual const char* Name() const = 0;

  // Triangles; texture null for plain colour. The blend mode is the
  // texture's (plain colour blends).
  virtual void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) = 0;
  // The whole texture into target, with its mods and blend mode.
  virtual void Copy(SDL_Texture* texture, const SDL_FRect& target) = 0;
  // The whole clip (the whole viewport when there is none).
  virtual void Fill(SDL_Color colour, SDL_BlendMode blend) = 0;
  // The whole output, viewport and clip ignored.
  virtual void Clear(SDL_Color colour) = 0;

  // Null for the whole output.
  virtual void SetViewport(const SDL_Rect* viewport) = 0;
  // Within the viewport; null for none.
  virtual void SetClip(const SDL_Rect* clip) = 0;
  // Pixels of the output.
  virtual SDL_Point OutputSize() const = 0;

  // The whole output as 0xAARRGGBB words, `pitch` bytes a row; false, with
  // SDL's reason, when it cannot be read.
  virtual bool ReadPixels(std::uint32_t* pixels, int pitch) = 0;
  // Shows what was drawn since the last Present.
  virtual void Present() = 0;
};

}  // namespace zorvane
