#include "scenes/TrackPoolTemplates.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/SceneObject.h"
#include "scenes/PlayerTemplate.h"
#include "track/AutoReturnToQueue.h"
#include "track/PoolIds.h"

namespace zorvane {
namespace {

struct Slot {
  Template make;
  int count = 0;  // copies made in advance
};

Template Marker(std::string name, std::string tag = {}) {
  return [name = std::move(name), tag = std::move(tag)](Runtime& rt) -> SceneObject& {
    SceneObject& object = rt.CreateObject(name);
    object.SetTag(tag);
    return object;
  };
}

Template Effect(std::string name, int poolId) {
  return [name = std::move(name), poolId](Runtime& rt) -> SceneObject& {
    SceneObject& object = rt.CreateObject(name);
    object.AddComponent<AutoReturnToQueue>().poolID = poolId;
    return object;
  };
}

std::array<Slot, PoolId::kCount> Slots() {
  std::array<Slot, PoolId::kCount> slots;
  slots[PoolId::kCoin] = {Marker("Coin"), 24};
  slots[PoolId::kMagnetPickup] = {Marker("MagnetPickup", "PowerUp01"), 1};
  slots[PoolId::kCoinDoublerPickup] = {Marker("CoinDoublerPickup", "PowerUp02"), 1};
  slots[PoolId::kMultiformPickup] = {Marker("MultiformPickup", "PowerUp03"), 1};
  slots[PoolId::kPlayer] = {BuildPlayerFigure, 1};
  for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
    slots[static_cast<std::size_t>(id)] = {
        Marker("ObstacleSet" + std::to_string(id - PoolId::kFirstObstacleSet)), 2};
  }
  slots[PoolId::kDeathEffect] = {Effect("DeathEffect", PoolId::kDeathEffect), 1};
  slots[PoolId::kCoinTouchEffect] = {Effect("CoinTouchEffect", PoolId::kCoinTouchEffect), 6};
  slots[PoolId::kGateMatchEffect] = {Effect("GateMatchEffect", PoolId::kGateMatchEffect), 2};
  slots[PoolId::kMagnetPickupEffect] = {Effect("MagnetPickupEffect", PoolId::kMagnetPickupEffect), 1};
  slots[PoolId::kCoinDoublerPickupEffect] = {
      Effect("CoinDoublerPickupEffect", PoolId::kCoinDoublerPickupEffect), 1};
  slots[PoolId::kMultiformPickupEffect] = {Effect("MultiformPickupEffect", PoolId::kMultiformPickupEffect),
                                           1};
  slots[PoolId::kSecondCollectible] = {Marker("SecondCollectible"), 8};
  return slots;
}

}  // namespace

std::vector<Template> TrackPoolTemplates() {
  std::vector<Template> templates;
  for (Slot& slot : Slots()) templates.push_back(std::move(slot.make));
  return templates;
}

std::vector<int> TrackPoolCounts() {
  std::vector<int> counts;
  for (const Slot& slot : Slots()) counts.push_back(slot.count);
  return counts;
}

}  // namespace zorvane
