/*
 * Makes pool templates for coins, power-up pickups and the particle bursts shown when they are
 * taken. Each public function returns a callable that builds one new object per call. Coins and
 * pickups share one base, a sprite with a trigger circle that returns itself when left behind, and
 * then gain a Coin component or a tag. Effects share another base, a single burst with a timed
 * return. The pool ID written into an object must be the one its template is registered under, or
 * it would go back to the wrong queue.
 */
#include "scenes/PickupTemplates.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/AutoReturnToQueue.h"
#include "game/PoolIds.h"
#include "game/Tags.h"
#include "platform/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "track/Coin.h"
#include "track/ReturnWhenLeftBehind.h"

namespace zorvane {
namespace {

using namespace PickupLook;

// Sprites keep their own colours; the bursts take these.
constexpr Color kCoinBurstColor{1.0f, 0.82f, 0.2f, 1.0f};

struct PickupKind {
  const char* name;
  std::string_view tag;
  const char* sprite;
  Color burst;
};
// Indexed by power-up number - 1.
constexpr std::array<PickupKind, 3> kPickups{{
    {"MagnetPickup", Tag::kPowerUp01, "pickup_magnet", {0.9f, 0.25f, 0.3f, 1.0f}},
    {"CoinDoublerPickup", Tag::kPowerUp02, "pickup_doubler", {1.0f, 0.75f, 0.15f, 1.0f}},
    {"MultiformPickup", Tag::kPowerUp03, "pickup_multiform", {0.45f, 0.5f, 1.0f, 1.0f}},
}};

struct Burst {
  int particles;
  float lifetime;  // game seconds
  float speed;     // world units per game second
  float size;      // world units
};
// At constant speed a coin's particles travel 3.0 x 0.4 = 1.2 units and a pickup's 4.0 x 0.8 =
// 3.2.
constexpr Burst kCoinBurst{10, 0.4f, 3.0f, 0.12f};
constexpr Burst kPickupBurst{24, 0.8f, 4.0f, 0.18f};

// Needs powerUp in 1..3, with no check of its own; 2 gives index 1, the coin doubler.
const PickupKind& KindOf(int powerUp) { return kPickups[static_cast<std::size_t>(powerUp - 1)]; }

SceneObject& Collectible(Runtime& rt, const char* name, const char* sprite, float radius, int poolId) {
  SceneObject& object = rt.CreateObject(name);
  SpriteRenderer& rend = object.AddComponent<SpriteRenderer>();
  rend.sprite = sprite;
  // The sprite is as wide as the zone: radius 0.3 gives a 0.6 unit square.
  rend.size = {2.0f * radius, 2.0f * radius};
  rend.sortingOrder = kSortingOrder;
  CircleCollider& zone = object.AddComponent<CircleCollider>();
  zone.SetRadius(radius);
  zone.SetTrigger(true);
  object.AddComponent<ReturnWhenLeftBehind>().poolID = poolId;
  return object;
}

SceneObject& Coins(Runtime& rt, const char* name, float radius, int poolId) {
  SceneObject& object = Collectible(rt, name, "coin", radius, poolId);
  // The same ID as in ReturnWhenLeftBehind, so that a coin belongs to one queue whether taken or
  // missed.
  object.AddComponent<Coin>().poolID = poolId;
  return object;
}

SceneObject& Effect(Runtime& rt, std::string name, const Burst& burst, Color color, int poolId,
                    float seconds) {
  SceneObject& object = rt.CreateObject(std::move(name));
  ParticleSystem& particles = object.AddComponent<ParticleSystem>();
  particles.startColor = color;
  particles.burst = burst.particles;
  // No steady emission, so the burst is all that shows.
  particles.rate = 0.0f;
  particles.lifetime = burst.lifetime;
  particles.speed = burst.speed;
  particles.size = burst.size;
  particles.duration = burst.lifetime;
  // One above the collectibles, which gives 6, still under the figure's 10.
  particles.sortingOrder = kSortingOrder + 1;
  AutoReturnToQueue& giveBack = object.AddComponent<AutoReturnToQueue>();
  giveBack.poolID = poolId;
  // Has to be longer than the particles' lifetime, or the burst would be cut off: 0.6 against 0.4
  // s for coins, 1.2 against 0.8 s for pickups.
  giveBack.returnTime = seconds;
  return object;
}

}  // namespace

Template CoinTemplate() {
  return [](Runtime& rt) -> SceneObject& { return Coins(rt, "Coin", kCoinRadius, PoolId::kCoin); };
}

Template SecondCollectibleTemplate() {
  return [](Runtime& rt) -> SceneObject& {
    return Coins(rt, "SmallCoin", kSmallCoinRadius, PoolId::kSecondCollectible);
  };
}

Template PickupTemplate(int powerUp) {
  return [powerUp](Runtime& rt) -> SceneObject& {
    const PickupKind& kind = KindOf(powerUp);
    SceneObject& object = Collectible(rt, kind.name, kind.sprite, kPickupRadius, PoolId::PickupOf(powerUp));
    object.SetTag(std::string(kind.tag));
    return object;
  };
}

Template CoinTouchEffectTemplate() {
  return [](Runtime& rt) -> SceneObject& {
    return Effect(rt, "CoinTouchEffect", kCoinBurst, kCoinBurstColor, PoolId::kCoinTouchEffect,
                  kCoinEffectSeconds);
  };
}

Template PickupEffectTemplate(int powerUp) {
  return [powerUp](Runtime& rt) -> SceneObject& {
    const PickupKind& kind = KindOf(powerUp);
    return Effect(rt, std::string(kind.name) + "Effect", kPickupBurst, kind.burst,
                  PoolId::PickupEffectOf(powerUp), kPickupEffectSeconds);
  };
}

}  // namespace zorvane
