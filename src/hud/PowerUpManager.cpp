#include "hud/PowerUpManager.h"

#include <cmath>

#include "core/EventBroker.h"
#include "game/SoundIds.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"
#include "track/Coin.h"
#include "track/ShapeObstacle.h"

namespace zorvane {
namespace {

constexpr int kMagnet = 1;
constexpr int kCoinDoubler = 2;
constexpr int kMultiform = 3;

void Show(SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void MoveToSlot(RectPlacement* widget, const RectPlacement* slot) {
  // Widgets and slots share the canvas, so canvas units carry over exactly.
  if (widget != nullptr && slot != nullptr) widget->SetCanvasPosition(slot->CanvasPosition());
}

}  // namespace

void PowerUpManager::OnEnabled() {
  EventBroker::poweUp01Collected.Add(this, &PowerUpManager::PowerUp01);
  EventBroker::poweUp02Collected.Add(this, &PowerUpManager::PowerUp02);
  EventBroker::poweUp03Collected.Add(this, &PowerUpManager::PowerUp03);
  EventBroker::askingToRevive.Add(this, &PowerUpManager::PowerUpsOff);
}

void PowerUpManager::OnDisabled() {
  EventBroker::poweUp01Collected.Remove(this, &PowerUpManager::PowerUp01);
  EventBroker::poweUp02Collected.Remove(this, &PowerUpManager::PowerUp02);
  EventBroker::poweUp03Collected.Remove(this, &PowerUpManager::PowerUp03);
  EventBroker::askingToRevive.Remove(this, &PowerUpManager::PowerUpsOff);
  // Switching off ends LagPrevent; its widgets must not stay up behind.
  if (lagPreventRunning_) EndLagPrevent();
}

void PowerUpManager::OnFirstFrame() {
  pu01Time = StoredDuration(kMagnet);
  pu02Time = StoredDuration(kCoinDoubler);
  pu03Time = StoredDuration(kMultiform);
  StartSequence(LagPrevent());
}

void PowerUpManager::OnFrame() {
  PowerUpSpawning();
  PowerUp01Timer();
  PowerUp02Timer();
  PowerUp03Timer();
  if (canCheckPos) CheckFreePosition();
}

void PowerUpManager::PowerUp01(bool on) {
  Switch(on, powerUp01IsActive, pu01Timer, pu01Time, powerUp01TimerGO, powerUp01TimerFill);
  Coin::magnetCollecting = on;
}

void PowerUpManager::PowerUp02(bool on) {
  Switch(on, powerUp02IsActive, pu02Timer, pu02Time, powerUp02TimerGO, powerUp02TimerFill);
}

void PowerUpManager::PowerUp03(bool on) {
  Switch(on, powerUp03IsActive, pu03Timer, pu03Time, powerUp03TimerGO, powerUp03TimerFill);
  ShapeObstacle::powerUp03Activated = on;
}

void PowerUpManager::PowerUpsOff() {
  EventBroker::CallPowerUp01Collected(false);
  EventBroker::CallPowerUp02Collected(false);
  EventBroker::CallPowerUp03Collected(false);
}

void PowerUpManager::PowerUpSpawning() {
  if (canSpawnPU) {
    spawnTimer = 0.0f;
    return;
  }
  spawnTimer += Rt().GetTime().DeltaTime();
  if (spawnTimer > kPickupPacing) canSpawnPU = true;
}

void PowerUpManager::PowerUp01Timer() {
  CountDown(powerUp01IsActive, pu01Timer, pu01Time, powerUp01TimerFill, &EventBroker::CallPowerUp01Collected);
}

void PowerUpManager::PowerUp02Timer() {
  CountDown(powerUp02IsActive, pu02Timer, pu02Time, powerUp02TimerFill, &EventBroker::CallPowerUp02Collected);
}

void PowerUpManager::PowerUp03Timer() {
  CountDown(powerUp03IsActive, pu03Timer, pu03Time, powerUp03TimerFill, &EventBroker::CallPowerUp03Collected);
}

void PowerUpManager::CheckFreePosition() {
  if (powerUp01IsActive) MoveToSlot(timer01Transform, positions[0]);
  MoveToSlot(timer02Transform, positions[powerUp01IsActive ? 1 : 0]);
  const int before = (powerUp01IsActive ? 1 : 0) + (powerUp02IsActive ? 1 : 0);
  MoveToSlot(timer03Transform, positions[static_cast<std::size_t>(before)]);
  canCheckPos = false;
}

float PowerUpManager::FillFor(float share) { return share - std::fmod(share, kFillStep) + kFillStep; }

Sequence PowerUpManager::LagPrevent() {
  lagPreventRunning_ = true;
  if (Canvas* canvas = OwnCanvas()) canvas->sortingOrder = kLagPreventOrder;
  ShowWidgets(true);
  co_await WaitGameSeconds(kLagPreventSeconds);
  EndLagPrevent();
}

void PowerUpManager::EndLagPrevent() {
  lagPreventRunning_ = false;
  ShowWidgets(false);
  if (Canvas* canvas = OwnCanvas()) canvas->sortingOrder = kShownOrder;
}

Canvas* PowerUpManager::OwnCanvas() const {
  for (SceneObject* o = &Object(); o != nullptr; o = o->Parent()) {
    if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

float PowerUpManager::StoredDuration(int powerUp) const {
  const PreferenceStore* store = Rt().Services().store;
  const int level = store != nullptr ? SaveKeys::ReadPowerUpLevel(*store, powerUp) : 0;
  return durationLevels[static_cast<std::size_t>(level)];
}

void PowerUpManager::Switch(bool on, bool& isActive, float& timer, float fullTime, SceneObject* widget,
                            Image* fill) {
  isActive = on;
  if (on) {
    timer = fullTime;
    if (fill != nullptr) fill->SetFillAmount(1.0f);
  }
  Show(widget, on);
  EventBroker::CallPlaySound(on ? SoundId::kPowerUpOn : SoundId::kPowerUpOff);
  canCheckPos = true;
}

void PowerUpManager::CountDown(bool isActive, float& timer, float fullTime, Image* fill,
                               void (*raise)(bool)) {
  if (!isActive) return;
  timer -= Rt().GetTime().DeltaTime();
  if (fill != nullptr && fullTime > 0.0f) fill->SetFillAmount(FillFor(timer / fullTime));
  if (timer <= kEndsAt) {
    raise(false);
    EventBroker::CallVibration();
  }
}

void PowerUpManager::ShowWidgets(bool shown) {
  // A power-up picked up meanwhile keeps its widget.
  Show(powerUp01TimerGO, shown || powerUp01IsActive);
  Show(powerUp02TimerGO, shown || powerUp02IsActive);
  Show(powerUp03TimerGO, shown || powerUp03IsActive);
}

}  // namespace zorvane
