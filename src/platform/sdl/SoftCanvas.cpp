/*
 * Draws textured and plain shapes on the CPU into a 32-bit surface that a callback supplies. Clear
 * and OutputSize ask that callback for the current surface and cache it; the other drawing calls
 * use the cached pointer, so a frame should begin with Clear. Each of them builds a fresh target
 * from the surface, viewport and clip and hands it to a SoftRaster, along with texture pixels
 * borrowed from SDL's software renderer. With no usable surface cached, drawing does nothing.
 * Present runs the second callback once the pixels are ready.
 */
#include "platform/sdl/SoftCanvas.h"

#include <algorithm>
#include <utility>

namespace zorvane {
namespace {

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Where the two do not overlap, the result keeps a's corner but has no width or height, so it
// serves as an empty clip.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return {a.x, a.y, 0, 0};
  return out;
}

}  // namespace

std::unique_ptr<SoftCanvas> SoftCanvas::Create(SurfaceSource surface, Presenter present, std::string& error) {
  std::unique_ptr<SoftCanvas> self(new SoftCanvas());
  self->source_ = std::move(surface);
  self->present_ = std::move(present);
  // SDL's software renderer needs a surface to exist at all, so it gets one of a single pixel. If
  // either step fails, the destructor frees whatever was made.
  self->holder_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (self->holder_ != nullptr) self->textures_ = SDL_CreateSoftwareRenderer(self->holder_);
  if (self->textures_ == nullptr) {
    error = std::string("cannot hold textures in memory: ") + SDL_GetError();
    return nullptr;
  }
  // A missing surface is no failure here: the next Clear asks for it again.
  self->Refresh();
  return self;
}

SoftCanvas::~SoftCanvas() {
  // The renderer goes before the surface it was made on; destroying it also frees the textures
  // still made from it.
  if (textures_ != nullptr) SDL_DestroyRenderer(textures_);
  if (holder_ != nullptr) SDL_FreeSurface(holder_);
}

// The alpha mask is not looked at, so surfaces with and without an alpha channel both pass.
bool SoftCanvas::Drawable(const SDL_Surface* surface) {
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
  const SDL_PixelFormat& f = *surface->format;
  return f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu;
}

bool SoftCanvas::Refresh() const {
  SDL_Surface* surface = source_ ? source_() : nullptr;
  surface_ = Drawable(surface) ? surface : nullptr;
  return surface_ != nullptr;
}

SDL_Texture* SoftCanvas::CreateTexture(int width, int height) {
  // Made room for now, while the art loads, rather than in a frame.
  const auto room = static_cast<std::size_t>(std::max(width, 0)) + 2;
  // The buffer only grows: a texture 1024 wide asks for 1026 entries, and a narrower one later
  // leaves it alone. Growing may move it, which is harmless as targets take its address anew for
  // each call.
  if (scratch_.size() < room) scratch_.resize(room);
  // Streaming: the only kind whose pixels SDL lends out in place.
  return SDL_CreateTexture(textures_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
}

SoftTarget SoftCanvas::Whole() const {
  SoftTarget target;
  if (surface_ == nullptr) return target;
  target.pixels = static_cast<std::uint32_t*>(surface_->pixels);
  // SDL counts pitch in bytes, the target in pixels: 2560 becomes 640.
  target.pitch = surface_->pitch / 4;
  target.clip = {0, 0, surface_->w, surface_->h};
  target.scratch = scratch_.data();
  return target;
}

SoftTarget SoftCanvas::Target() const {
  SoftTarget target = Whole();
  if (surface_ == nullptr) return target;
  const SDL_Rect whole = target.clip;
  const SDL_Rect viewport = wholeViewport_ ? whole : Intersection(viewport_, whole);
  // The origin is the viewport's own corner, not the cut one, so a viewport partly off the surface
  // still places its contents correctly.
  const SDL_Point origin = wholeViewport_ ? SDL_Point{0, 0} : SDL_Point{viewport_.x, viewport_.y};
  SDL_Rect clip = viewport;
  // The clip is relative to the viewport. With viewport {100, 50, 200, 100}, a clip {150, 10, 100,
  // 20} moves to {250, 60, 100, 20} and is cut to {250, 60, 50, 20}.
  if (clipped_) clip = Intersection({clip_.x + origin.x, clip_.y + origin.y, clip_.w, clip_.h}, viewport);
  target.clip = clip;
  target.origin = origin;
  return target;
}

bool SoftCanvas::Texels(SDL_Texture* texture, SoftTexels& texels, bool& blend) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  SDL_UnlockTexture(texture);  // the pixels stay where they are
  SDL_QueryTexture(texture, nullptr, nullptr, &texels.width, &texels.height);
  texels.pixels = static_cast<const std::uint32_t*>(pixels);
  texels.pitch = pitch / 4;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(texture, &scale);
  texels.linear = scale != SDL_ScaleModeNearest;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  // Any mode other than none counts as ordinary blending.
  blend = mode != SDL_BLENDMODE_NONE;
  return true;
}

