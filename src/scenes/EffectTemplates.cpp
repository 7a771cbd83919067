#include "scenes/EffectTemplates.h"

#include <span>

#include "game/AutoReturnToQueue.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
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

// Particles fly straight at one speed each, so a burst is layered: fast
// shards, slow heavy chunks and a short flash at its heart fill the spray.
// A death: red and orange, wide and felt.
constexpr Burst kDeath[] = {
    {{0.95f, 0.25f, 0.2f, 1.0f}, 80, 0.9f, 10.0f, 0.22f},
    {{1.0f, 0.55f, 0.2f, 1.0f}, 36, 1.1f, 3.5f, 0.4f},
    {{1.0f, 0.95f, 0.85f, 1.0f}, 16, 0.3f, 1.5f, 0.9f},
};
// A gate passed: golden sparks and a brief bright flash on the beam.
constexpr Burst kMatch[] = {
    {{1.0f, 0.9f, 0.35f, 1.0f}, 40, 0.6f, 6.0f, 0.16f},
    {{1.0f, 1.0f, 0.75f, 1.0f}, 16, 0.5f, 2.0f, 0.3f},
    {{1.0f, 1.0f, 0.9f, 1.0f}, 12, 0.22f, 1.0f, 1.0f},
};
// One burst and no stream.
constexpr float kEmissionSeconds = 0.05f;

void SetUp(ParticleSystem& particles, const Burst& burst) {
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
}

// The later layers are children, so they play with the first each time the
// pool hands the effect out.
SceneObject& BuildEffect(Runtime& rt, const char* name, std::span<const Burst> layers, int poolId,
                         float seconds) {
  SceneObject& effect = rt.CreateObject(name);
  SetUp(effect.AddComponent<ParticleSystem>(), layers.front());
  for (const Burst& layer : layers.subspan(1)) {
    SetUp(rt.CreateObject("Layer", &effect).AddComponent<ParticleSystem>(), layer);
  }
  AutoReturnToQueue& giveBack = effect.AddComponent<AutoReturnToQueue>();
  giveBack.poolID = poolId;
  giveBack.returnTime = seconds;
  return effect;
}

}  // namespace

SceneObject& BuildDeathEffect(Runtime& rt) {
  return BuildEffect(rt, "DeathEffect", kDeath, PoolId::kDeathEffect, GateEffects::kDeathEffectSeconds);
}

SceneObject& BuildGateMatchEffect(Runtime& rt) {
  return BuildEffect(rt, "GateMatchEffect", kMatch, PoolId::kGateMatchEffect,
                     GateEffects::kMatchEffectSeconds);
}

}  // namespace zorvane
