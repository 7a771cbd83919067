/*
 * Draws the world items of a DrawList as batched triangles, in list order, so later items cover
 * earlier ones. Paint first lets Plan walk the list backwards and hand the upright sprites to
 * plan_; the drawing pass then asks plan_ for each sprite by its index in the list. World y runs
 * up and screen y down, and WorldView::ToScreen converts between them. Upright sprites are snapped
 * to whole pixels, while rotated sprites, trails, lines and particles are not. The geometry stays
 * in the batch, which the caller has to flush.
 */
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

// Clamped before rounding, so the result fits a byte: 0.5 becomes 128 and 1.7 becomes 255.
std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Tests the box around the corners, so a rotated quad just past a corner of the view may still be
// drawn, but one that shows is never dropped.
bool OffScreen(const std::array<SDL_FPoint, 4>& p, const WorldView& view) {
  const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
  const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
  return maxX < 0.0f || maxY < 0.0f || minX > view.width || minY > view.height;
}

// Has length 1, so callers can scale it to half a width. Two equal points have no direction;
// straight up is used then, instead of dividing by zero.
Vec2 Perpendicular(Vec2 d) {
  const float length = d.Length();
  return length > 1e-6f ? Vec2{-d.y / length, d.x / length} : Vec2{0.0f, 1.0f};
}

}  // namespace

