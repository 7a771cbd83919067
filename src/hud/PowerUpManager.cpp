/*
 * Runs the three power-ups from one table, so that starting, counting down and laying out share
 * the same code. A hub event reaches a PowerUp0N handler, which calls Switch to set the running
 * flag, timer and widget and to ask for a new layout. OnFrame counts the running ones down, and a
 * timer that runs out raises the same event with false instead of stopping the power-up directly.
 * LagPrevent borrows the widgets for a while at the start, so layout and visibility also depend on
 * lagPreventRunning_.
 */
#include "hud/PowerUpManager.h"

#include <array>
#include <cmath>
#include <cstddef>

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

// Indices into kPowerUps.
constexpr int kMagnet = 0;
constexpr int kCoinDoubler = 1;
constexpr int kMultiform = 2;

void Show(SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void MoveToSlot(RectPlacement* widget, const RectPlacement* slot) {
  // Widgets and slots share the canvas, so canvas units carry over exactly.
  if (widget != nullptr && slot != nullptr) widget->SetCanvasPosition(slot->CanvasPosition());
}

}  // namespace

// One power-up: its number for the saved duration, its hub event, its
// handler and the manager's fields that belong to it.
struct PowerUpManager::PowerUp {
  int number;
  GameEvent<bool>* event;
  void (PowerUpManager::*handler)(bool);
  // Raises the event through the hub, so a stop decided here reaches the event's other handlers
  // too.
  void (*raise)(bool);
  // From here on the entries are pointers to members, applied with this->*, so the static table
  // holds no state and works for whichever instance walks it.
  RectPlacement* PowerUpManager::*transform;
  SceneObject* PowerUpManager::*widget;
  Image* PowerUpManager::*fill;
  bool PowerUpManager::*isActive;
  float PowerUpManager::*time;
  float PowerUpManager::*timer;
};

// In the order magnet, coin doubler, multiform, which is also the order of
// the slots.
const PowerUpManager::PowerUp PowerUpManager::kPowerUps[kPowerUpCount] = {
    {1, &EventBroker::poweUp01Collected, &PowerUpManager::PowerUp01, &EventBroker::CallPowerUp01Collected,
     &PowerUpManager::timer01Transform, &PowerUpManager::powerUp01TimerGO,
     &PowerUpManager::powerUp01TimerFill, &PowerUpManager::powerUp01IsActive, &PowerUpManager::pu01Time,
     &PowerUpManager::pu01Timer},
    {2, &EventBroker::poweUp02Collected, &PowerUpManager::PowerUp02, &EventBroker::CallPowerUp02Collected,
     &PowerUpManager::timer02Transform, &PowerUpManager::powerUp02TimerGO,
     &PowerUpManager::powerUp02TimerFill, &PowerUpManager::powerUp02IsActive, &PowerUpManager::pu02Time,
     &PowerUpManager::pu02Timer},
    {3, &EventBroker::poweUp03Collected, &PowerUpManager::PowerUp03, &EventBroker::CallPowerUp03Collected,
     &PowerUpManager::timer03Transform, &PowerUpManager::powerUp03TimerGO,
     &PowerUpManager::powerUp03TimerFill, &PowerUpManager::powerUp03IsActive, &PowerUpManager::pu03Time,
     &PowerUpManager::pu03Timer},
};

void PowerUpManager::OnEnabled() {
  for (const PowerUp& p : kPowerUps) p.event->Add(this, p.handler);
  EventBroker::askingToRevive.Add(this, &PowerUpManager::PowerUpsOff);
}

void PowerUpManager::OnDisabled() {
  for (const PowerUp& p : kPowerUps) p.event->Remove(this, p.handler);
  EventBroker::askingToRevive.Remove(this, &PowerUpManager::PowerUpsOff);
  // Switching off ends LagPrevent; its widgets must not stay up behind.
  if (lagPreventRunning_) EndLagPrevent();
}

void PowerUpManager::OnFirstFrame() {
  // Read once, so a level stored later in the scene leaves these durations as they are.
  for (const PowerUp& p : kPowerUps) this->*p.time = StoredDuration(p.number);
  StartSequence(LagPrevent());
}

void PowerUpManager::OnFrame() {
  PowerUpSpawning();
  for (const PowerUp& p : kPowerUps) CountDown(p);
  // Comes after the countdowns, so a stop they cause can be laid out in the same frame.
  if (canCheckPos) CheckFreePosition();
}

void PowerUpManager::PowerUp01(bool on) {
  Switch(kPowerUps[kMagnet], on);
  Coin::magnetCollecting = on;
}

void PowerUpManager::PowerUp02(bool on) { Switch(kPowerUps[kCoinDoubler], on); }

void PowerUpManager::PowerUp03(bool on) {
  Switch(kPowerUps[kMultiform], on);
  ShapeObstacle::powerUp03Activated = on;
}

