/*
 * Builds the pieces of an obstacle set as children of the set's object, each with its tag,
 * colliders, sprites and behaviours already wired together. Positions are local to the parent;
 * spikes, raised blocks, spring pads and floor zones stand on the set's y = 0. Pieces that react
 * to the figure's shape all pass through AddShapeObstacle, and moving ones get their chain or arm
 * from AddGuideLine. ObstacleLook later finds pieces by the sprite names given here, so a renamed
 * sprite must be renamed there too.
 */
#include "scenes/ObstacleParts.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Tags.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/TrackLayout.h"
#include "track/Line.h"
#include "track/Saw.h"
#include "track/ShapeObstacle.h"
#include "track/SpikeBall.h"
#include "track/SpringObstacle.h"

namespace zorvane {
namespace {

using namespace ObstacleParts;

// Shared by the naming and the counting of points, so the two cannot drift apart.
constexpr std::string_view kCoinPointPrefix = "CoinPoint";

// Behind the figure (10), in front of the track's ground.
constexpr int kBackOrder = 4;
constexpr int kOrder = 5;
constexpr int kFrontOrder = 6;

constexpr float kIconY = 1.0f;  // the shape icon at the figure's height
constexpr float kIconSize = 1.2f;
constexpr float kTopIconY = 4.0f;  // a second icon for a figure in the air
constexpr float kTopIconSize = 0.8f;
constexpr float kFaceWidth = 0.15f;
// The face strip stops short of the top, so a figure landing on the edge
// lives.
constexpr float kFaceGap = 0.15f;
constexpr float kSpringWidth = 1.0f;
constexpr float kSpringBase = 0.3f;
constexpr float kPadIconY = 2.0f;
constexpr float kSpikeBallSprite = 2.0f;
constexpr float kSpikeBallShrunk = 0.8f;  // scale of the spikes at Match 1
constexpr Color kSpikeBallAngry{1.0f, 0.35f, 0.3f, 1.0f};
constexpr Color kSpikeBallCalm{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kSawSprite = 1.2f;
constexpr float kArmWidth = 0.12f;
constexpr float kChainWidth = 0.1f;
constexpr Color kChainColor{0.6f, 0.6f, 0.65f, 1.0f};
constexpr Color kFloorTint{0.3f, 0.5f, 1.0f, 0.15f};
// The zone itself is not drawn: its lane is a marking on the ground's top
// edge, straddling it, tall enough to read at a glance.
constexpr float kLaneHeight = 0.36f;

SceneObject& Child(Runtime& rt, SceneObject& parent, std::string name, Vec2 local) {
  SceneObject& child = rt.CreateObject(std::move(name), &parent);
  child.SetLocalPosition(local);
  return child;
}

SpriteRenderer& AddSprite(SceneObject& object, const char* sprite, Vec2 size, int order = kOrder) {
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = size;
  renderer.sortingOrder = order;
  return renderer;
}

CircleCollider& AddCircleZone(SceneObject& object, float radius) {
  CircleCollider& circle = object.AddComponent<CircleCollider>();
  circle.SetRadius(radius);
  circle.SetTrigger(true);
  return circle;
}

// The offset moves only the box, so an object can keep its origin at its foot while the zone
// stands above it.
BoxCollider& AddZone(SceneObject& object, Vec2 size, Vec2 offset = {}) {
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetOffset(offset);
  box.SetTrigger(true);
  return box;
}

// Made once: every gate names these.
std::span<const std::string> ShapeSprites() {
  // A sprite's index is its shape number. The list is static because the gates are handed a span,
  // which does not keep the strings alive.
  static const std::vector<std::string> sprites = [] {
    std::vector<std::string> made;
    for (int shape = 0; shape < ShapeObstacle::kShapeTotal; ++shape)
      made.push_back("gate_shape" + std::to_string(shape));
    return made;
  }();
  return sprites;
}

// The gate's own glow, on for a second after a pass.
SceneObject& AddMatchGlow(Runtime& rt, SceneObject& gate, Vec2 local) {
  SceneObject& vfx = Child(rt, gate, "MatchVFX", local);
  ParticleSystem& glow = vfx.AddComponent<ParticleSystem>();
  glow.rate = 30.0f;
  glow.lifetime = 0.4f;
  glow.speed = 1.5f;
  glow.looping = true;
  glow.sortingOrder = kFrontOrder;
  // The glow loops, so it would run from the start if its object were left active.
  vfx.SetActive(false);
  return vfx;
}

// The tag goes on the object that also carries the trigger. The caller still has to fill rend with
// its icons and, for a spring pad or a spiked ball, set the matching flag.
ShapeObstacle& AddShapeObstacle(SceneObject& object, SceneObject& vfx) {
  object.SetTag(std::string(Tag::kShapeObstacle));
  ShapeObstacle& gate = object.AddComponent<ShapeObstacle>();
  gate.shapes = ShapeSprites();
  gate.vfx = &vfx;
  return gate;
}

LineRenderer& AddLineRenderer(SceneObject& object, float width, Color color) {
  LineRenderer& renderer = object.AddComponent<LineRenderer>();
  renderer.width = width;
  renderer.startColor = color;
  renderer.endColor = color;
  renderer.sortingOrder = kBackOrder;
  return renderer;
}

// The start has to be an object of its own beside the moving part: as its child it would travel
// along, and the starting point would be lost. Callers create both at the same position.
Line& AddGuideLine(SceneObject& anchor, SceneObject& movingPart, SceneObject& start, LineRenderer& renderer) {
  Line& line = anchor.AddComponent<Line>();
  line.obstacleTransform = &movingPart;
  line.startGOTransform = &start;
  line.line = &renderer;
  return line;
}

// Looks at direct children only, which is where AddCollectiblePoints puts the points.
int CountCollectiblePoints(const SceneObject& set) {
  int count = 0;
  for (const SceneObject* child : set.Children()) {
    if (child->Name().starts_with(kCoinPointPrefix)) ++count;
  }
  return count;
}

}  // namespace

std::string CoinPointName(int index) { return std::string(kCoinPointPrefix) + std::to_string(index); }

ShapeObstacle& AddGate(Runtime& rt, SceneObject& set, float x, float base) {
  SceneObject& object = Child(rt, set, "Gate", {x, base});
  // The gate's origin is at its foot, so the zone is raised by half its height and reaches from
  // base to base + kGateHeight.
  AddZone(object, {kGateWidth, kGateHeight}, {0.0f, kGateHeight * 0.5f});
  SceneObject& frame = Child(rt, object, "Frame", {0.0f, kGateHeight * 0.5f});
  AddSprite(frame, "gate_frame", {kGateWidth, kGateHeight}, kBackOrder);
  SceneObject& icon = Child(rt, object, "Icon", {0.0f, kIconY});
  SceneObject& topIcon = Child(rt, object, "TopIcon", {0.0f, kTopIconY});
  ShapeObstacle& gate = AddShapeObstacle(object, AddMatchGlow(rt, object, {0.0f, kIconY}));
  gate.rend = {&AddSprite(icon, "", {kIconSize, kIconSize}),
               &AddSprite(topIcon, "", {kTopIconSize, kTopIconSize})};
  return gate;
}

// Here x is the middle of the row, and the centre is lifted so the spikes stand on y = 0: a height
// of 0.8 puts it at 0.4.
SceneObject& AddSpikes(Runtime& rt, SceneObject& set, float x, float width, float height) {
  return AddHazard(rt, set, "Spikes", {x, height * 0.5f}, {width, height}, "spikes");
}

SceneObject& AddHazard(Runtime& rt, SceneObject& set, const char* name, Vec2 centre, Vec2 size,
                       const char* sprite) {
  SceneObject& hazard = Child(rt, set, name, centre);
  hazard.SetTag(std::string(Tag::kObstacle));
  // Zone and picture share one size, so the figure touches exactly what is drawn.
  AddZone(hazard, size);
  AddSprite(hazard, sprite, size);
  return hazard;
}

// Left 2, right 6 and top 1.5 give a block of 4 x 1.5 centred at (4, 0.75). Its face is 1.35 high,
// centred at (1.925, 0.675), and so covers x 1.85 to 2 just before the block. The top must be
// higher than kFaceGap, or the face has no height left.
SceneObject& AddRaisedGround(Runtime& rt, SceneObject& set, float left, float right, float top) {
  const Vec2 size{right - left, top};
  SceneObject& block = Child(rt, set, "RaisedGround", {(left + right) * 0.5f, top * 0.5f});
  block.SetTag(std::string(Tag::kGround));
  // The figure's ground ray looks for ground on this layer only.
  block.SetLayer(TrackGeometry::kGroundLayer);
  // The one collider here that is not made a trigger: the figure has to stand on it.
  block.AddComponent<BoxCollider>().SetSize(size);
  AddSprite(block, "ground_block", size, kBackOrder);
  const float faceHeight = top - kFaceGap;
  AddHazard(rt, set, "BlockFace", {left - kFaceWidth * 0.5f, faceHeight * 0.5f}, {kFaceWidth, faceHeight},
            "spikes_side");
  return block;
}

ShapeObstacle& AddSpringPad(Runtime& rt, SceneObject& set, float x) {
  SceneObject& pad = Child(rt, set, "SpringPad", {x, 0.0f});
  AddZone(pad, {kSpringPadWidth, kSpringPadHeight}, {0.0f, kSpringPadHeight * 0.5f});
  SceneObject& base = Child(rt, pad, "Base", {0.0f, kSpringBase * 0.5f});
  AddSprite(base, "spring_pad", {kSpringPadWidth, kSpringBase});
  // The coil sits above its pivot, so scaling the pivot grows it upwards.
  SceneObject& pivot = Child(rt, pad, "Spring", {0.0f, kSpringBase});
  // Height 0 hides the coil until the spring is released.
  pivot.SetLocalScale({1.0f, 0.0f});
  // The coil is 1 high and centred 0.5 above the pivot, so its lower end stays on the pivot at any
  // scale. At a vertical scale of 1 it reaches from 0.3 to 1.3 above the pad's foot.
  SceneObject& coil = Child(rt, pivot, "Coil", {0.0f, 0.5f});
  AddSprite(coil, "spring", {kSpringWidth, 1.0f});
  // Half of their 0.5 height above the base, so the spikes rest on its top edge.
  SceneObject& spikes = Child(rt, pad, "Spikes", {0.0f, kSpringBase + 0.25f});
  AddSprite(spikes, "spring_spikes", {kSpringPadWidth, 0.5f}, kFrontOrder);
  SceneObject& icon = Child(rt, pad, "Icon", {0.0f, kPadIconY});
  ShapeObstacle& gate = AddShapeObstacle(pad, AddMatchGlow(rt, pad, {0.0f, kPadIconY}));
  gate.spring = true;
  gate.rend = {&AddSprite(icon, "", {kIconSize, kIconSize})};
  SpringObstacle& spring = pad.AddComponent<SpringObstacle>();
  spring.shapeObstacle = &gate;
  spring.spikes = &spikes;
  spring.spring = &pivot;
  return gate;
}

// The chain hangs from anchorY straight above or below the centre. The ball carries the trigger
// and the shape logic, while its picture is a child that can change by itself.
ShapeObstacle& AddSpikeBall(Runtime& rt, SceneObject& set, Vec2 centre, float anchorY) {
  SceneObject& start = Child(rt, set, "SpikeBallStart", centre);
  SceneObject& ball = Child(rt, set, "SpikeBall", centre);
  AddCircleZone(ball, kSpikeBallRadius);
  SceneObject& spikes = Child(rt, ball, "Spikes", {});
  AddSprite(spikes, "spike_ball", {kSpikeBallSprite, kSpikeBallSprite});
  // The animator sits on the spikes, not on the ball, so the shrinking picture (2.0 down to 1.6
  // across) scales neither the trigger nor the icon.
  Animator& anim = spikes.AddComponent<Animator>();
  anim.AddParameterTrack(std::string(SpikeBall::kMatchParameter),
                         {.color = ColorTrack{kSpikeBallAngry, kSpikeBallCalm},
                          .scale = Vec2Track{{1.0f, 1.0f}, {kSpikeBallShrunk, kSpikeBallShrunk}}});
  SceneObject& icon = Child(rt, ball, "Icon", {});
  ShapeObstacle& gate = AddShapeObstacle(ball, AddMatchGlow(rt, ball, {}));
  gate.spikedBall = true;
  gate.rend = {&AddSprite(icon, "", {kIconSize * 0.75f, kIconSize * 0.75f}, kFrontOrder)};
  SpikeBall& look = ball.AddComponent<SpikeBall>();
  look.shapeObstacle = &gate;
  look.anim = &anim;

  SceneObject& anchor = Child(rt, set, "SpikeBallAnchor", {centre.x, anchorY});
  AddGuideLine(anchor, ball, start, AddLineRenderer(anchor, kChainWidth, kChainColor));
  return gate;
}

// All three points are local to the set. The ends are separate objects beside the blade, so they
// stay put while it moves, and the blade starts on the first of them.
Saw& AddSaw(Runtime& rt, SceneObject& set, Vec2 from, Vec2 to, Vec2 anchor) {
  SceneObject& end0 = Child(rt, set, "SawEnd0", from);
  SceneObject& end1 = Child(rt, set, "SawEnd1", to);
  SceneObject& blade = Child(rt, set, "SawBlade", from);
  blade.SetTag(std::string(Tag::kObstacle));
  AddCircleZone(blade, kSawRadius);
  AddSprite(blade, "saw", {kSawSprite, kSawSprite});

  SceneObject& arm = Child(rt, set, "SawAnchor", anchor);
  AddSprite(arm, "saw_anchor", {0.4f, 0.4f}, kBackOrder);
  AddGuideLine(arm, blade, end0, AddLineRenderer(arm, kArmWidth, kChainColor));
  Saw& saw = arm.AddComponent<Saw>();
  saw.saw = &blade;
  saw.positions = {&end0, &end1};
  return saw;
}

SceneObject& AddFloorZone(Runtime& rt, SceneObject& set, float left, float right, float height) {
  const Vec2 size{right - left, height};
  SceneObject& zone = Child(rt, set, "FloorZone", {(left + right) * 0.5f, height * 0.5f});
  zone.SetTag(std::string(Tag::kFloor));
  AddZone(zone, size);
  // Half the height below the zone's centre is y = 0 of the set, so the lane covers -0.18 to 0.18
  // whatever the zone's height.
  SceneObject& lane = Child(rt, zone, "FloorLane", {0.0f, -height * 0.5f});
  AddSprite(lane, "floor_zone", {size.x, kLaneHeight}, kBackOrder).color = kFloorTint;
  return zone;
}

void AddCollectiblePoints(Runtime& rt, SceneObject& set, std::initializer_list<Vec2> points) {
  // Numbering goes on from the points already there, so repeated calls give no name twice: after
  // CoinPoint0 and CoinPoint1 the next is CoinPoint2. The count is taken once, before the loop
  // adds children.
  int index = CountCollectiblePoints(set);
  for (const Vec2 point : points) Child(rt, set, CoinPointName(index++), point);
}

}  // namespace zorvane
