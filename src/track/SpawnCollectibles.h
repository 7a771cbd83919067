#pragma once
// On an obstacle set that carries coins: kSpawnDelay game seconds after each
// switch-on of the set (a spawn from the pool), puts one collectible on each
// of its spawn points, in list order. Points 0..kLastCoinPoint get a coin
// (pool ID 0), later points the second collectible (pool ID 21). While
// PowerUpManager::canSpawnPU is set, each point first rolls 1..kRollMax on
// Rt().GetRandom(): a roll of 1, 2 or 3 puts that power-up's pickup (pool ID
// 1, 2 or 3) there instead and clears the flag, so a set places at most one
// pickup until the power-ups allow the next.
//
// Collectibles are top-level copies taken from Pool::instance at the points'
// world positions of that moment; they do not travel with the set. What
// removes them again is theirs (Coin, ReturnWhenLeftBehind). A set switched
// off before the delay is over spawns nothing.
//
// The points are scene objects of the set (not owned). Sets mark them as
// descendants named "CoinPoint0", "CoinPoint1", ...; AddPointsFrom reads
// them in number order.
#include <string_view>
#include <vector>

#include "platform/BlockPoolAllocator.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace zorvane {

class SceneObject;

class SpawnCollectibles : public Component {
 public:
  static constexpr float kSpawnDelay = 0.2f;  // game seconds
  static constexpr int kLastCoinPoint = 5;    // points 0..5 get coins
  static constexpr int kRollMax = 99;         // rolls are 1..99
  static constexpr int kPickupKinds = 3;      // rolls 1..3 are pickups
  static constexpr std::string_view kPointPrefix = "CoinPoint";

  // Scene setting: where collectibles go; the order decides what goes where.
  // AddPointsFrom keeps it in the runtime's BlockPool, with the set.
  std::vector<SceneObject*, BlockPoolAllocator<SceneObject*>> collectiblePositions;
  // The scene object tagged "CoinCollectPos", looked up on the first frame;
  // only coins use it. Null when the scene has none.
  SceneObject* coinCollectPos = nullptr;
  const float wait = kSpawnDelay;

  // Starts the spawn pass afresh (a pass still waiting is dropped).
  void OnEnabled() override;
  void OnFirstFrame() override;

  // Appends the descendants of root named kPointPrefix + "0", "1", ... to
  // collectiblePositions, stopping at the first missing number; returns how
  // many it found. For scene builders.
  int AddPointsFrom(const SceneObject& root);

 protected:
  Sequence SpawnCollectible();

 private:
  void SpawnAt(int pointIndex, const SceneObject& point);
};

}  // namespace zorvane