// Alpha from about 0.998 rounds to 255, which the opacity tests here and in UiPainter take as
// fully opaque.
SDL_Color ToSdlColor(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The particle sprite is looked up only here, so the atlas must be filled first.
WorldPainter::WorldPainter(const SpriteAtlas& atlas, GeometryBatch& batch, bool plans)
    : atlas_(atlas), batch_(batch), particle_(atlas.Find(kParticleSprite)), plans_(plans) {}

// orthographicSize is half the visible height in world units: 5 on a view 1000 pixels high gives
// 100 pixels per unit. Zero or less counts as 1, which keeps the division valid.
WorldView WorldPainter::ViewOf(const Camera& camera, float width, float height) {
  const float halfHeight = camera.orthographicSize > 0.0f ? camera.orthographicSize : 1.0f;
  return {camera.Object().Position().XY(), height / (2.0f * halfHeight), width, height};
}

void WorldPainter::Paint(const DrawList& list, const WorldView& view, double now) {
  Plan(list, view);
  std::size_t index = 0;
  for (const WorldDrawItem& item : list.World()) {
    switch (item.kind) {
      case WorldDrawKind::kSprite:
        Sprite(item.Sprite(), view, index);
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
    // Counts items of every kind, as Plan does; skipping one would give later sprites the plan of
    // another.
    ++index;
  }
}

// Returns false for a rotated sprite and leaves rect as it was. A negative scale gives a negative
// width or height, which callers have to expect.
bool WorldPainter::UprightRect(const SpriteRenderer& sprite, const WorldView& view, SDL_FRect& rect) {
  const SceneObject& object = sprite.Object();
  if (object.Rotation() != 0.0f) return false;
  const Vec2 position = object.Position().XY();
  const Vec2 scale = object.WorldScale();
  const Vec2 half{sprite.size.x * scale.x * 0.5f, sprite.size.y * scale.y * 0.5f};
  // Upright sprites meet on whole pixels: cells laid edge to edge then
  // share their edge exactly, and no renderer leaves a seam between them.
  const SDL_FPoint topLeft = view.ToScreen(position + Vec2{-half.x, half.y});
  const SDL_FPoint bottomRight = view.ToScreen(position + Vec2{half.x, -half.y});
  const float left = std::round(topLeft.x);
  const float top = std::round(topLeft.y);
  // The size is the difference of the rounded edges, not a rounded size: edges at 10.4 and 20.6
  // give 10 and 21, and a neighbour that begins at 20.6 begins at 21 too.
  rect = {left, top, std::round(bottomRight.x) - left, std::round(bottomRight.y) - top};
  return true;
}

AtlasSprite WorldPainter::ArtOf(const SpriteRenderer& sprite) const {
  // A sprite without a name is a plain rectangle in its own colour.
  return sprite.sprite.empty() ? atlas_.White() : atlas_.Find(sprite.sprite);
}

bool WorldPainter::ShapeOf(const SpriteRenderer& sprite, const WorldView& view, SpriteShape& shape) const {
  SDL_FRect rect;
  if (!UprightRect(sprite, view, rect)) return false;
  shape = SpriteShape{rect, ArtOf(sprite), sprite.flipX, sprite.flipY};
  return true;
}

// Runs from the last item to the first, since what is drawn later covers what came before.
void WorldPainter::Plan(const DrawList& list, const WorldView& view) {
  const auto& items = list.World();
  // Begins anew for each frame, and also with planning off, then with room for no items, so no
  // plan of an earlier frame is left in use.
  plan_.Begin(static_cast<int>(view.width), static_cast<int>(view.height), plans_ ? items.size() : 0);
  if (!plans_) return;
  for (std::size_t index = items.size(); index-- > 0;) {
    const WorldDrawItem& item = items[index];
    SpriteShape shape;
    // Trails, lines, particles and rotated sprites are passed over: they get no plan, and nothing
    // is treated as hidden behind them.
    if (item.kind != WorldDrawKind::kSprite || !ShapeOf(item.Sprite(), view, shape)) continue;
    // The flag tells only that the colour does not fade the picture; where the picture itself is
    // opaque is recorded in the shape's art.
    plan_.Add(index, shape, ToSdlColor(item.Sprite().color).a == 255);
  }
}

// An upright sprite is drawn from its plan if it has one, else by UprightSprite. A rotated one is
// turned about its position and drawn as a single quad.
void WorldPainter::Sprite(const SpriteRenderer& sprite, const WorldView& view, std::size_t index) {
  SDL_FRect rect;
  if (UprightRect(sprite, view, rect)) {
    if (plan_.Planned(index))
      PlannedSprite(sprite, SpriteShape{rect, ArtOf(sprite), sprite.flipX, sprite.flipY}, index);
    else
      UprightSprite(sprite, rect, view);
    return;
  }
  const SceneObject& object = sprite.Object();
  const Vec2 position = object.Position().XY();
  const Vec2 scale = object.WorldScale();
  const float rotation = object.Rotation();
  const Vec2 half{sprite.size.x * scale.x * 0.5f, sprite.size.y * scale.y * 0.5f};
  // Clockwise from the top left, the same order as the texture corners below; the two must change
  // together.
  const std::array<Vec2, 4> local{Vec2{-half.x, half.y}, Vec2{half.x, half.y}, Vec2{half.x, -half.y},
                                  Vec2{-half.x, -half.y}};
  QuadCorners quad;
  for (int i = 0; i < 4; ++i) quad.position[i] = view.ToScreen(position + Rotate(local[i], rotation));
  if (OffScreen(quad.position, view)) return;

  const AtlasSprite art = ArtOf(sprite);
  // A flip swaps the texture's ends and leaves the corners where they are.
  const float u0 = sprite.flipX ? art.u1 : art.u0;
  const float u1 = sprite.flipX ? art.u0 : art.u1;
  const float v0 = sprite.flipY ? art.v1 : art.v0;
  const float v1 = sprite.flipY ? art.v0 : art.v1;
  quad.uv = {SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1}, SDL_FPoint{u0, v1}};
  batch_.Quad(art.texture, quad, ToSdlColor(sprite.color));
}

// Draws only the runs the plan kept for this sprite, each as a quad on whole pixels.
void WorldPainter::PlannedSprite(const SpriteRenderer& sprite, const SpriteShape& shape, std::size_t index) {
  const SDL_Color colour = ToSdlColor(sprite.color);
  // Opaque runs first: no run overlaps another, so the order within the
  // sprite is free, and each blend mode is one batch.
  for (const bool opaque : {true, false}) {
    for (const OcclusionPlan::Run& run : plan_.RunsOf(index)) {
      if (run.opaque != opaque) continue;
      const float x0 = static_cast<float>(run.x0), x1 = static_cast<float>(run.x1);
      const float y0 = static_cast<float>(run.y0), y1 = static_cast<float>(run.y1);
      // Texture positions come from where the run's edges lie in the whole sprite, so each run
      // shows the piece of picture that belongs there.
      const float u0 = shape.U(shape.FractionX(x0)), u1 = shape.U(shape.FractionX(x1));
      const float v0 = shape.V(shape.FractionY(y0)), v1 = shape.V(shape.FractionY(y1));
      QuadCorners quad;
      quad.position = {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}};
      quad.uv = {SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1}, SDL_FPoint{u0, v1}};
      batch_.Quad(shape.art.texture, quad, colour, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
  }
}

void WorldPainter::UprightSprite(const SpriteRenderer& sprite, const SDL_FRect& rect, const WorldView& view) {
  // Only an exact zero is turned away, because a mirrored sprite has negative sizes here.
  if (rect.w == 0.0f || rect.h == 0.0f) return;
  const SDL_FRect bounds = SpriteShape{rect, {}, false, false}.Screen({});
  if (bounds.x + bounds.w < 0.0f || bounds.y + bounds.h < 0.0f || bounds.x > view.width ||
      bounds.y > view.height) {
    return;
  }
  const SpriteShape shape{rect, ArtOf(sprite), sprite.flipX, sprite.flipY};
  const SpritePart shown = shape.art.visible;
  if (shown.Empty()) return;

  const SDL_Color colour = ToSdlColor(sprite.color);
  // The opaque part limited to the visible part, so that the rims below never get a negative
  // extent.
  const SpritePart inner{std::max(shown.x0, shape.art.opaque.x0), std::max(shown.y0, shape.art.opaque.y0),
                         std::min(shown.x1, shape.art.opaque.x1), std::min(shown.y1, shape.art.opaque.y1)};
  const SDL_FRect innerRect = shape.Screen(inner);
  // Splitting turns one quad into as many as five in two blend modes, so it is done only for a
  // large middle. A faded colour leaves nothing opaque to split off.
  if (colour.a != 255 || inner.Empty() || innerRect.w * innerRect.h < kOpaqueSplitPixels) {
    Part(shape, shown, colour, SDL_BLENDMODE_BLEND);
    return;
  }
  // The opaque middle, then the rim around it: they share their edges
  // exactly, so no pixel is drawn twice or left out.
  Part(shape, inner, colour, SDL_BLENDMODE_NONE);
  // Top and bottom take the full width and the sides only the rows between, so the corners are
  // covered once. With a middle from 0.2 to 0.8 both ways, the shares are 0.2 + 0.2 + 0.12 + 0.12,
  // and 0.36 for the middle, which makes 1.
  for (const SpritePart& rim : {SpritePart{shown.x0, shown.y0, shown.x1, inner.y0},
                                SpritePart{shown.x0, inner.y1, shown.x1, shown.y1},
                                SpritePart{shown.x0, inner.y0, inner.x0, inner.y1},
                                SpritePart{inner.x1, inner.y0, shown.x1, inner.y1}}) {
    if (!rim.Empty()) Part(shape, rim, colour, SDL_BLENDMODE_BLEND);
  }
}

void WorldPainter::Part(const SpriteShape& shape, const SpritePart& part, SDL_Color colour,
                        SDL_BlendMode blend) {
  // Parts meet on whole pixels, the texture following: a renderer covers
  // the same pixels as for the whole sprite, and none leaves a seam.
  const float x0 = std::round(shape.X(part.x0)), x1 = std::round(shape.X(part.x1));
  const float y0 = std::round(shape.Y(part.y0)), y1 = std::round(shape.Y(part.y1));
  // A thin part can round to nothing, such as 10.1 to 10.4; its neighbours share those edges and
  // meet at 10, so no gap opens.
  if (x0 == x1 || y0 == y1) return;
  // Taken from the rounded edges, not from the part's own, so the picture does not shift by the
  // rounding.
  const float u0 = shape.U(shape.FractionX(x0)), u1 = shape.U(shape.FractionX(x1));
  const float v0 = shape.V(shape.FractionY(y0)), v1 = shape.V(shape.FractionY(y1));
  QuadCorners quad;
  quad.position = {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}};
  quad.uv = {SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1}, SDL_FPoint{u0, v1}};
  batch_.Quad(shape.art.texture, quad, colour, blend);
}

