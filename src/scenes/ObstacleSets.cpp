/*
 * Builds the track's obstacle sets as object trees and hands them to the pool as templates.
 * AddObstacleTemplates stores a callable per pool ID; when run, it calls BuildObstacleSet, which
 * picks a builder from a table by ID. The builder makes the root and hangs obstacle pieces and
 * collectible points on it in root-relative units. Only then are the points gathered and the look
 * applied, so a piece added after the builder returns would miss both steps. The templates keep no
 * state beyond their ID and their own copy of the look.
 */
#include "scenes/ObstacleSets.h"

#include <array>
#include <cstddef>
#include <string>

#include "game/PoolIds.h"
#include "platform/SceneObject.h"
#include "scenes/EffectTemplates.h"
#include "scenes/ObstacleParts.h"
#include "track/ObstacleSetID.h"
#include "track/SpawnCollectibles.h"

namespace zorvane {
namespace {

// Spikes a running jump clears with room to spare: the jump's 0.36 s window
// starts about 2.9 units before them.
constexpr float kSpikeWidth = 1.2f;
constexpr float kSpikeHeight = 0.5f;
// Spikes under the low ceiling, cleared by the lower jump of a floor zone.
constexpr float kHopSpikeWidth = 0.5f;
constexpr float kHopSpikeHeight = 0.3f;
// Higher than the 4.9 a double jump rises, lower than the spring's 6.8.
constexpr float kWallHeight = 5.5f;
constexpr float kWallWidth = 3.0f;
// The floor zone reaches the ceiling's underside: the lower jump's top
// (1.85) passes under it, a full jump's (3.45) does not.
constexpr float kCeilingBottom = 2.0f;
constexpr float kCeilingTop = 12.0f;
// The zone has to extend past the ceiling on both sides, so that the figure already has the lower
// jump when it gets there. LowFloor's ceiling runs from -3 to 7, which leaves 5 units of zone
// before it and 1 after.
constexpr float kFloorLeft = -8.0f;
constexpr float kFloorRight = 8.0f;
// Also the base of the gate on top; coins up there lie at 1.2 + 0.5 = 1.7, the height of a running
// figure's centre.
constexpr float kRaisedTop = 1.2f;
constexpr float kChainTop = 8.0f;
constexpr float kSawTop = 9.0f;
constexpr float kRun = 0.5f;  // a coin at the running figure's centre

SceneObject& NewSet(Runtime& rt, const char* name, int poolId) {
  SceneObject& set = rt.CreateObject(name);
  set.AddComponent<ObstacleSetID>().obstacleID = poolId;
  return set;
}

// Takes the left edge, while the hazard box wants its centre: left = -2 gives a box centred at
// (-0.5, 2.75), covering x -2 to 1 and y 0 to 5.5.
void AddWall(Runtime& rt, SceneObject& set, float left) {
  AddHazard(rt, set, "HazardWall", {left + kWallWidth * 0.5f, kWallHeight * 0.5f}, {kWallWidth, kWallHeight},
            "hazard_wall");
}

// For edges -3 and 7 the box is 10 by 10 and centred at (2, 7), so its underside stays at
// kCeilingBottom whatever the width.
void AddCeiling(Runtime& rt, SceneObject& set, float left, float right) {
  const float height = kCeilingTop - kCeilingBottom;
  AddHazard(rt, set, "Ceiling", {(left + right) * 0.5f, kCeilingBottom + height * 0.5f},
            {right - left, height}, "ceiling_spikes");
}

SceneObject& PlainGate(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "PlainGate", id);
  AddGate(rt, set, 0.0f);
  AddCollectiblePoints(
      rt, set, {{-7.0f, kRun}, {-5.5f, kRun}, {-4.0f, kRun}, {2.5f, kRun}, {4.0f, kRun}, {5.5f, kRun}});
  return set;
}

// The gates are 8 units apart, about 1.3 s at running speed 6 for the shape switch.
SceneObject& TwoGates(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "TwoGates", id);
  AddGate(rt, set, -4.0f);
  AddGate(rt, set, 4.0f);
  AddCollectiblePoints(
      rt, set, {{-7.0f, kRun}, {-6.0f, kRun}, {-1.0f, kRun}, {0.0f, kRun}, {1.0f, kRun}, {6.5f, kRun}});
  return set;
}

