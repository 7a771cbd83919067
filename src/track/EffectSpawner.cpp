/*
 * Turns spawnEffect events into pooled effects, taking the spot from the event or from mousePos,
 * which TrackPointer refreshes both on frame updates and on these events.
 */
#include "track/EffectSpawner.h"

#include "core/EventBroker.h"
#include "game/Pool.h"
#include "platform/Runtime.h"
#include "platform/render/Camera.h"

namespace zorvane {

void EffectSpawner::OnCreated() { m_cam = Camera::Main(Rt()); }

void EffectSpawner::OnEnabled() { EventBroker::spawnEffect.Add(this, &EffectSpawner::SpawnEffect); }

void EffectSpawner::OnDisabled() { EventBroker::spawnEffect.Remove(this, &EffectSpawner::SpawnEffect); }

void EffectSpawner::OnFrame() { TrackPointer(); }

void EffectSpawner::SpawnEffect(int poolNumber, Vec2 position) {
  TrackPointer();
  if (Pool::instance == nullptr) return;
  const Vec2 at = position.Length() < kZeroTolerance ? mousePos : position;
  Pool::instance->SpawnPooledObject(poolNumber, Vec3{at.x, at.y, 0.0f});
}

void EffectSpawner::TrackPointer() {
  const Input& input = Rt().GetInput();
  if (!input.PointerWentDown()) return;
  // Looked up only on a press, and also when the stored camera is switched off; with none found,
  // mousePos keeps the previous press.
  if (m_cam == nullptr || !m_cam->IsActiveAndEnabled()) m_cam = Camera::Main(Rt());
  if (m_cam != nullptr) mousePos = m_cam->ScreenToWorld(input.PointerPosition());
}

}  // namespace zorvane