// Builds a ribbon with two vertices per point, one on either side of the path, from the oldest
// recorded point to the object itself.
void WorldPainter::TrailRibbon(const Trail& trail, const WorldView& view) {
  const std::size_t points = trail.PointCount() + 1;  // and the object's own position
  // Without a recorded point there is no length to draw, and ageAt divides by the trail's time.
  if (points < 2 || trail.time <= 0.0f) return;
  const AtlasSprite& white = atlas_.White();
  // The middle of the white patch, so filtering cannot pick up its neighbours in the atlas.
  const float u = (white.u0 + white.u1) * 0.5f;
  const float v = (white.v0 + white.v1) * 0.5f;
  const Vec2 head = trail.Object().Position().XY();
  // The last index stands for the object's present position, with age 0, so the ribbon always
  // reaches the object.
  const auto at = [&](std::size_t i) { return i + 1 < points ? trail.Point(i).position : head; };
  const auto ageAt = [&](std::size_t i) { return i + 1 < points ? trail.Age(i) / trail.time : 0.0f; };

  // Three recorded points and the head make 4 points: 8 vertices, and 3 gaps of 6 indices.
  batch_.Begin(white.texture, static_cast<int>(points * 2), static_cast<int>((points - 1) * 6));
  for (std::size_t i = 0; i < points; ++i) {
    // The direction at a point runs from the one before to the one after, which smooths the bends;
    // at either end the point itself stands in for the missing neighbour.
    const Vec2 before = at(i == 0 ? 0 : i - 1);
    const Vec2 after = at(i + 1 < points ? i + 1 : i);
    // 0 at the head and 1 at the end of the trail's time; a point kept longer stays at the end
    // width and colour.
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
    // Point i owns the vertices 2i and 2i + 1, so each gap joins them to the next pair.
    batch_.Triangle(2 * i, 2 * i + 1, 2 * i + 3);
    batch_.Triangle(2 * i, 2 * i + 3, 2 * i + 2);
  }
}

