#include "track/ShapeObstacle.h"

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/QuestKeys.h"
#include "game/SoundIds.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"

namespace zorvane {
namespace {

constexpr int kSquare = 0;
constexpr int kCircle = 1;
constexpr int kStar = 4;

// Shapes 2, 3 and 5 count for no achievement.
std::string_view AchievementOf(int shape) {
  switch (shape) {
    case kCircle:
      return AchievementId::kOvercomeCircular;
    case kSquare:
      return AchievementId::kOvercomeSquare;
    case kStar:
      return AchievementId::kOvercomeStar;
    default:
      return {};
  }
}

}  // namespace

void ShapeObstacle::Collision(int shapeNumber, SceneObject& player) {
  if (Passes(shapeNumber)) {
    Pass();
  } else {
    Die(player);
  }
}

void ShapeObstacle::CompareShape() { matchObstacle = Passes(PlayerController::shapeNumber); }

bool ShapeObstacle::Passes(int shapeNumber) const { return shapeNumber == shapeNum || powerUp03Activated; }

// A spawned set switches its gates on mid-run; that must not grow the list.
void ShapeObstacle::OnCreated() { EventBroker::changeShape.ReserveSubscriber(); }

void ShapeObstacle::OnDestroyed() { EventBroker::changeShape.ReleaseSubscriber(); }

void ShapeObstacle::OnEnabled() {
  ChooseShape();
  EventBroker::changeShape.Add(this, &ShapeObstacle::CompareShape);
  CompareShape();
}

void ShapeObstacle::OnDisabled() {
  EventBroker::changeShape.Remove(this, &ShapeObstacle::CompareShape);
  // Otherwise the next appearance would open with the tail of this one's
  // effect and a second draw of its shape.
  if (match) ShowVfx(false);
  match = false;
  vfxTimer = 0.0f;
}

void ShapeObstacle::OnFrame() {
  if (!match) return;
  vfxTimer += Rt().GetTime().DeltaTime();
  if (vfxTimer <= kMatchEffectSeconds) {
    ShowVfx(true);
    return;
  }
  ShowVfx(false);
  // Not compared: the gate is behind the figure by now.
  ChooseShape();
  match = false;
  vfxTimer = 0.0f;
}

void ShapeObstacle::ChooseShape() {
  shapeNum = Rt().GetRandom().Range(0, EventBroker::shapeCount + 1);
  // A list short of this shape is a scene set-up error; the renderers keep
  // the sprite they had rather than read past the list.
  if (shapeNum < 0 || static_cast<std::size_t>(shapeNum) >= shapes.size()) return;
  for (SpriteRenderer* renderer : rend) {
    if (renderer != nullptr) renderer->sprite = shapes[static_cast<std::size_t>(shapeNum)];
  }
}

void ShapeObstacle::Die(SceneObject& player) {
  const Vec3 where = player.Position();
  EventBroker::CallAskingToRevive();
  if (Pool::instance != nullptr) {
    Pool::instance->SpawnPooledObject(PoolId::kDeathEffect, where);
    Pool::instance->ReturnPooledObjectToQueue(PoolId::kPlayer, &player);
  } else {
    // Without a pool the figure must still leave play.
    player.SetActive(false);
  }
  EventBroker::CallPlaySound(SoundId::kDeath);
  EventBroker::CallVibration();
}

void ShapeObstacle::Pass() {
  match = true;
  EventBroker::CallPlaySound(SoundId::kGatePassed);
  EventBroker::CallQuest(QuestKey::kCollectGems, 1);
  const std::string_view achievement = AchievementOf(shapeNum);
  if (!achievement.empty()) EventBroker::CallIncreaseAchievementCounter(achievement, 1);
  if (spikedBall) EventBroker::CallQuest(QuestKey::kSpikeball, 1);
  if (spring) EventBroker::CallQuest(QuestKey::kMegaJump, 1);
  EventBroker::CallCollectGem();
  if (Pool::instance != nullptr) {
    const Vec3 where = vfx != nullptr ? vfx->Position() : Object().Position();
    Pool::instance->SpawnPooledObject(PoolId::kGateMatchEffect, where);
  }
}

void ShapeObstacle::ShowVfx(bool on) {
  if (vfx != nullptr) vfx->SetActive(on);
}

}  // namespace zorvane
