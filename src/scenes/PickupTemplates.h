#pragma once
// The pool templates of what the figure collects on a track, and of the
// effects shown when it does:
//   coin (pool ID 0)            trigger circle, sprite "coin", Coin
//   second collectible (ID 21)  a smaller coin (sprite "coin"), counted like
//                               a coin, given back under ID 21
//   pickups (IDs 1..3)          tags "PowerUp01".."PowerUp03", sprites
//                               "pickup_magnet", "pickup_doubler",
//                               "pickup_multiform"; the player controller
//                               takes them
//   coin touch effect (ID 16)   a short golden burst
//   pickup effects (IDs 18..20) a burst in the pickup's colour
// Collectibles and pickups that the run leaves behind go back to the pool
// (ReturnWhenLeftBehind); the effects give themselves back
// (AutoReturnToQueue). Each builder makes one copy; the runtime runs its
// lifecycle once the builder returns.
#include "platform/Runtime.h"

namespace zorvane {

namespace PickupLook {
inline constexpr float kCoinRadius = 0.3f;  // world units
inline constexpr float kSmallCoinRadius = 0.22f;
inline constexpr float kPickupRadius = 0.45f;
inline constexpr int kSortingOrder = 5;            // over the track, under the figure
inline constexpr float kCoinEffectSeconds = 0.6f;  // game seconds out of the pool
inline constexpr float kPickupEffectSeconds = 1.2f;
}  // namespace PickupLook

Template CoinTemplate();
Template SecondCollectibleTemplate();
// powerUp: 1 magnet, 2 coin doubler, 3 multiform.
Template PickupTemplate(int powerUp);
Template CoinTouchEffectTemplate();
Template PickupEffectTemplate(int powerUp);

}  // namespace zorvane
