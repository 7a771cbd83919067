#pragma once
// Doubles for the coin, pickup and power-up tests.
//
// EventTally writes the hub events of the
// pickups into a list: "playSound:5", "collectCoin", "poweUp02Collected:0",
// "vibrate". StillFigure is the player's figure as coins and the shape strip
// see it (PlayerController::instance, tag "Player", optionally a
// weightless body with a circle collider) that never moves by itself.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "hud/PowerUpManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "track/Coin.h"
#include "track/ShapeObstacle.h"

namespace zorvane::testing {

class EventTally {
 public:
  EventTally() {
    EventBroker::playSound.Add(this, &EventTally::PlaySound);
    EventBroker::collectCoin.Add(this, &EventTally::CollectCoin);
    EventBroker::poweUp01Collected.Add(this, &EventTally::PowerUp01);
    EventBroker::poweUp02Collected.Add(this, &EventTally::PowerUp02);
    EventBroker::poweUp03Collected.Add(this, &EventTally::PowerUp03);
    EventBroker::vibrate.Add(this, &EventTally::Vibrate);
  }
  ~EventTally() {
    EventBroker::playSound.Remove(this, &EventTally::PlaySound);
    EventBroker::collectCoin.Remove(this, &EventTally::CollectCoin);
    EventBroker::poweUp01Collected.Remove(this, &EventTally::PowerUp01);
    EventBroker::poweUp02Collected.Remove(this, &EventTally::PowerUp02);
    EventBroker::poweUp03Collected.Remove(this, &EventTally::PowerUp03);
    EventBroker::vibrate.Remove(this, &EventTally::Vibrate);
  }
  EventTally(const EventTally&) = delete;
  EventTally& operator=(const EventTally&) = delete;

  int Count(std::string_view entry) const {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
  }
  void Clear() { entries.clear(); }

  std::vector<std::string> entries;

 private:
  void PlaySound(int soundNum) { entries.push_back("playSound:" + std::to_string(soundNum)); }
  void CollectCoin() { entries.emplace_back("collectCoin"); }
  void PowerUp01(bool on) { entries.push_back("poweUp01Collected:" + std::to_string(on)); }
  void PowerUp02(bool on) { entries.push_back("poweUp02Collected:" + std::to_string(on)); }
  void PowerUp03(bool on) { entries.push_back("poweUp03Collected:" + std::to_string(on)); }
  void Vibrate() { entries.emplace_back("vibrate"); }
};

class StillFigure final : public PlayerController {
 public:
  void OnFirstFrame() override {}
  void OnFrame() override {}
  void OnPhysicsStep() override {}
  void OnZoneEnter(Collider& /*zone*/) override {}
};

constexpr float kFigureRadius = 0.5f;

// withBody: a weightless body and a circle collider, so coins feel it enter.
inline SceneObject& MakeStillFigure(Runtime& rt, Vec3 at, bool withBody = true) {
  rt.BeginBuild();
  SceneObject& figure = rt.CreateObject("Player");
  figure.SetTag("Player");
  figure.SetPosition(at);
  if (withBody) {
    figure.AddComponent<Rigidbody>().SetGravityScale(0.0f);
    figure.AddComponent<CircleCollider>().SetRadius(kFigureRadius);
  }
  figure.AddComponent<StillFigure>();
  rt.EndBuild();
  return figure;
}

}  // namespace zorvane::testing
