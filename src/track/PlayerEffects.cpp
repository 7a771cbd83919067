#include "track/PlayerEffects.h"

#include <cstddef>

#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"

namespace zorvane {
namespace {

// The entry of a level, or entry 0 for a level the list does not reach, so
// that a missing colour never reads past the end; nullptr for an empty list.
template <class T>
const T* EntryFor(const std::vector<T>& list, int levelIndex) {
  if (list.empty()) return nullptr;
  const bool inRange = levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < list.size();
  return &list[inRange ? static_cast<std::size_t>(levelIndex) : 0];
}

}  // namespace

int PlayerEffects::LevelIndex() const { return Rt().Scenes().ActiveScene() - SceneId::kFirstTrack; }

void PlayerEffects::OnCreated() { ApplyThemeColors(); }

void PlayerEffects::ApplyThemeColors() {
  const int level = LevelIndex();
  if (const ColorGradient* colors = EntryFor(trailColors, level); colors != nullptr && trail != nullptr) {
    trail->colorGradient = *colors;
  }
  if (const Color* color = EntryFor(shapeVFXColors, level); color != nullptr && shapeVFX != nullptr) {
    shapeVFX->startColor = *color;
  }
  if (const Color* color = EntryFor(dustColors, level); color != nullptr && dust != nullptr) {
    dust->startColor = *color;
  }
}

void PlayerEffects::OnFrame() {
  const Vec2 origin = Object().Position().XY();
  ShowGrounded(Rt().Physics().RayCastDown(origin, kGroundRayLength, ground).has_value());
}

void PlayerEffects::ShowGrounded(bool onGround) {
  grounded = onGround;
  if (trail != nullptr) trail->emitting = !onGround;
  if (dustTrail != nullptr) dustTrail->SetActive(onGround);
}

}  // namespace zorvane
