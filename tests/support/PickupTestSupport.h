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
#include "support/HubRecorder.h"
#include "track/Coin.h"
#include "track/ShapeObstacle.h"

namespace zorvane::testing {

// The hub events of the pickups.
class EventTally : public HubRecorder {
 public:
  EventTally()
      : HubRecorder({"playSound", "collectCoin", "poweUp01Collected", "poweUp02Collected",
                     "poweUp03Collected", "vibrate"}) {}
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