// Uses positions 0 and 1 only. Two equal ends give a quad without area, so nothing shows.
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
  // Goes around the quad, so the two triangles below share the diagonal from 0 to 2; each end's
  // colour is on both its vertices, and the renderer blends along the line.
  for (const auto& [point, colour] : {std::pair{a + side, from}, std::pair{b + side, to},
                                      std::pair{b - side, to}, std::pair{a - side, from}}) {
    const SDL_FPoint p = view.ToScreen(point);
    batch_.Vertex(p.x, p.y, u, v, colour);
  }
  batch_.Triangle(0, 1, 2);
  batch_.Triangle(0, 2, 3);
}

// Keeps nothing between frames: the particles are worked out from the system, the time and a salt.
// Offsets are added to the object's present position, so live particles move along with it.
void WorldPainter::Particles(const ParticleSystem& system, const WorldView& view, double now) {
  const Vec2 origin = system.Object().Position().XY();
  // Taken from the object's name, so systems whose objects have the same name share a salt.
  const auto salt = static_cast<std::uint32_t>(std::hash<std::string_view>{}(system.Object().Name()));
  const Color base = system.startColor;
  ParticleModel::ForEach(system, now, salt, [&](const ParticleState& p) {
    const SDL_FPoint centre = view.ToScreen(origin + p.offset);
    const float half = p.size * view.pixelsPerUnit * 0.5f;
    // Each particle is tested with its half size, so one partly in view is still drawn.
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
