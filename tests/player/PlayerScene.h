#pragma once
// A small track in a real headless runtime for the player's figure: ground
// cells tagged "Ground" with their top at y = 0, a pool holding the real
// figure template at pool ID 4 and stand-ins for the pickups and effects, a
// hub log, and helpers to tap and to run frames of one physics step each.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "HubLog.h"
#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "scenes/PlayerTemplate.h"
#include "support/GameGlobals.h"
#include "track/CameraFollow.h"
#include "track/PlayerEffects.h"
#include "track/ShapeObstacle.h"

namespace zorvane::testing {

// Writes "spawn:<pool ID>" into the log when its pooled copy is switched
// on, and where into spawnedAt[pool ID].
class SpawnProbe : public Component {
 public:
  SpawnProbe(HubLog& log, std::vector<Vec3>& spawnedAt, int poolId)
      : log_(log), spawnedAt_(spawnedAt), poolId_(poolId) {}
  void OnEnabled() override {
    spawnedAt_[static_cast<std::size_t>(poolId_)] = Object().Position();
    log_.Note("spawn:" + std::to_string(poolId_));
  }

 private:
  HubLog& log_;
  std::vector<Vec3>& spawnedAt_;
  int poolId_;
};

// On the figure: writes "figure:off" when the figure is switched off.
class FigureProbe : public Component {
 public:
  explicit FigureProbe(HubLog& log) : log_(log) {}
  void OnDisabled() override { log_.Note("figure:off"); }

 private:
  HubLog& log_;
};

// One track with its own runtime; its construction and destruction set the
// globals the figure shares back to their start values, so only one lives at
// a time. Table cases make a fresh one per case.
class PlayerTrack {
 public:
  static constexpr float kFrame = Time::kFixedStep;  // one physics step per frame
  static constexpr float kGroundTop = 0.0f;
  static constexpr float kRestingY = kGroundTop + PlayerFigure::kFigureRadius;
  static constexpr Vec2 kLeft{0.25f, 0.5f};   // viewport: jump half
  static constexpr Vec2 kRight{0.75f, 0.5f};  // viewport: switch half

  explicit PlayerTrack(float groundCellWidth = 10.0f) {
    BuildGround(groundCellWidth);
    BuildPool();
  }
  PlayerTrack(const PlayerTrack&) = delete;
  PlayerTrack& operator=(const PlayerTrack&) = delete;

  // Ground cells of cellWidth from x = -10 on, tops at kGroundTop.
  void BuildGround(float cellWidth, float length = 200.0f) {
    for (float left = -10.0f; left < length; left += cellWidth) {
      SceneObject& cell = rt.CreateObject("Ground");
      cell.SetTag("Ground");
      cell.SetPosition({left + cellWidth * 0.5f, kGroundTop - 0.5f});
      cell.AddComponent<BoxCollider>().SetSize({cellWidth, 1.0f});
    }
  }

  // The figure out of the pool, resting on the ground at x, past its first
  // frame and in its revive state.
  PlayerController& SpawnFigure(float x = 0.0f) {
    figureObject = pool->SpawnPooledObjectReturnGO(PoolId::kPlayer, Vec3{x, kRestingY});
    rt.Frame(kFrame);
    return Figure();
  }
  // Spawned and past the revive protection, running.
  PlayerController& SpawnRunningFigure(float x = 0.0f) {
    SpawnFigure(x);
    RunFor(ReviveState::kProtectionSeconds + 0.1f);
    EXPECT_EQ(Figure().currentState, &Figure().RunState);
    log.Clear();
    return Figure();
  }

  PlayerController& Figure() { return *figureObject->GetComponent<PlayerController>(); }
  Rigidbody& Body() { return *figureObject->GetComponent<Rigidbody>(); }
  SpriteRenderer& Sprite() { return *Figure().rend; }

  // A trigger zone moved by code only.
  SceneObject& Zone(const std::string& tag, Vec2 centre, Vec2 size) {
    SceneObject& zone = rt.CreateObject(tag);
    zone.SetTag(tag);
    zone.SetPosition(centre);
    BoxCollider& box = zone.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return zone;
  }

  void Tap(Vec2 viewport) {
    rt.GetInput().QueueTapViewport(viewport);
    rt.Frame(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Frame(kFrame);
  }
  void RunFor(float gameSeconds) { Frames(static_cast<int>(gameSeconds / kFrame + 0.5f)); }
  // Frames until the state is current, at most maxSeconds; whether it was.
  bool RunUntilState(const BaseStatePlayer& state, float maxSeconds = 5.0f) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
      if (Figure().currentState == &state) return true;
      rt.Frame(kFrame);
    }
    return Figure().currentState == &state;
  }

  // First in, last out: the globals start afresh before anything subscribes
  // and are left clean after everything has gone.
  struct FreshGlobals {
    FreshGlobals() { Reset(); }
    ~FreshGlobals() { Reset(); }
    static void Reset() { testing::ResetGameGlobals(1); }
  } freshGlobals;
  // The log outlives the runtime: the figure's probe writes into it as the
  // runtime switches everything off.
  HubLog log;
  std::vector<Vec3> spawnedAt = std::vector<Vec3>(PoolId::kCount);
  HeadlessServices services;
  Runtime rt{services.Services()};
  Pool* pool = nullptr;
  SceneObject* figureObject = nullptr;

 private:
  Template FigureTemplate(HubLog& hub) {
    return [&hub](Runtime& runtime) -> SceneObject& {
      SceneObject& figure = BuildPlayerFigure(runtime);
      // The tests set PlayerEffects::grounded themselves; the figure's own
      // ground ray would overwrite it every frame.
      figure.GetComponent<PlayerEffects>()->SetEnabled(false);
      figure.AddComponent<FigureProbe>(hub);
      return figure;
    };
  }
  // Stored switched off, so only a spawn switches it on.
  Template StandIn(int poolId, std::string tag = {}) {
    return [this, poolId, tag](Runtime& runtime) -> SceneObject& {
      SceneObject& object = runtime.CreateObject("PoolId" + std::to_string(poolId));
      object.SetTag(tag);
      if (!tag.empty()) {
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize({0.8f, 0.8f});
        box.SetTrigger(true);
      }
      object.AddComponent<SpawnProbe>(log, spawnedAt, poolId);
      object.SetActive(false);
      return object;
    };
  }

  void BuildPool() {
    rt.BeginBuild();
    pool = &rt.CreateObject("Pool").AddComponent<Pool>();
    for (int id = 0; id < PoolId::kCount; ++id) pool->templates.push_back(StandIn(id));
    pool->templates[PoolId::kPlayer] = FigureTemplate(log);
    for (int powerUp = 1; powerUp <= 3; ++powerUp) {
      pool->templates[static_cast<std::size_t>(PoolId::PickupOf(powerUp))] =
          StandIn(PoolId::PickupOf(powerUp), "PowerUp0" + std::to_string(powerUp));
    }
    rt.EndBuild();
    rt.Frame(kFrame);
  }
};

class PlayerScene : public ::testing::Test, public PlayerTrack {
 protected:
  explicit PlayerScene(float groundCellWidth = 10.0f) : PlayerTrack(groundCellWidth) {}
};

}  // namespace zorvane::testing
