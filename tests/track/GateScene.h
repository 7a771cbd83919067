#pragma once
// A headless runtime for the gate and hazard tests: ground tagged "Ground"
// with its top at y = 0, a pool whose ID 4 is the real figure and whose
// effects (15, 17) are stand-ins that note where they were spawned, and a
// log of what the gates raise, in order:
//   "askingToRevive", "playSound:4", "quest:CollectGems:1",
//   "increaseAchievementCounter:Overcome the star obstacle:1", "collectGem", "vibrate",
//   "spawn:17", "figure:off"
// Frames are one physics step (0.02 game s) long unless a test says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerController.h"
#include "scenes/ObstacleParts.h"
#include "scenes/PlayerTemplate.h"
#include "support/GameGlobals.h"
#include "support/HubRecorder.h"
#include "track/CameraFollow.h"
#include "track/PlayerEffects.h"
#include "track/ShapeObstacle.h"

namespace zorvane::testing {

// What the gates raise.
class GateLog : public HubRecorder {
 public:
  GateLog()
      : HubRecorder({"askingToRevive", "playSound", "vibrate", "quest", "increaseAchievementCounter",
                     "collectGem"}) {}
};

// Notes "spawn:<pool ID>" and where, each time its copy is switched on.
class GateSpawnProbe : public Component {
 public:
  GateSpawnProbe(GateLog& log, std::vector<Vec3>& at, int poolId) : log_(log), at_(at), poolId_(poolId) {}
  void OnEnabled() override {
    at_.push_back(Object().Position());
    log_.Note("spawn:" + std::to_string(poolId_));
  }

 private:
  GateLog& log_;
  std::vector<Vec3>& at_;
  int poolId_;
};

class GateFigureProbe : public Component {
 public:
  explicit GateFigureProbe(GateLog& log) : log_(log) {}
  void OnDisabled() override { log_.Note("figure:off"); }

 private:
  GateLog& log_;
};

class GateScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = Time::kFixedStep;
  static constexpr float kRestingY = PlayerFigure::kFigureRadius;

  GateScene() {
    BuildGround();
    BuildPool();
  }
  // A root at x holding what `parts` adds with the obstacle parts, built
  // in one go like a template, so fields set after AddComponent are seen
  // when it is enabled.
  SceneObject& Build(const std::function<void(Runtime&, SceneObject&)>& parts, float x = 0.0f) {
    return rt.Instantiate(
        [&parts](Runtime& runtime) -> SceneObject& {
          SceneObject& holder = runtime.CreateObject("Holder");
          parts(runtime, holder);
          return holder;
        },
        Vec3{x, 0.0f});
  }
  ShapeObstacle& GateAt(float x) {
    ShapeObstacle* gate = nullptr;
    Build([&gate](Runtime& runtime, SceneObject& holder) { gate = &AddGate(runtime, holder, 0.0f); }, x);
    return *gate;
  }

  // The real figure out of the pool, resting on the ground at x, past its
  // first frame and in its revive state.
  SceneObject& SpawnFigure(float x) {
    figure = pool->SpawnPooledObjectReturnGO(PoolId::kPlayer, Vec3{x, kRestingY});
    rt.Frame(kFrame);
    return *figure;
  }
  PlayerController& Controller() { return *figure->GetComponent<PlayerController>(); }

  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) rt.Frame(seconds);
  }
  void Run(float gameSeconds) { Frames(static_cast<int>(gameSeconds / kFrame + 0.5f)); }

  // First: the gates read a track's opening shape count when they are made.
  struct TrackOpening {
    TrackOpening() { EventBroker::shapeCount = 1; }
  } trackOpening;
  GateLog log;
  std::vector<Vec3> deathEffectsAt;
  std::vector<Vec3> matchEffectsAt;
  HeadlessServices services;
  Runtime rt{services.Services()};
  Pool* pool = nullptr;
  SceneObject* figure = nullptr;

 private:
  void BuildGround() {
    SceneObject& ground = rt.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.SetPosition(Vec3{0.0f, -0.5f});
    ground.AddComponent<BoxCollider>().SetSize({400.0f, 1.0f});
  }

  Template Probe(int poolId, std::vector<Vec3>& at) {
    return [this, poolId, &at](Runtime& runtime) -> SceneObject& {
      SceneObject& object = runtime.CreateObject("Effect" + std::to_string(poolId));
      object.AddComponent<GateSpawnProbe>(log, at, poolId);
      object.SetActive(false);
      return object;
    };
  }

  void BuildPool() {
    rt.BeginBuild();
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    pool->templates.resize(PoolId::kCount,
                           [](Runtime& runtime) -> SceneObject& { return runtime.CreateObject("Unused"); });
    pool->templates[PoolId::kPlayer] = [this](Runtime& runtime) -> SceneObject& {
      SceneObject& built = BuildPlayerFigure(runtime);
      built.AddComponent<GateFigureProbe>(log);
      return built;
    };
    pool->templates[PoolId::kDeathEffect] = Probe(PoolId::kDeathEffect, deathEffectsAt);
    pool->templates[PoolId::kGateMatchEffect] = Probe(PoolId::kGateMatchEffect, matchEffectsAt);
    rt.EndBuild();
    rt.Frame(kFrame);
  }
};

}  // namespace zorvane::testing
