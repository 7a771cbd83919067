#pragma once
// Draws the world part of a DrawList through its main camera: sprites with
// their object's position, scale and rotation, flips and colour; trails as
// ribbons; lines; particles (see ParticleModel). Camera shake needs nothing
// of its own: it is the camera's position. Everything comes from the atlas,
// so a frame of world items is a handful of geometry batches.
#include <SDL.h>

#include "platform/Math.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/SpriteAtlas.h"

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
  WorldPainter(const SpriteAtlas& atlas, GeometryBatch& batch);

  // The camera's view of a play area of width x height pixels.
  static WorldView ViewOf(const Camera& camera, float width, float height);

  // now: game seconds, for trails and particles.
  void Paint(const DrawList& list, const WorldView& view, double now);

 private:
  void Sprite(const SpriteRenderer& sprite, const WorldView& view);
  void TrailRibbon(const Trail& trail, const WorldView& view);
  void Line(const LineRenderer& line, const WorldView& view);
  void Particles(const ParticleSystem& system, const WorldView& view, double now);

  const SpriteAtlas& atlas_;
  GeometryBatch& batch_;
  AtlasSprite particle_;
};

}  // namespace zorvane
