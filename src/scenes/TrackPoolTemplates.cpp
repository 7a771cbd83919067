#include "scenes/TrackPoolTemplates.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "game/PoolIds.h"
#include "platform/SceneObject.h"
#include "scenes/ObstacleSets.h"
#include "scenes/PickupTemplates.h"
#include "scenes/PlayerTemplate.h"
#include "track/Parallax.h"

namespace zorvane {
namespace {

struct Slot {
  Template make;
  int count = 0;  // copies made in advance
};

std::array<Slot, PoolId::kCount> Slots() {
  std::array<Slot, PoolId::kCount> slots;
  slots[PoolId::kCoin] = {CoinTemplate(), 24};
  // A pickup stays out until the figure leaves it behind, and each cell's
  // set may place one, so one copy per cell keeps the queues from running
  // dry in play.
  constexpr int kPickupCopies = static_cast<int>(Parallax::kObstacleSlots);
  slots[PoolId::kMagnetPickup] = {PickupTemplate(1), kPickupCopies};
  slots[PoolId::kCoinDoublerPickup] = {PickupTemplate(2), kPickupCopies};
  slots[PoolId::kMultiformPickup] = {PickupTemplate(3), kPickupCopies};
  slots[PoolId::kPlayer] = {BuildPlayerFigure, 1};
  // The obstacle sets and the gates' effects come from AddObstacleTemplates.
  // Every cell that carries a set may draw the same one, so fewer copies
  // than cells would run a queue dry mid-run.
  for (int id = PoolId::kFirstObstacleSet; id <= PoolId::kLastObstacleSet; ++id) {
    slots[static_cast<std::size_t>(id)].count = static_cast<int>(Parallax::kObstacleSlots);
  }
  slots[PoolId::kDeathEffect].count = 1;
  slots[PoolId::kCoinTouchEffect] = {CoinTouchEffectTemplate(), 6};
  slots[PoolId::kGateMatchEffect].count = 2;
  slots[PoolId::kMagnetPickupEffect] = {PickupEffectTemplate(1), 1};
  slots[PoolId::kCoinDoublerPickupEffect] = {PickupEffectTemplate(2), 1};
  slots[PoolId::kMultiformPickupEffect] = {PickupEffectTemplate(3), 1};
  slots[PoolId::kSecondCollectible] = {SecondCollectibleTemplate(), 8};
  return slots;
}

}  // namespace

std::vector<Template> TrackPoolTemplates(const ObstacleLook& look) {
  std::vector<Template> templates;
  for (Slot& slot : Slots()) templates.push_back(std::move(slot.make));
  AddObstacleTemplates(templates, look);
  return templates;
}

std::vector<int> TrackPoolCounts() {
  std::vector<int> counts;
  for (const Slot& slot : Slots()) counts.push_back(slot.count);
  return counts;
}

}  // namespace zorvane
