#pragma once
// Puts the hub and every shared game flag back to how the program starts,
// so one test's run cannot leak into the next. Tests that need a track's
// opening state pass its shapeCount (1).
#include "core/EventBroker.h"
#include "hud/PowerUpManager.h"
#include "player/PlayerController.h"
#include "progression/DailyRewards.h"
#include "services/GPSManager.h"
#include "track/CameraFollow.h"
#include "track/Coin.h"
#include "track/PlayerEffects.h"
#include "track/ShapeObstacle.h"

namespace zorvane::testing {

inline void ResetGameGlobals(int shapeCount = 0) {
  EventBroker::ResetForTests();
  EventBroker::shapeCount = shapeCount;
  PlayerController::shapeNumber = 0;
  PlayerController::horizontalVelocity = 0.0f;
  CameraFollow::doubleJump = false;
  PlayerEffects::grounded = false;
  ShapeObstacle::powerUp03Activated = false;
  PowerUpManager::canSpawnPU = false;
  Coin::magnetCollecting = false;
  GPSManager::loggedIn = false;
  DailyRewards::notifStartCounter = 0;
}

}  // namespace zorvane::testing
