#include "track/Coin.h"

#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/SoundIds.h"
#include "game/Tags.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"

namespace zorvane {
namespace {

float Distance(Vec3 a, Vec3 b) { return (b - a).Length(); }

}  // namespace

void Coin::OnEnabled() { canCollect = false; }

void Coin::OnFrame() {
  if (canCollect) {
    RegularCollecting();
  } else {
    MagnetCollecting();
  }
}

void Coin::OnZoneEnter(Collider& other) {
  // A flying coin may cross the figure again; it was taken once already.
  if (canCollect || !other.Object().CompareTag(Tag::kPlayer)) return;
  canCollect = true;
  Object().SetParent(nullptr);
  EventBroker::CallPlaySound(SoundId::kCoin);
  if (Pool::instance != nullptr)
    Pool::instance->SpawnPooledObject(PoolId::kCoinTouchEffect, Object().Position());
}

void Coin::RegularCollecting() {
  if (coinCollectPos == nullptr) {
    Collect();
    return;
  }
  // Judged after the step: the collection point rides with the camera, and
  // a coin that only reached where the point was would trail it by a frame's
  // travel, uncounted, for as long as the run goes on.
  const Vec3 target = coinCollectPos->Position();
  StepTowards(target);
  if (Distance(Object().Position(), target) <= kArrivalDistance) Collect();
}

void Coin::MagnetCollecting() {
  if (!magnetCollecting) return;
  const PlayerController* player = PlayerController::instance;
  if (player == nullptr || !player->IsActiveAndEnabled()) return;
  const Vec3 target = player->Object().Position();
  const float distance = Distance(Object().Position(), target);
  if (distance >= kMagnetReach) return;
  if (distance <= kArrivalDistance) {
    canCollect = true;
    return;
  }
  StepTowards(target);
}

void Coin::Collect() {
  EventBroker::CallPlaySound(SoundId::kCoin);
  EventBroker::CallCollectCoin();
  // Given back rather than only switched off: a coin left out of the pool
  // would make the pool build a new copy for every later coin.
  if (Pool::instance != nullptr) {
    Pool::instance->ReturnPooledObjectToQueue(poolID, &Object());
  } else {
    Object().SetActive(false);
  }
}

void Coin::StepTowards(Vec3 target) {
  const Vec3 position = Object().Position();
  const Vec3 toTarget = target - position;
  const float distance = toTarget.Length();
  const float step = speed * Rt().GetTime().DeltaTime();
  if (distance <= step || distance == 0.0f) {
    Object().SetPosition(target);
    return;
  }
  Object().SetPosition(position + toTarget * (step / distance));
}

}  // namespace zorvane