// The first three coins trace the jump over the block's front edge at -3. The gate gets the raised
// top as its base, since a base of 0 would start its zone inside the block.
SceneObject& RaisedGate(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "RaisedGate", id);
  AddRaisedGround(rt, set, -3.0f, 6.0f, kRaisedTop);
  AddGate(rt, set, 2.0f, kRaisedTop);
  AddCollectiblePoints(
      rt, set, {{-4.8f, 2.3f}, {-3.6f, 2.9f}, {-2.4f, 2.6f}, {0.0f, 1.7f}, {4.0f, 1.7f}, {5.4f, 1.7f}});
  return set;
}

SceneObject& SpikeBallSet(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "SpikeBall", id);
  AddSpikes(rt, set, -5.0f, kSpikeWidth, kSpikeHeight);
  AddSpikeBall(rt, set, {2.0f, 1.0f}, kChainTop);
  AddCollectiblePoints(
      rt, set, {{-5.6f, 2.3f}, {-4.4f, 2.9f}, {-3.2f, 2.4f}, {-1.5f, kRun}, {4.5f, kRun}, {6.0f, kRun}});
  return set;
}

// Order matters in the point list: the first six take coins, so the point at (-0.2, 7.3) must stay
// seventh to take the second collectible.
SceneObject& SpringWall(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "SpringWall", id);
  AddSpringPad(rt, set, -7.0f);
  AddWall(rt, set, -2.0f);
  // Along the launch, and the second collectible at its top.
  AddCollectiblePoints(
      rt, set,
      {{-4.5f, 4.6f}, {-2.5f, 6.5f}, {2.0f, 6.6f}, {4.0f, 4.7f}, {5.5f, 2.5f}, {8.0f, kRun}, {-0.2f, 7.3f}});
  return set;
}

// The coin arc over the spikes peaks at 2.9, below the first blade, and the last three coins lie
// at running height to lead the figure under the second one.
SceneObject& SawPath(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "SawPath", id);
  AddSpikes(rt, set, -4.0f, kSpikeWidth, kSpikeHeight);
  // Its lowest edge (3.85) stays over a single jump's top (3.45).
  AddSaw(rt, set, {-4.0f, 4.4f}, {-4.0f, 6.4f}, {-4.0f, kSawTop});
  // Its edge (1.65) stays over a running figure's top (1.0).
  AddSaw(rt, set, {2.0f, 2.2f}, {7.0f, 2.2f}, {4.5f, kSawTop});
  AddCollectiblePoints(
      rt, set, {{-4.6f, 2.3f}, {-3.4f, 2.9f}, {-2.2f, 2.4f}, {2.0f, kRun}, {4.5f, kRun}, {7.0f, kRun}});
  return set;
}

// The spikes are 4 units apart. A lower jump lasts about 0.5 s, or 3 units at speed 6, so the
// figure lands between them in time for the second hop.
SceneObject& LowFloor(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "LowFloor", id);
  AddFloorZone(rt, set, kFloorLeft, kFloorRight, kCeilingBottom);
  AddCeiling(rt, set, -3.0f, 7.0f);
  AddSpikes(rt, set, 0.0f, kHopSpikeWidth, kHopSpikeHeight);
  AddSpikes(rt, set, 4.0f, kHopSpikeWidth, kHopSpikeHeight);
  AddCollectiblePoints(
      rt, set, {{-5.0f, kRun}, {-3.0f, kRun}, {0.3f, 1.3f}, {2.0f, kRun}, {4.3f, 1.3f}, {6.0f, kRun}});
  return set;
}