void PowerUpManager::PowerUpsOff() {
  for (const PowerUp& p : kPowerUps) p.raise(false);
}

// While the flag is up the timer is held at 0, so pacing counts from zero once the flag is cleared
// elsewhere.
void PowerUpManager::PowerUpSpawning() {
  if (canSpawnPU) {
    spawnTimer = 0.0f;
    return;
  }
  spawnTimer += Rt().GetTime().DeltaTime();
  if (spawnTimer > kPickupPacing) canSpawnPU = true;
}

// Takes off a whole frame's time, as OnFrame's own countdown does, so calling both in one frame
// would count that time twice.
void PowerUpManager::PowerUp01Timer() { CountDown(kPowerUps[kMagnet]); }

void PowerUpManager::PowerUp02Timer() { CountDown(kPowerUps[kCoinDoubler]); }

void PowerUpManager::PowerUp03Timer() { CountDown(kPowerUps[kMultiform]); }

void PowerUpManager::CheckFreePosition() {
  // Each widget goes to the slot after the running ones before it; the
  // magnet's is then always slot 0, where it was built.
  std::size_t running = 0;
  for (const PowerUp& p : kPowerUps) {
    const bool hidden = lagPreventRunning_ && !(this->*p.isActive) && lagPreventSpot != nullptr;
    // With only doubler and multiform running they get slots 0 and 1. The count grows after the
    // move, so the index is at most 2 here.
    MoveToSlot(this->*p.transform, hidden ? lagPreventSpot : positions[running]);
    if (this->*p.isActive) ++running;
  }
  canCheckPos = false;
}

// A share of 0.25 gives 0.25 - 0.05 + 0.1 = 0.3. Even a share just under 0 gives 0.1, since fmod
// keeps the sign, so the bar doesn't empty fully before its widget is hidden.
float PowerUpManager::FillFor(float share) { return share - std::fmod(share, kFillStep) + kFillStep; }

Sequence PowerUpManager::LagPrevent() {
  // Set before CheckFreePosition, which reads it to send the widgets that aren't running to
  // lagPreventSpot.
  lagPreventRunning_ = true;
  if (Canvas* canvas = OwnCanvas()) canvas->sortingOrder = kLagPreventOrder;
  ShowWidgets(true);
  CheckFreePosition();
  co_await WaitGameSeconds(kLagPreventSeconds);
  EndLagPrevent();
}

// The flag falls first so that CheckFreePosition returns the widgets to the slots, and they are
// hidden before that move. Reached from the end of LagPrevent or from OnDisabled.
void PowerUpManager::EndLagPrevent() {
  lagPreventRunning_ = false;
  ShowWidgets(false);
  CheckFreePosition();
  if (Canvas* canvas = OwnCanvas()) canvas->sortingOrder = kShownOrder;
}

// Searches this object and then its ancestors, giving the nearest canvas or null.
Canvas* PowerUpManager::OwnCanvas() const {
  for (SceneObject* o = &Object(); o != nullptr; o = o->Parent()) {
    if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

float PowerUpManager::StoredDuration(int powerUp) const {
  const int level = SaveKeys::ReadPowerUpLevel(*Rt().Services().store, powerUp);
  // ReadPowerUpLevel clamps to 0..10, so the index always fits; level 3 gives 25 seconds.
  return durationLevels[static_cast<std::size_t>(level)];
}

void PowerUpManager::Switch(const PowerUp& p, bool on) {
  this->*p.isActive = on;
  Image* fill = this->*p.fill;
  if (on) {
    // Also refills a power-up that is already running. A stop leaves the timer as it was, since
    // CountDown skips whatever isn't active.
    this->*p.timer = this->*p.time;
    if (fill != nullptr) fill->SetFillAmount(1.0f);
  }
  Show(this->*p.widget, on);
  EventBroker::CallPlaySound(on ? SoundId::kPowerUpOn : SoundId::kPowerUpOff);
  canCheckPos = true;
}

void PowerUpManager::CountDown(const PowerUp& p) {
  if (!(this->*p.isActive)) return;
  float& timer = this->*p.timer;
  const float fullTime = this->*p.time;
  Image* fill = this->*p.fill;
  timer -= Rt().GetTime().DeltaTime();
  // The full time is 0 until OnFirstFrame has read it, hence the test before dividing.
  if (fill != nullptr && fullTime > 0.0f) fill->SetFillAmount(FillFor(timer / fullTime));
  if (timer <= kEndsAt) {
    // The active flag isn't touched here; the event's handler clears it through Switch.
    p.raise(false);
    EventBroker::CallVibration();
  }
}

void PowerUpManager::ShowWidgets(bool shown) {
  // A power-up picked up meanwhile keeps its widget.
  for (const PowerUp& p : kPowerUps) Show(this->*p.widget, shown || this->*p.isActive);
}

}  // namespace zorvane
