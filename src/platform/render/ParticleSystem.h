#pragma once
// A particle emitter at its object's position. The platform keeps the
// emitter's settings and its play state in game seconds; the backend draws
// the particles from them: with PlayedAt() and EmissionEndsAt() it knows
// when each particle was born and so where it is now, without keeping state
// of its own.
//
// Play() starts a fresh emission (its burst fires again) even while one is
// running; particles already out live on. Switching the object off stops it;
// with playOnEnable it plays again when switched on, as pooled effects are.
#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvane {

class ParticleSystem : public Component {
 public:
  Color startColor{};
  float rate = 10.0f;            // particles per game second while emitting
  int burst = 0;                 // particles emitted at once by each Play
  float lifetime = 1.0f;         // game seconds each particle lives
  float speed = 1.0f;            // world units per game second
  float size = 0.1f;             // world units
  float duration = 1.0f;         // game seconds of emission per Play
  float spreadDegrees = 360.0f;  // cone around +y the particles fly in
  bool looping = false;          // emit until stopped
  bool playOnEnable = true;
  int sortingOrder = 0;

  void Play();
  // Emission ends now; particles out fade within their lifetime.
  void Stop();
  // From Play until Stop, or until the last particle of a finished
  // emission has died.
  bool IsPlaying() const;
  bool IsEmitting() const;
  int PlayCount() const { return playCount_; }

  // Game seconds since the runtime started; EmissionEndsAt() is far in the
  // future while a looping system emits.
  double PlayedAt() const { return playedAt_; }
  double EmissionEndsAt() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  double Now() const;

  double playedAt_ = 0.0;
  double stoppedAt_ = 0.0;
  bool playing_ = false;
  bool stopped_ = true;
  int playCount_ = 0;
};

}  // namespace zorvane
