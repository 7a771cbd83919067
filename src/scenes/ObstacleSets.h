#pragma once
// The ten obstacle sets of the first track, pool IDs 5..14, one builder per
// set. A set is a root object with its ObstacleSetID, spanning one track
// cell: the endless track spawns it at a cell's position and parents it to
// the cell, so the root lies in the middle of the cell at the top of its
// ground, and the set reaches kLength / 2 to either side.
//
// Every set can be passed at running speed 6 in the right shapes with the
// right timing, from a figure entering it on the ground; each keeps its
// first and last metres clear so that neighbouring sets never make one
// unfair obstacle. Each holds at least ObstacleParts::kFirstCoinPoints
// collectible spawn points (see ObstacleParts.h) and the SpawnCollectibles
// that fills them each time the set is spawned.
//
//   5  PlainGate       one gate
//   6  TwoGates        two gates, a shape switch apart
//   7  RaisedGate      a jump onto raised ground, a gate on top
//   8  SpikeBall       spikes to jump, then a spiked ball
//   9  SpringWall      a spring pad that launches over a wall of hazards
//   10 SawPath         spikes under a rising saw (jump once, not twice),
//                      then a saw sweeping overhead (stay low)
//   11 LowFloor        a low spiked ceiling over a floor zone: two hops
//                      with the lower jump
//   12 GateSpikesGate  gate, spikes to jump, gate
//   13 SpringGate      spring over a wall, then a gate to switch for in
//                      the air
//   14 FloorGate       the low ceiling with a gate between two hops
#include <vector>

#include "platform/Runtime.h"
#include "scenes/ObstacleLook.h"
#include "scenes/TrackLayout.h"

namespace zorvane {

namespace ObstacleSet {
// One track cell, world units.
inline constexpr float kLength = TrackGeometry::kCellLength;
}  // namespace ObstacleSet

// The set of pool ID 5..14; any other ID builds nothing and returns null.
// The set is dressed in `look` (a track theme's), the plain look by default.
SceneObject* BuildObstacleSet(Runtime& rt, int poolId, const ObstacleLook& look = {});
Template ObstacleSetTemplate(int poolId, const ObstacleLook& look = {});

// Puts the ten sets (IDs 5..14), the death effect (15) and the gate match
// effect (17) into a track scene's template list, indexed by pool ID; a
// shorter list is first grown to PoolId::kCount entries.
void AddObstacleTemplates(std::vector<Template>& templates, const ObstacleLook& look = {});

}  // namespace zorvane
