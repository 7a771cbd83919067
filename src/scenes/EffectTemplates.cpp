#include "scenes/EffectTemplates.h"

#include "game/AutoReturnToQueue.h"
#include "game/PoolIds.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace zorvane {
namespace {

// In front of the figure, so a death reads even where the figure was.
constexpr int kSortingOrder = 20;

struct Burst {
  Color color;
  int particles;
  float lifetime;  // game seconds
  float speed;     // world units per game second
  float size;      // world units
};

constexpr Burst kDeathBurst{{0.95f, 0.25f, 0.2f, 1.0f}, 48, 0.9f, 6.0f, 0.16f};
constexpr Burst kMatchBurst{{1.0f, 0.9f, 0.35f, 1.0f}, 28, 0.6f, 4.0f, 0.12f};
// One burst and no stream.
constexpr float kEmissionSeconds = 0.05f;

SceneObject& BuildEffect(Runtime& rt, const char* name, const Burst& burst, int poolId, float seconds) {
  SceneObject& effect = rt.CreateObject(name);
  ParticleSystem& particles = effect.AddComponent<ParticleSystem>();
  particles.startColor = burst.color;
  particles.rate = 0.0f;
  particles.burst = burst.particles;
  particles.lifetime = burst.lifetime;
  particles.speed = burst.speed;
  particles.size = burst.size;
  particles.duration = kEmissionSeconds;
  particles.looping = false;
  particles.playOnEnable = true;
  particles.sortingOrder = kSortingOrder;
  AutoReturnToQueue& giveBack = effect.AddComponent<AutoReturnToQueue>();
  giveBack.poolID = poolId;
  giveBack.returnTime = seconds;
  return effect;
}

}  // namespace

SceneObject& BuildDeathEffect(Runtime& rt) {
  return BuildEffect(rt, "DeathEffect", kDeathBurst, PoolId::kDeathEffect, GateEffects::kDeathEffectSeconds);
}

SceneObject& BuildGateMatchEffect(Runtime& rt) {
  return BuildEffect(rt, "GateMatchEffect", kMatchBurst, PoolId::kGateMatchEffect,
                     GateEffects::kMatchEffectSeconds);
}

}  // namespace zorvane
