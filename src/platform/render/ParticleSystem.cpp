/*
 * Notes the game time of Play and Stop and works out from them, when asked, whether particles are
 * being emitted or still showing.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <limits>

#include "platform/Runtime.h"

namespace zorvane {

double ParticleSystem::Now() const { return Rt().GetTime().GameTime(); }

void ParticleSystem::Play() {
  playedAt_ = Now();
  playing_ = true;
  stopped_ = false;
  ++playCount_;
}

void ParticleSystem::Stop() {
  // A repeated Stop must not move stoppedAt_ later.
  if (stopped_) return;
  stoppedAt_ = Now();
  stopped_ = true;
}

double ParticleSystem::EmissionEndsAt() const {
  double end = looping ? std::numeric_limits<double>::infinity() : playedAt_ + std::max(duration, 0.0f);
  if (stopped_) end = std::min(end, stoppedAt_);
  return end;
}

bool ParticleSystem::IsEmitting() const { return playing_ && !stopped_ && Now() < EmissionEndsAt(); }

bool ParticleSystem::IsPlaying() const {
  if (!playing_ || stopped_) return false;
  // The last particles outlive the emission: played at 10 with duration 2 and lifetime 1, a
  // non-looping system plays until 13.
  return Now() < EmissionEndsAt() + std::max(lifetime, 0.0f);
}

void ParticleSystem::OnEnabled() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Stop();
  playing_ = false;
}

}  // namespace zorvane
