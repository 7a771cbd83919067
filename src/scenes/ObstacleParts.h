#pragma once
// The pieces the obstacle sets are built from, each added as a child of a
// set's root at a position in the set's own units (world units; x along the
// track, y up, 0 at the top of the track's ground). Each piece carries its
// tag, zone and sprite ids:
//
//   gate         "ShapeObstacle", a zone from its base up to kGateHeight, so
//                no jump avoids it; sprites "gate_frame", "gate_shape0..5"
//   spikes       "Obstacle", a zone sitting on the ground; sprite "spikes"
//   hazard       "Obstacle", any box (walls, ceilings) with the given sprite
//   raised       "Ground", a solid block with an "Obstacle" strip on its
//                front face, so that running into it kills instead of
//                pinning the figure against a wall; sprites
//                "ground_block", "spikes_side"
//   spring pad   a gate flagged `spring` with a SpringObstacle; sprites
//                "spring_pad", "spring", "spring_spikes"
//   spiked ball  a gate flagged `spikedBall` with a SpikeBall, hung on a
//                guide line (its chain); sprite "spike_ball"
//   saw          "Obstacle" blade moved by a Saw between two markers, on a
//                guide line (its arm) from an anchor; sprites "saw",
//                "saw_anchor"
//   floor zone   "Floor", the zone of the lower jump; sprite "floor_zone"
//
// Collectible spawn points are children named CoinPointName(0), (1), ... in
// order: points 0..5 take coins, 6 and later the second collectible.
#include <initializer_list>
#include <string>

#include "platform/Math.h"
#include "platform/Runtime.h"

namespace zorvane {

class Saw;
class ShapeObstacle;

namespace ObstacleParts {
// World units.
constexpr float kGateHeight = 12.0f;
constexpr float kGateWidth = 0.6f;
constexpr float kSpringPadWidth = 1.5f;
constexpr float kSpringPadHeight = 0.8f;
constexpr float kSpikeBallRadius = 0.9f;  // of its zone; the sprite is a little larger
constexpr float kSawRadius = 0.55f;       // of its zone
constexpr int kFirstCoinPoints = 6;       // points 0..5 take coins
}  // namespace ObstacleParts

std::string CoinPointName(int index);

// A gate standing on ground whose top is at `base`.
ShapeObstacle& AddGate(Runtime& rt, SceneObject& set, float x, float base = 0.0f);
// A strip of spikes of the given size on the ground.
SceneObject& AddSpikes(Runtime& rt, SceneObject& set, float x, float width, float height);
SceneObject& AddHazard(Runtime& rt, SceneObject& set, const char* name, Vec2 centre, Vec2 size,
                       const char* sprite);
// Solid ground from left to right, its top at `top`.
SceneObject& AddRaisedGround(Runtime& rt, SceneObject& set, float left, float right, float top);
// The pad's zone starts at x - kSpringPadWidth / 2.
ShapeObstacle& AddSpringPad(Runtime& rt, SceneObject& set, float x);
// The ball at `centre`, on a chain from straight above at anchorY.
ShapeObstacle& AddSpikeBall(Runtime& rt, SceneObject& set, Vec2 centre, float anchorY);
// The blade starts each appearance at `from`.
Saw& AddSaw(Runtime& rt, SceneObject& set, Vec2 from, Vec2 to, Vec2 anchor);
SceneObject& AddFloorZone(Runtime& rt, SceneObject& set, float left, float right, float height);
// Spawn points in list order, numbered on from those the set already has.
void AddCollectiblePoints(Runtime& rt, SceneObject& set, std::initializer_list<Vec2> points);

}  // namespace zorvane
