#pragma once
// A coin on the track (pool ID 0; the second collectible, ID 21, is one
// too). It waits where it was placed until the player's figure (tag
// "Player") enters its trigger zone, or, while the magnet is on
// (magnetCollecting), until the figure comes nearer than kMagnetReach: then
// it flies to the figure at `speed`. Once taken it flies to coinCollectPos
// (the HUD's coin counter, "CoinCollectPos") and is counted there:
// playSound(5) and collectCoin, and it goes back to Pool::instance under
// poolID, so a long run reuses the same few copies.
//
// A touch also plays sound 5 at once and puts the coin touch effect (pool
// ID 16) where the coin is. A coin is taken once per appearance; a coin
// switched on again waits afresh. Without a collection point in the scene a taken coin is counted at
// once instead of flying.
//
// Distances are 3D, in world units; speeds in world units per game second.
// The figure is reached through PlayerController::instance (not owned).
#include <string_view>

#include "game/PoolIds.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "track/SpawnCollectibles.h"

namespace zorvane {

class Collider;

class Coin : public SpawnCollectibles {
 public:
  static constexpr float kSpeed = 18.0f;
  static constexpr float kMagnetReach = 6.0f;  // the magnet pulls only nearer than this
  static constexpr float kArrivalDistance = 0.1f;

  const float speed = kSpeed;
  // Taken: flying to coinCollectPos.
  bool canCollect = false;
  // True while the coin magnet is on; written by the power-ups.
  static inline bool magnetCollecting = false;
  // Scene setting: the pool ID the coin is given back under once counted.
  int poolID = PoolId::kCoin;

  // Waiting again; a coin never spawns anything.
  void OnEnabled() override;
  // Flies to the collection point once taken, else follows the magnet.
  void OnFrame() override;
  // The figure takes the coin.
  void OnZoneEnter(Collider& other) override;

  void RegularCollecting();
  void MagnetCollecting();
  void Collect();

 private:
  void StepTowards(Vec3 target);
};

}  // namespace zorvane
