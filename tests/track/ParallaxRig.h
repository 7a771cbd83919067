#pragma once
// A test rig for the track rows: a pool with the track scene's ID layout
// (IDs 5..14 are empty obstacle sets, three of each made in advance), one
// row of cells laid end to end from x = 0, and a parked figure the test
// moves by hand.
//
//   Rig rig;                 // three cells of 20, the track row
//   rig.Start();             // figure at the origin, startGame raised
//   rig.FigureAt(19.81f);    // one frame with the figure there
//   rig.SetOn(0);            // the set now on cell 0
#include <cstdint>
#include <string>

#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
#include "platform/render/SpriteRenderer.h"
#include "track/ObstacleSetID.h"
#include "track/Parallax.h"
#include "track/TrackTestSupport.h"

namespace zorvane::testing {

inline constexpr float kRigFrame = 1.0f / 60.0f;  // game seconds
inline constexpr int kSetsInAdvance = 3;          // per obstacle set: the most a row can hold

// What the obstacle set templates say about their own pool ID.
enum class SetLabel { kOwnId, kNone, kPlayerId };

inline Template SetTemplate(int poolId, SetLabel label) {
  return [poolId, label](Runtime& rt) -> SceneObject& {
    SceneObject& set = rt.CreateObject("Set" + std::to_string(poolId));
    if (label == SetLabel::kOwnId) set.AddComponent<ObstacleSetID>().obstacleID = poolId;
    if (label == SetLabel::kPlayerId) set.AddComponent<ObstacleSetID>().obstacleID = PoolId::kPlayer;
    return set;
  };
}

inline Template Marker() {
  return [](Runtime& rt) -> SceneObject& { return rt.CreateObject("Marker"); };
}

inline bool IsSetId(int id) { return id >= PoolId::kFirstObstacleSet && id <= PoolId::kLastObstacleSet; }

inline int IdOfSetName(const SceneObject& set) { return std::stoi(set.Name().substr(3)); }

struct RowSpec {
  int cells = 3;
  float length = 20.0f;
  bool obstacleParent = true;
  float multiplier = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// A pool with the track scene's ID layout, one row, and later a parked
// figure the test moves by hand.
class Rig {
 public:
  explicit Rig(RowSpec spec = {}, SetLabel label = SetLabel::kOwnId, std::uint64_t seed = 1) {
    rt.GetRandom().Seed(seed);
    rt.BeginBuild();
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    for (int id = 0; id < PoolId::kCount; ++id) {
      pool->templates.push_back(IsSetId(id) ? SetTemplate(id, label) : Marker());
      pool->initializationCounts.push_back(IsSetId(id) ? kSetsInAdvance : 0);
    }
    pool->initialize = true;
    SceneObject& rowObject = rt.CreateObject("Row");
    row = &rowObject.AddComponent<Parallax>();
    row->obstacleParent = spec.obstacleParent;
    row->multiplier = spec.multiplier;
    for (int i = 0; i < spec.cells; ++i) {
      SceneObject& cell = rt.CreateObject("Cell" + std::to_string(i), &rowObject);
      cell.SetPosition(Vec3{spec.length * static_cast<float>(i), spec.y, spec.z});
      SpriteRenderer& sprite = cell.AddComponent<SpriteRenderer>();
      sprite.size = Vec2{spec.length, 1.0f};
      if (i == 0) row->spriteForLenght = &sprite;
      row->cells.push_back(&cell);
    }
    rt.EndBuild();
    rt.Frame(kRigFrame);
  }

  SceneObject& PlaceFigure(Vec3 at) {
    figure = &MakeParkedFigure(rt, at);
    return *figure;
  }
  void Start(Vec3 at = {}) {
    PlaceFigure(at);
    EventBroker::CallStartGame();
  }
  // One frame with the figure at x, at its own height.
  void FigureAt(float x) {
    figure->SetPosition(Vec3{x, figure->Position().y, 0.0f});
    rt.Frame(kRigFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kRigFrame);
  }
  // Runs the figure forward at 6 units per second, calling look each frame.
  template <class Look>
  void RunTo(float x, Look look) {
    while (figure->Position().x < x) {
      FigureAt(figure->Position().x + 6.0f * kRigFrame);
      look();
    }
  }
  void RunTo(float x) {
    RunTo(x, [] {});
  }

  float CellX(int i) const { return row->cells[static_cast<std::size_t>(i)]->Position().x; }
  SceneObject* SetOn(int i) const { return row->obstacles[static_cast<std::size_t>(i)]; }
  int SetsMade() const {
    int made = 0;
    for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id)
      made += pool->CopiesMade(id);
    return made;
  }
  // Sets handed out so far: made in advance or later, less the idle ones.
  int SetsOut() const {
    int out = SetsMade();
    for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id)
      out -= static_cast<int>(pool->IdleCount(id));
    return out;
  }

  Runtime rt;
  Pool* pool = nullptr;
  Parallax* row = nullptr;
  SceneObject* figure = nullptr;
};

}  // namespace zorvane::testing
