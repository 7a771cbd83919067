#pragma once
// The short particle effects of a track scene's shape gates and deaths:
// templates of pool ID 15 (the death effect, at the figure's position when
// it dies) and 17 (the gate match effect, at a gate's effect object when it
// is passed). Each plays one burst when spawned and gives itself back with
// AutoReturnToQueue once its particles have died away.
#include "platform/Runtime.h"

namespace zorvane {

namespace GateEffects {
// Game seconds each effect is out of the pool per appearance.
constexpr float kDeathEffectSeconds = 1.5f;
constexpr float kMatchEffectSeconds = 1.0f;
}  // namespace GateEffects

// Pool ID 15.
SceneObject& BuildDeathEffect(Runtime& rt);
// Pool ID 17.
SceneObject& BuildGateMatchEffect(Runtime& rt);

}  // namespace zorvane