void SoftCanvas::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* indices,
                          int indexCount) {
  if (surface_ == nullptr) return;
  SoftTexels texels;
  bool blend = true;
  if (texture != nullptr && !Texels(texture, texels, blend)) return;
  const SoftTexels* source = texture != nullptr ? &texels : nullptr;
  const SoftRaster raster(Target());
  // A triangle naming a vertex that is not there is left out.
  const auto valid = [vertexCount](const int* t) {
    return std::min({t[0], t[1], t[2]}) >= 0 && std::max({t[0], t[1], t[2]}) < vertexCount;
  };
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int* t = indices + i;
    if (!valid(t)) continue;
    // Both triangles must be valid before UprightQuad reads their vertices. Once it draws the
    // pair, this step and the loop's own pass all six indices; otherwise only the first triangle
    // is drawn and the second gets its own turn.
    if (i + 5 < indexCount && valid(t + 3) && UprightQuad(raster, v, t, source, blend)) {
      i += 3;
      continue;
    }
    raster.Triangle(v[t[0]], v[t[1]], v[t[2]], source, blend);
  }
}

bool SoftCanvas::UprightQuad(const SoftRaster& raster, const SDL_Vertex* v, const int* t,
                             const SoftTexels* texels, bool blend) const {
  // The quads the painters send: (a, b, c) and (a, c, d) round the corners.
  if (t[3] != t[0] || t[4] != t[2]) return false;
  const SDL_Vertex &a = v[t[0]], &b = v[t[1]], &c = v[t[2]], &d = v[t[5]];
  // The rectangle is drawn in a single colour, so one with a gradient is left to the triangles.
  if (!Same(a.color, b.color) || !Same(a.color, c.color) || !Same(a.color, d.color)) return false;
  const auto level = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    return p.position.y == q.position.y && p.tex_coord.y == q.tex_coord.y;
  };
  const auto plumb = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    return p.position.x == q.position.x && p.tex_coord.x == q.tex_coord.x;
  };
  // The corners may run across first, as (0,0) (10,0) (10,5) (0,5), or down first, as (0,0) (0,5)
  // (10,5) (10,0). Texture coordinates must line up as well, so a turned picture in an upright
  // frame is refused.
  const bool acrossFirst = level(a, b) && level(c, d) && plumb(a, d) && plumb(b, c);
  const bool downFirst = plumb(a, b) && plumb(c, d) && level(a, d) && level(b, c);
  if (!acrossFirst && !downFirst) return false;
  // a and c are opposite corners: the rectangle runs from one to the other.
  const bool leftToRight = a.position.x <= c.position.x, topToBottom = a.position.y <= c.position.y;
  // Texture coordinates travel with their corner, which keeps mirroring. If a is at x 30 with u 0
  // and c at x 10 with u 1, the rectangle starts at 10, is 20 wide, and u runs from 1 to 0.
  const SDL_Vertex& left = leftToRight ? a : c;
  const SDL_Vertex& right = leftToRight ? c : a;
  const SDL_Vertex& top = topToBottom ? a : c;
  const SDL_Vertex& bottom = topToBottom ? c : a;
  const SDL_FRect rect{left.position.x, top.position.y, right.position.x - left.position.x,
                       bottom.position.y - top.position.y};
  if (texels == nullptr) {
    raster.Fill(rect, a.color, blend);
  } else {
    raster.TexturedRect(rect, {left.tex_coord.x, top.tex_coord.y}, {right.tex_coord.x, bottom.tex_coord.y},
                        *texels, a.color, blend);
  }
  return true;
}

