/*
 * Feeds the run report in two ways: event handlers react to a track starting, a scene being left
 * and a collectGem raise, while AfterFrame samples the score, the character and the pool once a
 * frame. TrackStarted fetches the score counter and SceneLeaving drops it, so score_ also tells
 * AfterFrame whether a track is running.
 */
#include "app/GameReportFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/EventBroker.h"
#include "core/RunStatsRecorder.h"
#include "game/Pool.h"
#include "game/SaveKeys.h"
#include "game/SceneIds.h"
#include "hud/PowerUpManager.h"
#include "hud/ScoreManager.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "player/PlayerController.h"
#include "services/AdsManager.h"

namespace zorvane {

GameReportFields::GameReportFields(Runtime& rt) : rt_(rt) {
  Metrics& metrics = rt.GetMetrics();
  metrics.Get(RunStatsRecorder::kRunsStarted);
  metrics.Get(RunStatsRecorder::kDeaths);
  metrics.Get(RunStatsRecorder::kRevives);
  metrics.Get(AdsManager::kAdvertsWatched);
  metrics.Get(AdsManager::kAdvertsClosed);
  metrics.Get(RunStatsRecorder::kRunsSaved);
  // The pointers kept from here on are used until destruction, so the metrics must stay where they
  // are for that long.
  bestDistance_ = &metrics.Get(kBestDistance);
  gatesPassed_ = &metrics.Get(kGatesPassed);
  character_ = &metrics.Get(kCharacter);
  powerUpDurations_ = &metrics.Get(kPowerUpDurations);
  powerUpDurations_->SetList(std::array<std::int64_t, 3>{});
  for (int id = 0; id < PoolId::kCount; ++id) {
    poolCopies_[static_cast<std::size_t>(id)] = &metrics.Get(kPoolCopiesPrefix + std::to_string(id));
  }
  EventBroker::startGame.Add(this, &GameReportFields::TrackStarted);
  EventBroker::loadLevel.Add(this, &GameReportFields::SceneLeaving);
  EventBroker::collectGem.Add(this, &GameReportFields::GatePassed);
}

// The events can outlive this object and hold its address, so each Add in the constructor needs
// its matching Remove here.
GameReportFields::~GameReportFields() {
  EventBroker::startGame.Remove(this, &GameReportFields::TrackStarted);
  EventBroker::loadLevel.Remove(this, &GameReportFields::SceneLeaving);
  EventBroker::collectGem.Remove(this, &GameReportFields::GatePassed);
}

void GameReportFields::TrackStarted() {
  score_ = rt_.FindActive<ScoreManager>();
  // The timers read their upgrade levels on the track's first frame, before the count-in ends.
  if (const PowerUpManager* powerUps = rt_.FindActive<PowerUpManager>()) {
    const std::array<std::int64_t, 3> seconds = {
        std::lround(powerUps->pu01Time), std::lround(powerUps->pu02Time), std::lround(powerUps->pu03Time)};
    powerUpDurations_->SetList(seconds);
  }
}

// Clearing the pointer stops AfterFrame from reading the old track's counter; the best distance so
// far stays in the metric.
void GameReportFields::SceneLeaving(int /*level*/) { score_ = nullptr; }

void GameReportFields::GatePassed() { gatesPassed_->Add(); }

void GameReportFields::AfterFrame() {
  // The metric itself holds the running maximum: after runs of 300 and 120 it still reads 300.
  if (score_ != nullptr) bestDistance_->Set(std::max<std::int64_t>(bestDistance_->Value(), score_->score));
  // The figure picks its character on its own first frame, after startGame.
  if (score_ != nullptr && PlayerController::instance != nullptr)
    character_->Set(PlayerController::instance->character);
  // The menu's pool numbers its templates differently.
  const Pool* pool = Pool::instance;
  if (pool == nullptr || rt_.Scenes().ActiveScene() < SceneId::kFirstTrack) return;
  for (int id = 0; id < PoolId::kCount; ++id) {
    Metric& copies = *poolCopies_[static_cast<std::size_t>(id)];
    // A new pool that starts from a lower count leaves the highest earlier figure in place.
    copies.Set(std::max<std::int64_t>(copies.Value(), pool->CopiesMade(id)));
  }
}

}  // namespace zorvane
