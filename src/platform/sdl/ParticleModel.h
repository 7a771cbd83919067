#pragma once
// Where a particle system's particles are at a moment, worked out from its
// settings and play times alone, so drawing keeps no per-particle state
// and allocates nothing. Particle i of an emission is born i / rate game
// seconds after Play (the burst ones at Play), flies in a direction drawn
// from the emission's seed within the spread cone around +y, and fades and
// shrinks until its lifetime is over. Offsets are world units from the
// emitter, which carries its particles along.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Math.h"
#include "platform/render/ParticleSystem.h"

namespace zorvane {

struct ParticleState {
  Vec2 offset;         // world units from the emitter
  float size = 0.0f;   // world units, diameter
  float alpha = 0.0f;  // 0..1, to multiply the start colour's alpha
};

class ParticleModel {
 public:
  static constexpr int kMaxParticles = 512;  // drawn per system at most

  // A number in [0, 1) that depends only on its arguments.
  static float Noise(std::uint32_t seed, std::uint32_t index, std::uint32_t channel);

  // Calls visit(const ParticleState&) for each particle alive at `now`
  // (game seconds); salt tells systems with equal settings apart.
  template <class Visit>
  static void ForEach(const ParticleSystem& system, double now, std::uint32_t salt, Visit&& visit) {
    if (system.PlayCount() == 0 || system.lifetime <= 0.0f) return;
    const double played = system.PlayedAt();
    const double oldest = std::max(played, now - system.lifetime);
    const double newest = std::min(now, system.EmissionEndsAt());
    const std::uint32_t seed = salt * 2654435761u + static_cast<std::uint32_t>(system.PlayCount());
    int drawn = 0;
    if (played >= oldest && played <= now) {
      for (int i = 0; i < system.burst && drawn < kMaxParticles; ++i, ++drawn) {
        visit(Particle(system, seed, static_cast<std::uint32_t>(i), static_cast<float>(now - played)));
      }
    }
    if (system.rate <= 0.0f || newest < oldest) return;
    const double first = std::ceil((oldest - played) * system.rate);
    const double last = std::floor((newest - played) * system.rate);
    for (double i = std::max(first, last - (kMaxParticles - drawn) + 1); i <= last; i += 1.0) {
      const double born = played + i / system.rate;
      const auto index = static_cast<std::uint32_t>(system.burst + static_cast<std::int64_t>(i));
      visit(Particle(system, seed, index, static_cast<float>(now - born)));
    }
  }

  static ParticleState Particle(const ParticleSystem& system, std::uint32_t seed, std::uint32_t index,
                                float age);
};

}  // namespace zorvane
