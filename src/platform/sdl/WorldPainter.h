#pragma once
// Draws the world part of a DrawList through its main camera: sprites with
// their object's position, scale and rotation, flips and colour; trails as
// ribbons; lines; particles (see ParticleModel). Camera shake needs nothing
// of its own: it is the camera's position. Everything comes from the atlas,
// so a frame of world items is a handful of geometry batches.
//
// What adds nothing to the picture is not drawn: a large upright sprite is
// drawn over the cells of the view where its art shows and sprites in front
// do not hide it, opaque cells without blending (OcclusionPlan); a smaller
// one over the part of its art that shows, a large enough opaque interior
// without blending.
#include <SDL.h>

#include "platform/Math.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/OcclusionPlan.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/SpriteShape.h"

namespace zorvane {

class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Trail;

// World units to play-area pixels, y up in the world and down on screen.
struct WorldView {
  Vec2 centre;
  float pixelsPerUnit = 1.0f;
  float width = 0.0f;  // play-area pixels
  float height = 0.0f;

  SDL_FPoint ToScreen(Vec2 world) const {
    return {(world.x - centre.x) * pixelsPerUnit + width * 0.5f,
            height * 0.5f - (world.y - centre.y) * pixelsPerUnit};
  }
};

SDL_Color ToSdlColor(const Color& colour);

class WorldPainter {
 public:
  // Smaller opaque interiors are blended with the rest of their sprite:
  // not worth a batch of their own.
  static constexpr float kOpaqueSplitPixels = 64.0f * 64.0f;

  // plans: leave out what is hidden or clear (OcclusionPlan). Not for SDL's
  // software renderer, which rounds each quad's texture rectangle to whole
  // pixels, so cells cut across the art would shift it by a fraction.
  WorldPainter(const SpriteAtlas& atlas, GeometryBatch& batch, bool plans);

  // The camera's view of a play area of width x height pixels.
  static WorldView ViewOf(const Camera& camera, float width, float height);

  void SetPlans(bool plans) { plans_ = plans; }

  // now: game seconds, for trails and particles.
  void Paint(const DrawList& list, const WorldView& view, double now);

 private:
  // Where an unrotated sprite lies on screen; false for a rotated one.
  static bool UprightRect(const SpriteRenderer& sprite, const WorldView& view, SDL_FRect& rect);
  AtlasSprite ArtOf(const SpriteRenderer& sprite) const;
  // The shape of an upright sprite; false for a rotated one.
  bool ShapeOf(const SpriteRenderer& sprite, const WorldView& view, SpriteShape& shape) const;
  // Plans the large upright sprites, front to back.
  void Plan(const DrawList& list, const WorldView& view);
  // index: the sprite's place in the draw order.
  void Sprite(const SpriteRenderer& sprite, const WorldView& view, std::size_t index);
  void UprightSprite(const SpriteRenderer& sprite, const SDL_FRect& rect, const WorldView& view);
  void PlannedSprite(const SpriteRenderer& sprite, const SpriteShape& shape, std::size_t index);
  void Part(const SpriteShape& shape, const SpritePart& part, SDL_Color colour, SDL_BlendMode blend);
  void TrailRibbon(const Trail& trail, const WorldView& view);
  void Line(const LineRenderer& line, const WorldView& view);
  void Particles(const ParticleSystem& system, const WorldView& view, double now);

  const SpriteAtlas& atlas_;
  GeometryBatch& batch_;
  AtlasSprite particle_;
  bool plans_;
  OcclusionPlan plan_;
};

}  // namespace zorvane
