#include "platform/sdl/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "platform/sdl/ParticleModel.h"

namespace zorvane {
namespace {

constexpr char kParticleSprite[] = "particle";

std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool OffScreen(const std::array<SDL_FPoint, 4>& p, const WorldView& view) {
  const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
  const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
  return maxX < 0.0f || maxY < 0.0f || minX > view.width || minY > view.height;
}

Vec2 Perpendicular(Vec2 d) {
  const float length = d.Length();
  return length > 1e-6f ? Vec2{-d.y / length, d.x / length} : Vec2{0.0f, 1.0f};
}

}  // namespace

SDL_Color ToSdlColor(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

WorldPainter::WorldPainter(const SpriteAtlas& atlas, GeometryBatch& batch)
    : atlas_(atlas), batch_(batch), particle_(atlas.Find(kParticleSprite)) {}

WorldView WorldPainter::ViewOf(const Camera& camera, float width, float height) {
  const float halfHeight = camera.orthographicSize > 0.0f ? camera.orthographicSize : 1.0f;
  return {camera.Object().Position().XY(), height / (2.0f * halfHeight), width, height};
}

void WorldPainter::Paint(const DrawList& list, const WorldView& view, double now) {
  for (const WorldDrawItem& item : list.World()) {
    switch (item.kind) {
      case WorldDrawKind::kSprite:
        Sprite(item.Sprite(), view);
        break;
      case WorldDrawKind::kTrail:
        TrailRibbon(item.TrailRenderer(), view);
        break;
      case WorldDrawKind::kLine:
        Line(item.Line(), view);
        break;
      case WorldDrawKind::kParticles:
        Particles(item.Particles(), view, now);
        break;
    }
  }
}

void WorldPainter::Sprite(const SpriteRenderer& sprite, const WorldView& view) {
  const SceneObject& object = sprite.Object();
  const Vec2 position = object.Position().XY();
  const Vec2 scale = object.WorldScale();
  const float rotation = object.Rotation();
  const Vec2 half{sprite.size.x * scale.x * 0.5f, sprite.size.y * scale.y * 0.5f};
  const std::array<Vec2, 4> local{Vec2{-half.x, half.y}, Vec2{half.x, half.y}, Vec2{half.x, -half.y},
                                  Vec2{-half.x, -half.y}};
  QuadCorners quad;
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = rotation != 0.0f ? Rotate(local[i], rotation) : local[i];
    quad.position[i] = view.ToScreen(position + corner);
    // Upright sprites meet on whole pixels: cells laid edge to edge then
    // share their edge exactly, and no renderer leaves a seam between them.
    if (rotation == 0.0f) quad.position[i] = {std::round(quad.position[i].x), std::round(quad.position[i].y)};
  }
  if (OffScreen(quad.position, view)) return;

  const AtlasSprite art = sprite.sprite.empty() ? atlas_.White() : atlas_.Find(sprite.sprite);
  const float u0 = sprite.flipX ? art.u1 : art.u0;
  const float u1 = sprite.flipX ? art.u0 : art.u1;
  const float v0 = sprite.flipY ? art.v1 : art.v0;
  const float v1 = sprite.flipY ? art.v0 : art.v1;
  quad.uv = {SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1}, SDL_FPoint{u0, v1}};
  batch_.Quad(art.texture, quad, ToSdlColor(sprite.color));
}

void WorldPainter::TrailRibbon(const Trail& trail, const WorldView& view) {
  const std::size_t points = trail.PointCount() + 1;  // and the object's own position
  if (points < 2 || trail.time <= 0.0f) return;
  const AtlasSprite& white = atlas_.White();
  const float u = (white.u0 + white.u1) * 0.5f;
  const float v = (white.v0 + white.v1) * 0.5f;
  const Vec2 head = trail.Object().Position().XY();
  const auto at = [&](std::size_t i) { return i + 1 < points ? trail.Point(i).position : head; };
  const auto ageAt = [&](std::size_t i) { return i + 1 < points ? trail.Age(i) / trail.time : 0.0f; };

  batch_.Begin(white.texture, static_cast<int>(points * 2), static_cast<int>((points - 1) * 6));
  for (std::size_t i = 0; i < points; ++i) {
    const Vec2 before = at(i == 0 ? 0 : i - 1);
    const Vec2 after = at(i + 1 < points ? i + 1 : i);
    const float t = std::clamp(ageAt(i), 0.0f, 1.0f);
    const float width = trail.startWidth + (trail.endWidth - trail.startWidth) * t;
    const Vec2 side = Perpendicular(after - before) * (width * 0.5f);
    const SDL_Color colour = ToSdlColor(trail.colorGradient.Evaluate(t));
    const SDL_FPoint left = view.ToScreen(at(i) + side);
    const SDL_FPoint right = view.ToScreen(at(i) - side);
    batch_.Vertex(left.x, left.y, u, v, colour);
    batch_.Vertex(right.x, right.y, u, v, colour);
  }
  for (int i = 0; i + 1 < static_cast<int>(points); ++i) {
    batch_.Triangle(2 * i, 2 * i + 1, 2 * i + 3);
    batch_.Triangle(2 * i, 2 * i + 3, 2 * i + 2);
  }
}

void WorldPainter::Line(const LineRenderer& line, const WorldView& view) {
  const Vec2 a = line.GetPosition(0).XY();
  const Vec2 b = line.GetPosition(1).XY();
  const Vec2 side = Perpendicular(b - a) * (line.width * 0.5f);
  const AtlasSprite& white = atlas_.White();
  const float u = (white.u0 + white.u1) * 0.5f;
  const float v = (white.v0 + white.v1) * 0.5f;
  const SDL_Color from = ToSdlColor(line.startColor);
  const SDL_Color to = ToSdlColor(line.endColor);
  batch_.Begin(white.texture, 4, 6);
  for (const auto& [point, colour] : {std::pair{a + side, from}, std::pair{b + side, to},
                                      std::pair{b - side, to}, std::pair{a - side, from}}) {
    const SDL_FPoint p = view.ToScreen(point);
    batch_.Vertex(p.x, p.y, u, v, colour);
  }
  batch_.Triangle(0, 1, 2);
  batch_.Triangle(0, 2, 3);
}

void WorldPainter::Particles(const ParticleSystem& system, const WorldView& view, double now) {
  const Vec2 origin = system.Object().Position().XY();
  const auto salt = static_cast<std::uint32_t>(std::hash<std::string_view>{}(system.Object().Name()));
  const Color base = system.startColor;
  ParticleModel::ForEach(system, now, salt, [&](const ParticleState& p) {
    const SDL_FPoint centre = view.ToScreen(origin + p.offset);
    const float half = p.size * view.pixelsPerUnit * 0.5f;
    if (centre.x + half < 0 || centre.y + half < 0 || centre.x - half > view.width ||
        centre.y - half > view.height) {
      return;
    }
    const SDL_FRect rect{centre.x - half, centre.y - half, 2 * half, 2 * half};
    batch_.Rect(particle_.texture, rect, particle_.u0, particle_.v0, particle_.u1, particle_.v1,
                ToSdlColor({base.r, base.g, base.b, base.a * p.alpha}));
  });
}

}  // namespace zorvane
