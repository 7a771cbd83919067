#pragma once
// One endless row of equal cells: a cell the player's figure has left behind
// by one cell length is moved to the front of the row, right after the cell
// before it in `cells` (the first after the last). A scenery row drifts in
// the figure's direction at `multiplier` world units per game second while
// the figure moves, which makes it look farther away; the track row
// (obstacleParent) carries the obstacle sets and puts a new, randomly drawn
// one (pool IDs 5..14) on each cell that falls behind, giving the old one
// back to the pool. The draw is uniform unless the scene weights the sets
// (setWeights), as a harder track theme does.
//
// Distances are straight lines in the x-y plane between a cell's position
// and the figure's, the figure's height included, so a row's cells must lie
// within one cell length of the figure's height. All cells of a row have
// the length of spriteForLenght's world bounds, measured on the first frame.
//
// A row runs from startGame / revive until askingToRevive. Its drift speed
// ramps from 0 to `multiplier` over its first kRampSeconds of running, once
// per scene: a revive goes on at the speed it had. Each cell's set may be
// changed at most once per `wait` game seconds (the change lock), which
// keeps the set drawn just before a cell moves from being drawn again as it
// moves.
//
// The cells are the scene's; the sets on them come from Pool::instance and
// are the row's until given back. The draws come from Rt().GetRandom(), so
// a seeded run lays out the same track.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/PoolIds.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace zorvane {

class SceneObject;
class SpriteRenderer;

class Parallax : public Component {
 public:
  // A row with obstacles has at most this many cells; further cells move but
  // never carry a set.
  static constexpr std::size_t kObstacleSlots = 3;
  // Game seconds over which the drift speed ramps up, once per scene.
  static constexpr float kRampSeconds = 3.0f;
  // A cell this close to one length away (or farther) is moved to the front.
  static constexpr float kMoveMargin = 0.05f;
  // A cell behind the figure and farther than one length less this gets a
  // new set.
  static constexpr float kChangeMargin = 0.2f;

  // The figure in play, found on startGame and revive; not owned.
  SceneObject* player = nullptr;
  // Scene settings: the cells in row order, the renderer whose world width
  // is the cell length, the drift speed (world units per game second) and
  // whether this is the track row.
  std::vector<SceneObject*> cells;
  SpriteRenderer* spriteForLenght = nullptr;
  float multiplier = 0.0f;
  bool obstacleParent = false;
  // Scene setting: the relative chance of each set, pool IDs 5..14 in
  // order. Equal weights draw uniformly (one Range(5, 15) draw, as without
  // weights); a weight of 0 leaves its set out, unless every weight is 0.
  std::array<std::uint8_t, PoolId::kObstacleSetCount> setWeights{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  // The drift speed now, world units per game second.
  float multiplierX = 0.0f;
  // Ramp progress: game seconds run / kRampSeconds; never reset.
  float lerp = 0.0f;
  // The cell length, world units; measured on the first frame.
  float spriteLenght = 0.0f;
  bool gameIsRunning = false;
  // The set on each cell, by cell index; empty until the cell first falls
  // behind.
  std::array<SceneObject*, kObstacleSlots> obstacles{};
  std::array<bool, kObstacleSlots> canChangeObstacle{};
  // Game seconds a cell's change lock holds.
  const float wait = 1.0f;

  void OnEnabled() override;
  void OnDisabled() override;
  // Unlocks every cell and measures the cell length.
  void OnFirstFrame() override;
  void OnFrame() override;

  // Handler of startGame and revive: finds the active figure and runs.
  void StartReviveGame();
  // Handler of askingToRevive: stops; cells and sets stay where they are.
  void AskingToRevive();

  // Every frame while running: drifts each cell, recycles it if it is far
  // behind and changes its set if it is due.
  void Movement();
  void MoveCellAheadOfPlayer(std::size_t i);
  void ChangeObstacle(std::size_t i);

 private:
  Sequence ResetChangeAbility(std::size_t i);
  float DistanceToPlayer(std::size_t i) const;
  void GiveBackObstacle(std::size_t i);
  void SpawnObstacle(std::size_t i);
  int DrawSet();

  // The pool ID each set was drawn under, for sets that do not say.
  std::array<int, kObstacleSlots> drawnIds_{};
};

}  // namespace zorvane
