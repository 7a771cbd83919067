/*
 * Turns what the figure touches into events, effects and deaths, and passes the rest to the
 * current movement state. A zone is first judged by the shared rules (hazard, gate, pickup) and
 * reaches the state only if the figure is still switched on. Zones stay listed while the figure is
 * inside them, so that the revive state can have them judged again when its protection ends. Each
 * frame handles the shape switch before the state's tick, so a gate judged again in that tick sees
 * the new shape number.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/EventBroker.h"
#include "game/AchievementIds.h"
#include "game/CharacterCatalogue.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/QuestKeys.h"
#include "game/SaveKeys.h"
#include "game/SoundIds.h"
#include "game/Tags.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerTaps.h"
#include "track/CameraFollow.h"
#include "track/PlayerEffects.h"
#include "track/ShapeObstacle.h"

namespace zorvane {
namespace {

// Character number 0..15 to its list.
constexpr std::array<PlayerController::SpriteList PlayerController::*, CharacterCatalogue::kCharacterCount>
    kCharacterLists{&PlayerController::player01, &PlayerController::player02, &PlayerController::player03,
                    &PlayerController::player04, &PlayerController::player05, &PlayerController::player06,
                    &PlayerController::player07, &PlayerController::player08, &PlayerController::player09,
                    &PlayerController::player10, &PlayerController::player11, &PlayerController::player12,
                    &PlayerController::player13, &PlayerController::player14, &PlayerController::player15,
                    &PlayerController::player16};

constexpr float kFullTurn = 360.0f;

// What touching a power-up pickup raises, by its tag.
struct Pickup {
  std::string_view tag;
  int powerUp;  // 1 magnet, 2 coin doubler, 3 multiform
  std::string_view quest;
  // The multiform pickup shows its effect before it counts the achievement.
  bool effectFirst;
};

constexpr std::array<Pickup, 3> kPickups{{
    {Tag::kPowerUp01, 1, QuestKey::kPickUpMagnet, false},
    {Tag::kPowerUp02, 2, QuestKey::kPickUpCoinDoubler, false},
    {Tag::kPowerUp03, 3, QuestKey::kPickUpMultiform, true},
}};

// Null means the object is no pickup. The pointer leads into the constant table, so it stays
// valid.
const Pickup* FindPickup(const SceneObject& object) {
  for (const Pickup& pickup : kPickups) {
    if (object.CompareTag(pickup.tag)) return &pickup;
  }
  return nullptr;
}

void RaisePowerUp(int powerUp) {
  if (powerUp == 1) EventBroker::CallPowerUp01Collected(true);
  if (powerUp == 2) EventBroker::CallPowerUp02Collected(true);
  if (powerUp == 3) EventBroker::CallPowerUp03Collected(true);
}

// Without a pool there is simply no effect; callers need not check.
void SpawnAt(int poolId, Vec3 position) {
  if (Pool::instance != nullptr) Pool::instance->SpawnPooledObject(poolId, position);
}

// Gives a pooled object back; without a pool it is at least switched off.
void GiveBack(int poolId, SceneObject& object) {
  if (Pool::instance != nullptr) {
    Pool::instance->ReturnPooledObjectToQueue(poolId, &object);
  } else {
    object.SetActive(false);
  }
}

// The effect appears at the figure, not at the pickup. Giving the pickup back comes last, since
// that ends its use here and a pool may hand it out again.
void CollectPickup(const Pickup& pickup, SceneObject& object, Vec3 figurePosition) {
  RaisePowerUp(pickup.powerUp);
  EventBroker::CallQuest(pickup.quest, 1);
  if (pickup.effectFirst) SpawnAt(PoolId::PickupEffectOf(pickup.powerUp), figurePosition);
  EventBroker::CallIncreaseAchievementCounter(AchievementId::kCollectPowerUps, 1);
  EventBroker::CallVibration();
  if (!pickup.effectFirst) SpawnAt(PoolId::PickupEffectOf(pickup.powerUp), figurePosition);
  GiveBack(PoolId::PickupOf(pickup.powerUp), object);
}

}  // namespace

// A newer figure may already have taken over instance, so only its current holder clears it.
PlayerController::~PlayerController() {
  if (instance == this) instance = nullptr;
}

Rigidbody* PlayerController::GetRb() {
  rb = Object().GetComponent<Rigidbody>();
  return rb;
}

// The new state becomes current before it is entered, so a further transition made inside
// EnterToState is not overwritten. The state being left gets no call and must tidy up before it
// switches.
void PlayerController::TransitionToState(BaseStatePlayer& state) {
  currentState = &state;
  state.EnterToState(*this);
}

// The end of multiform enters the revive state from whatever state is current, even in mid-air,
// and so starts a full protection period.
void PlayerController::PoverUp03Collected(bool collected) {
  powerUp03Activated = collected;
  if (!collected) TransitionToState(ReviveState);
}

// Each zone matches at most one branch. Pickups are collected under protection too; only hazards
// and gates look at protectedNow. A hazard or gate met under protection is dropped here and comes
// back through RejudgeTouchingZones.
void PlayerController::GlobalCollisions(Collider& zone) {
  SceneObject& other = zone.Object();
  const bool protectedNow = currentState == &ReviveState;
  if (other.CompareTag(Tag::kObstacle)) {
    if (!protectedNow) Die();
    return;
  }
  if (other.CompareTag(Tag::kShapeObstacle)) {
    // The gate judges the shape and, on a wrong one, ends the run itself.
    ShapeObstacle* gate = other.GetComponent<ShapeObstacle>();
    if (!protectedNow && gate != nullptr) gate->Collision(shapeNumber, Object());
    return;
  }
  if (const Pickup* pickup = FindPickup(other)) CollectPickup(*pickup, other, Object().Position());
}

// Taps do not switch the shape while multiform is on. The time beyond the limit is dropped: frames
// of 0.4 s give 0.4, 0.8, then 1.2, which switches and restarts at 0 rather than 0.2.
void PlayerController::SwitchShape() {
  if (powerUp03Activated) {
    changeShapeTimer += Rt().GetTime().DeltaTime();
    if (changeShapeTimer > kMultiformSwitchSeconds) {
      NextShape();
      changeShapeTimer = 0.0f;
    }
    return;
  }
  if (PlayerTaps::SwitchTap(Rt())) NextShape();
}

void PlayerController::RenderFromStart() {
  character = SaveKeys::ReadChoosenPlayer(*Rt().Services().store);
  // Must come before ShowShape, which reads sprites.
  sprites = CharacterSprites(character);
  ShowShape(0);
}

void PlayerController::ShowSprite() {
  if (rend != nullptr) rend->visible = true;
}

void PlayerController::ToggleSprite() {
  if (rend != nullptr) rend->visible = !rend->visible;
}

void PlayerController::OnCreated() { touchingZones_.reserve(kTouchingZonesReserved); }

// On the very first switch-on sprites is still empty, so ShowShape changes nothing and
// OnFirstFrame shows the shape. On later switch-ons the list is already there and shape 0 appears
// at once.
void PlayerController::OnEnabled() {
  touchingZones_.clear();
  instance = this;
  shapeNumber = 0;
  ShowShape(0);
  EventBroker::poweUp03Collected.Add(this, &PlayerController::PoverUp03Collected);
  TransitionToState(ReviveState);
}

void PlayerController::OnDisabled() {
  EventBroker::poweUp03Collected.Remove(this, &PlayerController::PoverUp03Collected);
  touchingZones_.clear();
}

void PlayerController::OnFirstFrame() {
  RenderFromStart();
  GetRb();
  // Entering again sets the revive timers back to 0, so protection is counted from the first
  // frame.
  TransitionToState(ReviveState);
}

void PlayerController::OnFrame() {
  horizontalVelocity = rb != nullptr && rb->Velocity().x != 0.0f ? 1.0f : 0.0f;
  // Written before the state's tick, so a state that clears the flag on entry keeps it cleared
  // until the next frame.
  CameraFollow::doubleJump = Object().Position().y > kHighAbove;
  SwitchShape();
  currentState->Tick(*this);
}

void PlayerController::OnPhysicsStep() {
  if (PlayerEffects::grounded && body != nullptr) {
    // At speed 6 and a step of 0.02 s this is 6 * 100 * 0.02 = 12 degrees.
    const float roll = speed * kRollDegreesPerSpeed * Rt().GetTime().DeltaTime();
    // Kept within one turn so that hours of rolling lose no precision.
    body->SetLocalRotation(std::fmod(body->LocalRotation() - roll, kFullTurn));
  }
  currentState->PhysicsTick(*this);
}

void PlayerController::OnContactBegin(const Contact& contact) { currentState->OnContact(*this, contact); }

// Listed once only, so a later rejudging does not apply the same zone twice. It is listed before
// it is judged because a death clears the list; adding it afterwards would leave an entry behind.
void PlayerController::OnZoneEnter(Collider& zone) {
  if (std::find(touchingZones_.begin(), touchingZones_.end(), &zone) == touchingZones_.end())
    touchingZones_.push_back(&zone);
  JudgeZone(zone);
}

void PlayerController::JudgeZone(Collider& zone) {
  GlobalCollisions(zone);
  // A death has given the figure back: it no longer moves by any state.
  if (!IsActiveAndEnabled()) return;
  currentState->OnZoneEnter(*this, zone);
}

// The zone leaves the list before the state hears of it, so a state that reacts by having zones
// judged again no longer meets this one.
void PlayerController::OnZoneLeave(Collider& zone) {
  std::erase(touchingZones_, &zone);
  currentState->OnZoneExit(*this, zone);
}

void PlayerController::RejudgeTouchingZones() {
  // By index: a death clears the list, and a judged pickup leaves it only
  // with the next physics step.
  for (std::size_t i = 0; i < touchingZones_.size() && IsActiveAndEnabled(); ++i) {
    Collider& zone = *touchingZones_[i];
    // A collected pickup can still be listed although it is switched off; skipping it keeps it
    // from being collected twice.
    if (zone.IsActiveAndEnabled()) JudgeZone(zone);
  }
}

// shapeCount is the highest shape number, not the number of shapes: with 2 the sequence is 0, 1,
// 2, 0. The change event goes out last, so its listeners already find the new shapeNumber.
void PlayerController::NextShape() {
  if (shapeVFX != nullptr) shapeVFX->Play();
  EventBroker::CallPlaySound(SoundId::kShapeSwitch);
  shapeNumber = shapeNumber < EventBroker::shapeCount ? shapeNumber + 1 : 0;
  ShowShape(shapeNumber);
  EventBroker::CallChangeShape();
}

void PlayerController::ShowShape(int shape) {
  // A list short of an entry (a scene set-up error) leaves the sprite as it is.
  if (rend == nullptr || shape < 0 || static_cast<std::size_t>(shape) >= sprites.size()) return;
  rend->sprite = sprites[static_cast<std::size_t>(shape)];
}

// The effect needs the figure's position, so it is spawned before the figure goes back to the
// pool. After this call the figure may be switched off, and callers must check that before using
// its state.
void PlayerController::Die() {
  SceneObject& figure = Object();
  EventBroker::CallPlaySound(SoundId::kDeath);
  EventBroker::CallAskingToRevive();
  EventBroker::CallVibration();
  SpawnAt(PoolId::kDeathEffect, figure.Position());
  GiveBack(PoolId::kPlayer, figure);
}

// The number is not checked here and must be 0 to 15. Character 3, for example, gives player04.
PlayerController::SpriteList& PlayerController::CharacterSprites(int character) {
  return this->*kCharacterLists[static_cast<std::size_t>(character)];
}

const PlayerController::SpriteList& PlayerController::CharacterSprites(int character) const {
  return this->*kCharacterLists[static_cast<std::size_t>(character)];
}

}  // namespace zorvane
