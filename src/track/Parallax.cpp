/*
 * Slides a row of cells along x while a run is on and moves those the figure has left behind to
 * the front. Movement steps each cell, then checks it for a move and for a swap of the obstacle
 * set it carries. Sets come from the pool and go back to it, with obstacles and drawnIds_
 * remembering what each slot holds. A lock per slot, lifted by a timed sequence, spaces the swaps
 * out.
 */
#include "track/Parallax.h"

#include <algorithm>

#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "track/ObstacleSetID.h"

namespace zorvane {

void Parallax::OnEnabled() {
  EventBroker::startGame.Add(this, &Parallax::StartReviveGame);
  EventBroker::revive.Add(this, &Parallax::StartReviveGame);
  EventBroker::askingToRevive.Add(this, &Parallax::AskingToRevive);
}

void Parallax::OnDisabled() {
  EventBroker::startGame.Remove(this, &Parallax::StartReviveGame);
  EventBroker::revive.Remove(this, &Parallax::StartReviveGame);
  EventBroker::askingToRevive.Remove(this, &Parallax::AskingToRevive);
  // Switching off ends the lock sequences; a lock they would have lifted
  // must not stay on for good.
  canChangeObstacle.fill(true);
}

void Parallax::OnFirstFrame() {
  canChangeObstacle.fill(true);
  if (spriteForLenght != nullptr) spriteLenght = spriteForLenght->WorldBounds().size.x;
}

void Parallax::OnFrame() { Movement(); }

void Parallax::StartReviveGame() {
  const PlayerController* figure = Rt().FindActive<PlayerController>();
  player = figure != nullptr ? &figure->Object() : nullptr;
  gameIsRunning = true;
}

void Parallax::AskingToRevive() { gameIsRunning = false; }

void Parallax::Movement() {
  // Without a figure or a length there is nothing to measure against.
  if (!gameIsRunning || player == nullptr || spriteLenght <= 0.0f) return;
  const float dt = Rt().GetTime().DeltaTime();
  // StartReviveGame leaves lerp alone, so a revived run goes on at the share of the speed already
  // reached.
  lerp += dt / kRampSeconds;
  multiplierX = multiplier * std::clamp(lerp, 0.0f, 1.0f);
  const Vec3 step{multiplierX * PlayerController::horizontalVelocity * dt, 0.0f, 0.0f};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetPosition(cells[i]->Position() + step);
    MoveCellAheadOfPlayer(i);
    ChangeObstacle(i);
  }
}

void Parallax::MoveCellAheadOfPlayer(std::size_t i) {
  // The distance has no sign, so a cell far enough ahead passes too, but an evenly spaced row
  // already has it one length past its neighbour. With cells at -L, 0 and L and the figure at 0,
  // the first goes to 2L and the last stays at L.
  if (DistanceToPlayer(i) < spriteLenght - kMoveMargin) return;
  // Comes before the move because ChangeObstacle swaps sets only for a cell left of the figure;
  // the new set then travels with its cell.
  ChangeObstacle(i);
  const SceneObject& before = *cells[i == 0 ? cells.size() - 1 : i - 1];
  SceneObject& cell = *cells[i];
  cell.SetPosition(Vec3{before.Position().x + spriteLenght, cell.Position().y, 0.0f});
}

void Parallax::ChangeObstacle(std::size_t i) {
  if (!obstacleParent || i >= kObstacleSlots) return;
  if (DistanceToPlayer(i) <= spriteLenght - kChangeMargin || !canChangeObstacle[i]) return;
  if (cells[i]->Position().x < player->Position().x) {
    GiveBackObstacle(i);
    SpawnObstacle(i);
  }
  // The lock is taken even when the cell was ahead and nothing was swapped.
  canChangeObstacle[i] = false;
  StartSequence(ResetChangeAbility(i));
}

// The slot number is passed by value, since the coroutine outlives the call that started it.
Sequence Parallax::ResetChangeAbility(std::size_t i) {
  co_await WaitGameSeconds(wait);
  canChangeObstacle[i] = true;
}

float Parallax::DistanceToPlayer(std::size_t i) const {
  return (cells[i]->Position().XY() - player->Position().XY()).Length();
}

void Parallax::GiveBackObstacle(std::size_t i) {
  SceneObject* set = obstacles[i];
  if (set == nullptr) return;
  // Cleared first, so the slot does not keep pointing at a set that is back in its queue, even if
  // the next spawn yields nothing.
  obstacles[i] = nullptr;
  // Given back under an ID that is not an obstacle set's, a copy would
  // join a queue of another template; the ID it was drawn under is sure.
  const ObstacleSetID* id = set->GetComponent<ObstacleSetID>();
  const int poolId = id != nullptr && id->IsObstacleSet() ? id->obstacleID : drawnIds_[i];
  if (Pool::instance != nullptr) Pool::instance->ReturnPooledObjectToQueue(poolId, set);
}

void Parallax::SpawnObstacle(std::size_t i) {
  if (Pool::instance == nullptr) return;
  const int poolId = DrawSet();
  SceneObject& cell = *cells[i];
  SceneObject* set = Pool::instance->SpawnPooledObjectReturnGO(poolId, cell.Position());
  if (set == nullptr) return;
  set->SetParent(&cell);
  obstacles[i] = set;
  drawnIds_[i] = poolId;
}

// Equal or all-zero weights give an even draw over the range. Otherwise pick walks down the
// weights: with 1, 3, 2 and zeros after them, total is 6 and a pick of 4 becomes 3, then 0, which
// is below 2, so the third set is drawn. A weight of 0 is never chosen, as pick is not negative.
int Parallax::DrawSet() {
  int total = 0;
  bool even = true;
  for (const std::uint8_t weight : setWeights) {
    total += weight;
    even = even && weight == setWeights[0];
  }
  if (even || total == 0)
    return Rt().GetRandom().Range(PoolId::kFirstObstacleSet, PoolId::kLastObstacleSet + 1);
  int pick = Rt().GetRandom().Range(0, total);
  for (std::size_t k = 0; k < setWeights.size(); ++k) {
    if (pick < setWeights[k]) return PoolId::kFirstObstacleSet + static_cast<int>(k);
    pick -= setWeights[k];
  }
  return PoolId::kLastObstacleSet;
}

}  // namespace zorvane
