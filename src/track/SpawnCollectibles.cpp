/*
 * Fills a set's spawn points with pooled collectibles. AddPointsFrom gathers the points by name,
 * each switch-on starts a delayed pass over them, and SpawnAt picks what each point gets. The pass
 * shares one pickup flag with the power-ups, so an early point's pickup changes what later points
 * can get.
 */
#include "track/SpawnCollectibles.h"

#include <cstddef>
#include <string>
#include <utility>

#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/Tags.h"
#include "hud/PowerUpManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace zorvane {
namespace {

// Depth first: a child's whole subtree is searched before its next sibling. The root's own name is
// not tested.
SceneObject* FindDescendant(const SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.Children()) {
    if (child->Name() == name) return child;
    if (SceneObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void SpawnCollectibles::OnEnabled() {
  // Without this, switching on again during the delay would leave two passes running and fill each
  // point twice.
  StopAllSequences();
  StartSequence(SpawnCollectible());
}

void SpawnCollectibles::OnFirstFrame() { coinCollectPos = Rt().FindWithTag(Tag::kCoinCollectPos); }

int SpawnCollectibles::AddPointsFrom(const SceneObject& root) {
  // Counted first, so that the list grows once for the whole set.
  auto point = [&root](int number) {
    const std::string name = std::string(kPointPrefix) + std::to_string(number);
    return FindDescendant(root, name);
  };
  // Points 0, 1 and 3 give found = 2; the gap hides 3.
  int found = 0;
  while (point(found) != nullptr) ++found;
  decltype(collectiblePositions) points(BlockPoolAllocator<SceneObject*>(Rt().Blocks()));
  points.reserve(collectiblePositions.size() + static_cast<std::size_t>(found));
  points.assign(collectiblePositions.begin(), collectiblePositions.end());
  for (int i = 0; i < found; ++i) points.push_back(point(i));
  collectiblePositions = std::move(points);
  return found;
}

Sequence SpawnCollectibles::SpawnCollectible() {
  // By now the track has normally moved the set, with its cell, to the front.
  co_await WaitGameSeconds(wait);
  // A null entry is skipped but still uses up its index, so later points keep their kind of
  // collectible.
  for (std::size_t j = 0; j < collectiblePositions.size(); ++j) {
    if (collectiblePositions[j] != nullptr) SpawnAt(static_cast<int>(j), *collectiblePositions[j]);
  }
}

void SpawnCollectibles::SpawnAt(int pointIndex, const SceneObject& point) {
  if (Pool::instance == nullptr) return;
  const Vec3 at = point.Position();
  if (PowerUpManager::canSpawnPU) {
    // Range leaves out its upper bound, hence the + 1. Three of 99 rolls give a pickup, 1 in 33
    // per point.
    const int roll = Rt().GetRandom().Range(1, kRollMax + 1);
    if (roll <= kPickupKinds) {
      Pool::instance->SpawnPooledObject(PoolId::PickupOf(roll), at);
      PowerUpManager::canSpawnPU = false;
      return;
    }
  }
  Pool::instance->SpawnPooledObject(pointIndex <= kLastCoinPoint ? PoolId::kCoin : PoolId::kSecondCollectible,
                                    at);
}

}  // namespace zorvane
