#pragma once
// Every pool ID the game uses: the index of a template in the pool of the
// current scene (see Pool). All track scenes share one layout; the menu
// scene has its own.

namespace zorvane {

namespace PoolId {
constexpr int kCoin = 0;
constexpr int kMagnetPickup = 1;       // tag "PowerUp01"
constexpr int kCoinDoublerPickup = 2;  // tag "PowerUp02"
constexpr int kMultiformPickup = 3;    // tag "PowerUp03"
constexpr int kPlayer = 4;
// The ten obstacle sets, kFirstObstacleSet .. kFirstObstacleSet + kObstacleSetCount - 1.
constexpr int kFirstObstacleSet = 5;
constexpr int kObstacleSetCount = 10;
constexpr int kLastObstacleSet = kFirstObstacleSet + kObstacleSetCount - 1;
constexpr int kDeathEffect = 15;
constexpr int kCoinTouchEffect = 16;
constexpr int kGateMatchEffect = 17;
constexpr int kMagnetPickupEffect = 18;
constexpr int kCoinDoublerPickupEffect = 19;
constexpr int kMultiformPickupEffect = 20;
constexpr int kSecondCollectible = 21;
// A track scene's template list needs at least this many entries.
constexpr int kCount = 22;

// The pickup of power-up number 1..3 (1 magnet, 2 coin doubler, 3 multiform).
constexpr int PickupOf(int powerUp) { return kMagnetPickup + powerUp - 1; }
// The effect shown when the pickup of power-up number 1..3 is touched.
constexpr int PickupEffectOf(int powerUp) { return kMagnetPickupEffect + powerUp - 1; }
}  // namespace PoolId

namespace MenuPoolId {
constexpr int kCoinEffect = 0;
constexpr int kGemEffect = 1;
// The menu scene's template list needs at least this many entries.
constexpr int kCount = 2;
}  // namespace MenuPoolId

static_assert(PoolId::kLastObstacleSet == 14);
static_assert(PoolId::PickupOf(3) == PoolId::kMultiformPickup);
static_assert(PoolId::PickupEffectOf(3) == PoolId::kMultiformPickupEffect);

}  // namespace zorvane
