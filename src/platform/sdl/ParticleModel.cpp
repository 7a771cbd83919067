#include "platform/sdl/ParticleModel.h"

namespace zorvane {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kSpeedSpread = 0.6f;  // each particle flies at 0.7 .. 1.3 x speed
constexpr float kSizeSpread = 0.5f;   // and starts at 0.75 .. 1.25 x size
constexpr float kEndSize = 0.35f;     // of its start size, at the end of its life

}  // namespace

float ParticleModel::Noise(std::uint32_t seed, std::uint32_t index, std::uint32_t channel) {
  // A few rounds of integer mixing: cheap, and no pattern a player could see.
  std::uint32_t h = seed ^ (index * 0x9E3779B9u) ^ (channel * 0x85EBCA6Bu);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

ParticleState ParticleModel::Particle(const ParticleSystem& system, std::uint32_t seed, std::uint32_t index,
                                      float age) {
  const float life = std::clamp(age / system.lifetime, 0.0f, 1.0f);
  const float angle = (90.0f + system.spreadDegrees * (Noise(seed, index, 0) - 0.5f)) * kDegToRad;
  const float speed = system.speed * (1.0f - kSpeedSpread / 2.0f + kSpeedSpread * Noise(seed, index, 1));
  const float startSize = system.size * (1.0f - kSizeSpread / 2.0f + kSizeSpread * Noise(seed, index, 2));
  ParticleState state;
  state.offset = Vec2{std::cos(angle), std::sin(angle)} * (speed * age);
  state.size = startSize * (1.0f - (1.0f - kEndSize) * life);
  state.alpha = 1.0f - life * life;
  return state;
}

}  // namespace zorvane
