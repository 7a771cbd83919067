// The game's fields of the run report across runs and scene loads: the best
// run's distance, the gates passed, and the most copies a track pool made.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/GameReportFields.h"
#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "hud/ScoreManager.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessServices.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMenu = 1;
constexpr int kTrack = 2;

// A scene with a score counter and a pool whose templates are bare objects.
void BuildScoredScene(Runtime& rt) {
  rt.BeginBuild();
  rt.CreateObject("ScoreManager").AddComponent<ScoreManager>();
  Pool& pool = rt.CreateObject("Pool").AddComponent<Pool>();
  pool.templates.assign(PoolId::kCount, [](Runtime& r) -> SceneObject& { return r.CreateObject("Copy"); });
  rt.EndBuild();
}

class GameReportFieldsTest : public ::testing::Test {
 protected:
  GameReportFieldsTest() {
    rt.Scenes().Register(kMenu, "Menu", BuildScoredScene);
    rt.Scenes().Register(kTrack, "Track", BuildScoredScene);
  }

  std::int64_t Metric(std::string_view name) const { return rt.GetMetrics().Find(name)->Value(); }
  std::int64_t Copies(int id) const {
    return Metric(std::string(GameReportFields::kPoolCopiesPrefix) + std::to_string(id));
  }

  // Loads a scene as the game does, announced by loadLevel, and runs its
  // first frame.
  void Load(int scene) {
    EventBroker::CallLoadLevel(scene);
    rt.Scenes().LoadNow(scene);
    Frame();
  }
  void Frame() {
    rt.Frame(kFrame);
    fields.AfterFrame();
  }
  // Starts a run that ends at `metres`.
  void RunTo(int metres) {
    EventBroker::CallStartGame();
    rt.FindActive<ScoreManager>()->score = metres;
    Frame();
  }
  void Spawn(int id, int copies) {
    for (int i = 0; i < copies; ++i) Pool::instance->SpawnPooledObject(id, Vec3{});
    Frame();
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  GameReportFields fields{rt};
};

TEST_F(GameReportFieldsTest, EveryFieldIsThereAtZeroBeforeAnyScene) {
  for (std::string_view name : {"runs_started", "deaths", "best_distance_m", "gates_passed"})
    EXPECT_EQ(Metric(name), 0) << name;
  for (int id = 0; id < PoolId::kCount; ++id) EXPECT_EQ(Copies(id), 0) << id;
}

TEST_F(GameReportFieldsTest, TheBestDistanceIsTheBestRunsNotTheLast) {
  Load(kTrack);
  RunTo(12);
  EXPECT_EQ(Metric(GameReportFields::kBestDistance), 12);
  // A restart: a fresh scene with a fresh score counter.
  Load(kTrack);
  RunTo(5);
  EXPECT_EQ(Metric(GameReportFields::kBestDistance), 12);
  RunTo(40);
  EXPECT_EQ(Metric(GameReportFields::kBestDistance), 40);
}

TEST_F(GameReportFieldsTest, AScoreCounterIsNotReadOnceItsSceneIsLeft) {
  Load(kTrack);
  RunTo(7);
  // The new scene's counter is not running yet: nothing to read until its
  // run starts, and the old one is gone.
  Load(kTrack);
  rt.FindActive<ScoreManager>()->score = 99;
  Frame();
  EXPECT_EQ(Metric(GameReportFields::kBestDistance), 7);
}

TEST_F(GameReportFieldsTest, EveryGemRaisedCountsAGatePassed) {
  Load(kTrack);
  for (int i = 0; i < 3; ++i) EventBroker::CallCollectGem();
  EXPECT_EQ(Metric(GameReportFields::kGatesPassed), 3);
}

TEST_F(GameReportFieldsTest, PoolCopiesAreTheMostOneTrackPoolMade) {
  Load(kTrack);
  Spawn(PoolId::kCoin, 5);
  Spawn(PoolId::kPlayer, 1);
  EXPECT_EQ(Copies(PoolId::kCoin), 5);
  EXPECT_EQ(Copies(PoolId::kPlayer), 1);
  EXPECT_EQ(Copies(PoolId::kDeathEffect), 0);

  // The next track's pool starts from nothing and needs fewer.
  Load(kTrack);
  Spawn(PoolId::kCoin, 2);
  EXPECT_EQ(Copies(PoolId::kCoin), 5);
  Spawn(PoolId::kCoin, 4);
  EXPECT_EQ(Copies(PoolId::kCoin), 6);
}

TEST_F(GameReportFieldsTest, TheMenusPoolIsNotATrackPool) {
  Load(kMenu);
  Spawn(PoolId::kCoin, 3);
  EXPECT_EQ(Copies(PoolId::kCoin), 0);
}

}  // namespace
}  // namespace zorvane
