/*
 * Passes each drawing call on to one SDL renderer. The renderer keeps the state between calls, so
 * the draw blend mode is set to blending at construction and put back after each fill, and reading
 * pixels restores the viewport it had to change.
 */
#include "platform/sdl/SdlCanvas.h"

#include <algorithm>

namespace zorvane {

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {
  // SDL's renderers start without blending, which plain colour triangles
  // would take.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlCanvas::CreateTexture(int width, int height) {
  return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
}

int SdlCanvas::MaxTextureSize() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // 0 means SDL names no limit on that side.
  if (info.max_texture_width > 0 && info.max_texture_height > 0)
    return std::min(info.max_texture_width, info.max_texture_height);
  return std::max(info.max_texture_width, info.max_texture_height);
}

const char* SdlCanvas::Name() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name != nullptr ? info.name : "";
}

void SdlCanvas::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount) {
  SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
}

void SdlCanvas::Copy(SDL_Texture* texture, const SDL_FRect& target) {
  // The null source takes the whole texture.
  SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

void SdlCanvas::Fill(SDL_Color colour, SDL_BlendMode blend) {
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_RenderFillRect(renderer_, nullptr);
  // Geometry without a texture uses this mode, so leaving the fill's own mode set would change how
  // later plain triangles are drawn.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::Clear(SDL_Color colour) {
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::SetViewport(const SDL_Rect* viewport) { SDL_RenderSetViewport(renderer_, viewport); }

void SdlCanvas::SetClip(const SDL_Rect* clip) { SDL_RenderSetClipRect(renderer_, clip); }

SDL_Point SdlCanvas::OutputSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

bool SdlCanvas::ReadPixels(std::uint32_t* pixels, int pitch) {
  // SDL reads the viewport alone; the whole output is asked for.
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderSetViewport(renderer_, nullptr);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  // Put back even when the read failed, so later drawing keeps its place.
  SDL_RenderSetViewport(renderer_, &viewport);
  return read;
}

void SdlCanvas::Present() { SDL_RenderPresent(renderer_); }

}  // namespace zorvane