SceneObject& GateSpikesGate(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "GateSpikesGate", id);
  AddGate(rt, set, -5.0f);
  AddSpikes(rt, set, 1.0f, kSpikeWidth, kSpikeHeight);
  AddGate(rt, set, 7.0f);
  AddCollectiblePoints(
      rt, set, {{-7.5f, kRun}, {-2.5f, kRun}, {0.4f, 2.3f}, {1.6f, 2.9f}, {2.8f, 2.4f}, {5.0f, kRun}});
  return set;
}

// The pad, the wall and the launch points are those of SpringWall moved one unit left, which makes
// room for the gate. Pad, wall and points have to move together to stay on the launch path.
SceneObject& SpringGate(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "SpringGate", id);
  AddSpringPad(rt, set, -8.0f);
  AddWall(rt, set, -3.0f);
  AddGate(rt, set, 8.0f);
  AddCollectiblePoints(
      rt, set,
      {{-5.5f, 4.6f}, {-3.5f, 6.5f}, {1.0f, 6.6f}, {3.0f, 4.7f}, {4.5f, 2.5f}, {6.5f, kRun}, {-1.2f, 7.3f}});
  return set;
}

SceneObject& FloorGate(Runtime& rt, int id) {
  SceneObject& set = NewSet(rt, "FloorGate", id);
  AddFloorZone(rt, set, kFloorLeft, kFloorRight, kCeilingBottom);
  AddCeiling(rt, set, -4.0f, 6.0f);
  AddSpikes(rt, set, -2.0f, kHopSpikeWidth, kHopSpikeHeight);
  AddGate(rt, set, 1.5f);
  AddSpikes(rt, set, 4.5f, kHopSpikeWidth, kHopSpikeHeight);
  AddCollectiblePoints(
      rt, set, {{-6.0f, kRun}, {-1.7f, 1.3f}, {0.3f, kRun}, {3.0f, kRun}, {4.8f, 1.3f}, {7.0f, kRun}});
  return set;
}

using SetBuilder = SceneObject& (*)(Runtime&, int);

// Position is meaning here: entry i builds pool ID kFirstObstacleSet + i, so ID 7 gives index 2,
// RaisedGate. Raising the count without adding a builder would still compile and leave a null
// entry at the end.
constexpr std::array<SetBuilder, PoolId::kObstacleSetCount> kBuilders{
    PlainGate, TwoGates, RaisedGate,     SpikeBallSet, SpringWall,
    SawPath,   LowFloor, GateSpikesGate, SpringGate,   FloorGate};

}  // namespace

SceneObject* BuildObstacleSet(Runtime& rt, int poolId, const ObstacleLook& look) {
  if (poolId < PoolId::kFirstObstacleSet || poolId > PoolId::kLastObstacleSet) return nullptr;
  SceneObject& set = kBuilders[static_cast<std::size_t>(poolId - PoolId::kFirstObstacleSet)](rt, poolId);
  set.AddComponent<SpawnCollectibles>().AddPointsFrom(set);
  look.Dress(set);
  return &set;
}

// The look is captured by value, so the template can outlive the caller's object.
Template ObstacleSetTemplate(int poolId, const ObstacleLook& look) {
  return [poolId, look](Runtime& rt) -> SceneObject& {
    SceneObject* set = BuildObstacleSet(rt, poolId, look);
    // A template must hand back an object; an ID outside the sets gets an
    // empty one rather than a crash.
    return set != nullptr ? *set : rt.CreateObject("NoObstacleSet" + std::to_string(poolId));
  };
}

// Replaces whatever the list held at these IDs and leaves its other entries alone. ID 16, between
// the two effects, is the coin touch effect and is not set here.
void AddObstacleTemplates(std::vector<Template>& templates, const ObstacleLook& look) {
  if (templates.size() < static_cast<std::size_t>(PoolId::kCount)) templates.resize(PoolId::kCount);
  for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
    templates[static_cast<std::size_t>(id)] = ObstacleSetTemplate(id, look);
  }
  templates[PoolId::kDeathEffect] = BuildDeathEffect;
  templates[PoolId::kGateMatchEffect] = BuildGateMatchEffect;
}

}  // namespace zorvane