void SoftCanvas::Copy(SDL_Texture* texture, const SDL_FRect& target) {
  SoftTexels texels;
  bool blend = true;
  if (surface_ == nullptr || !Texels(texture, texels, blend)) return;
  SDL_Color mod{255, 255, 255, 255};
  SDL_GetTextureColorMod(texture, &mod.r, &mod.g, &mod.b);
  SDL_GetTextureAlphaMod(texture, &mod.a);
  SoftRaster(Target()).TexturedRect(target, {0.0f, 0.0f}, {1.0f, 1.0f}, texels, mod, blend);
}

void SoftCanvas::Fill(SDL_Color colour, SDL_BlendMode blend) {
  if (surface_ == nullptr) return;
  const SoftTarget target = Target();
  // The clip is in surface coordinates while shapes are relative to the origin, hence the
  // subtraction: clip {250, 60, 50, 20} with origin (100, 50) gives {150, 10, 50, 20}.
  const SDL_FRect whole{static_cast<float>(target.clip.x - target.origin.x),
                        static_cast<float>(target.clip.y - target.origin.y),
                        static_cast<float>(target.clip.w), static_cast<float>(target.clip.h)};
  SoftRaster(target).Fill(whole, colour, blend != SDL_BLENDMODE_NONE);
}

void SoftCanvas::Clear(SDL_Color colour) {
  if (!Refresh()) return;
  const SDL_FRect all{0.0f, 0.0f, static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  // Whole, not Target: clearing ignores viewport and clip, and replaces pixels without blending.
  SoftRaster(Whole()).Fill(all, colour, false);
}

// The rectangle is copied uncut; Target fits it to whatever surface is current, so it survives a
// resize.
void SoftCanvas::SetViewport(const SDL_Rect* viewport) {
  wholeViewport_ = viewport == nullptr;
  if (viewport != nullptr) viewport_ = *viewport;
}

// Kept relative to the viewport, so a later SetViewport moves the clip too.
void SoftCanvas::SetClip(const SDL_Rect* clip) {
  clipped_ = clip != nullptr;
  if (clip != nullptr) clip_ = *clip;
}

SDL_Point SoftCanvas::OutputSize() const {
  // Asking the window may replace its surface: the one drawn on is that one.
  Refresh();
  return surface_ != nullptr ? SDL_Point{surface_->w, surface_->h} : SDL_Point{0, 0};
}

bool SoftCanvas::ReadPixels(std::uint32_t* pixels, int pitch) {
  if (surface_ == nullptr) {
    SDL_SetError("nothing drawn yet");
    return false;
  }
  // A window's pixels keep no alpha: what shows is opaque.
  const std::uint32_t opaque = surface_->format->Amask == 0 ? 0xFF000000u : 0u;
  for (int y = 0; y < surface_->h; ++y) {
    // Rows are stepped in bytes, since either side may pad its rows. The caller's buffer needs
    // room for the surface's full height at its own pitch.
    const auto* from =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * surface_->pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                                static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < surface_->w; ++x) to[x] = from[x] | opaque;
  }
  return true;
}

void SoftCanvas::Present() {
  // An empty presenter is allowed; calling it unchecked would throw.
  if (surface_ != nullptr && present_) present_();
}

}  // namespace zorvane
