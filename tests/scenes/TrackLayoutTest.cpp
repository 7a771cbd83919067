/*
 * Runs the figure along a track made of recycled cells and checks that ground, scenery and camera
 * keep up with it, without gaps in the view or heap use while running. Build makes the pool, the
 * spawn point and the layout; SpawnAndRaise then places the figure and raises the start or revive
 * event, after which tests step frames. That order is needed, since Build sets `spawn` and the
 * pool, and SpawnAndRaise sets the `figure` that RunChecked and Die use. Static state outlives a
 * scene and is cleared by SetUp or before a second build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AllocationCounter.h"
#include "core/EventBroker.h"
#include "game/Pool.h"
#include "game/PoolIds.h"
#include "game/SceneIds.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackLayout.h"
#include "track/CameraFollow.h"
#include "track/CameraShake.h"
#include "track/DifficultyController.h"
#include "track/ObstacleSetID.h"
#include "track/Parallax.h"

namespace zorvane {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// About 0.011 units, the widest gap between two cells that CoversView lets pass.
constexpr float kPixel = 12.0f / 1080.0f;  // world units, on the tallest screen tested

// A track scene cut down to the layout: the real figure at pool ID 4, empty
// obstacle sets, and the run controller's spawn point. The test spawns the
// figure and raises the run events as the run controller would.
class TrackLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both values are static, so without this a test would start with what the one before it left.
    PlayerController::horizontalVelocity = 0.0f;
    CameraFollow::doubleJump = false;
  }

  TrackLayout Build(Vec2 screen = {1280.0f, 720.0f}) {
    rt.GetInput().SetScreenSize(screen);
    rt.BeginBuild();
    spawn = &rt.CreateObject("SpawnPosition");
    Pool& pool = rt.CreateObject("Pool").AddComponent<Pool>();
    pool.initialize = true;
    for (int id = 0; id < PoolId::kCount; ++id) {
      const bool set = id >= PoolId::kFirstObstacleSet && id <= PoolId::kLastObstacleSet;
      // The pool's lists are indexed by pool ID, so every ID gets exactly one count and one
      // template, even those with a count of 0. Obstacle sets get three copies each and the figure
      // one.
      pool.initializationCounts.push_back(set ? 3 : id == PoolId::kPlayer ? 1 : 0);
      if (id == PoolId::kPlayer) {
        pool.templates.emplace_back(BuildPlayerFigure);
      } else {
        // id and set are captured by value because the pool calls the template after this loop
        // pass is over. The written return type matters too: a deduced one would drop the
        // reference and ask for a copy.
        pool.templates.emplace_back([id, set](Runtime& r) -> SceneObject& {
          SceneObject& object = r.CreateObject("Pooled" + std::to_string(id));
          if (set) object.AddComponent<ObstacleSetID>().obstacleID = id;
          return object;
        });
      }
    }
    const TrackLayout layout = BuildTrackLayout(rt, SceneId::kFirstTrack, *spawn);
    rt.EndBuild();
    // One frame is run before the layout is handed out, so tests start from a scene that has been
    // updated once.
    rt.Frame(kFrame);
    return layout;
  }

  // `raise` is the broker call to make, start or revive. It comes after the spawn, so the figure
  // is already in the scene when the event's handlers run.
  void SpawnAndRaise(void (*raise)()) {
    figure = Pool::instance->SpawnPooledObjectReturnGO(PoolId::kPlayer, spawn->Position());
    raise();
  }
  // `figure` still points at the pooled object afterwards; the next SpawnAndRaise sets it anew.
  void Die() {
    EventBroker::CallAskingToRevive();
    Pool::instance->ReturnPooledObjectToQueue(PoolId::kPlayer, figure);
  }

  // Includes the track's own row as well as the scenery, so a caller that wants scenery only has
  // to skip it.
  std::vector<Parallax*> Rows() const {
    std::vector<Parallax*> rows;
    for (const auto& object : rt.Objects()) {
      if (auto* row = object->GetComponent<Parallax>()) rows.push_back(row);
    }
    return rows;
  }

  // Whether the row's cells, end to end, cover the camera's whole width,
  // leaving no seam as wide as a pixel (drifting cells gather float error).
  static bool CoversView(const Parallax& row, const Camera& camera) {
    const float centre = camera.Object().Position().x;
    const float half = camera.HalfExtents().x;
    // Recycling moves cells forward, so their order in the row says nothing about their order in
    // the world. The spans are sorted by left edge for the sweep below.
    std::vector<std::pair<float, float>> spans;
    for (const SceneObject* cell : row.cells) {
      const float x = cell->Position().x;
      spans.emplace_back(x - row.spriteLenght / 2.0f, x + row.spriteLenght / 2.0f);
    }
    std::sort(spans.begin(), spans.end());
    float reach = centre - half;
    for (const auto& [from, to] : spans) {
      // The sweep extends `reach` from the view's left edge. Spans -10 to 10 and 10.005 to 30 join
      // up, as the gap is under a pixel, and reach becomes 30. Had the second begun at 10.02,
      // reach would stay at 10; later spans start no further left, so the loop can stop.
      if (from > reach + kPixel) break;
      // max keeps a span that ends left of the view, or inside one already counted, from pulling
      // reach back.
      reach = std::max(reach, to);
    }
    return reach >= centre + half;
  }

  // Runs for `seconds`, checking each frame that the figure stands on or
  // above the ground, that it is in view, and that every row fills the view.
  void RunChecked(float seconds, const TrackLayout& layout) {
    const Camera& camera = *layout.camera.GetComponent<Camera>();
    const std::vector<Parallax*> rows = Rows();
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      rt.Frame(kFrame);
      const Vec3 at = figure->Position();
      ASSERT_GT(at.y, TrackGeometry::kGroundTop) << "fell through at x " << at.x;
      const Vec2 seen = camera.WorldToViewport(at.XY());
      ASSERT_GT(seen.x, 0.0f);
      ASSERT_LT(seen.x, 0.5f) << "the figure is kept left, the track ahead in view";
      for (const Parallax* row : rows)
        ASSERT_TRUE(CoversView(*row, camera)) << row->Object().Name() << " x " << at.x;
    }
  }

  HeadlessServices services;
  Runtime rt{services.Services()};
  SceneObject* spawn = nullptr;
  SceneObject* figure = nullptr;
};

TEST_F(TrackLayoutTest, TheTrackRowIsThreeGroundCellsEndToEnd) {
  const TrackLayout layout = Build();
  ASSERT_TRUE(layout.track.obstacleParent);
  ASSERT_EQ(layout.track.cells.size(), 3u);
  EXPECT_EQ(layout.track.spriteLenght, TrackGeometry::kCellLength);
  for (std::size_t i = 0; i < 3; ++i) {
    const SceneObject& cell = *layout.track.cells[i];
    // Cell centres lie at 0, 1 and 2 lengths, so cell 0 ends half a length out, just where cell 1
    // begins.
    EXPECT_EQ(cell.Position(),
              (Vec3{TrackGeometry::kCellLength * static_cast<float>(i), TrackGeometry::kGroundTop}));
    const SceneObject* ground = cell.FindChild("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->CompareTag("Ground"));
    EXPECT_EQ(ground->Layer(), TrackGeometry::kGroundLayer);
    const BoxCollider* box = ground->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_EQ(box->Bounds().max.y, TrackGeometry::kGroundTop) << "the cell's origin is on the surface";
    // The box is as long as the spacing between cells, so the ground they form has neither a gap
    // nor an overlap.
    EXPECT_EQ(box->Bounds().max.x - box->Bounds().min.x, TrackGeometry::kCellLength);
  }
}

TEST_F(TrackLayoutTest, AtLeastTwoSceneryRowsDriftBehindTheTrack) {
  const TrackLayout layout = Build();
  int scenery = 0;
  for (const Parallax* row : Rows()) {
    // Compared by address: layout.track is the very component found in the scene, not a copy of
    // it.
    if (row == &layout.track) continue;
    ++scenery;
    EXPECT_FALSE(row->obstacleParent);
    EXPECT_GT(row->multiplier, 0.0f);
    EXPECT_LT(row->multiplier, PlayerController::kSpeed) << "drifts slower than the figure runs";
    const SpriteRenderer* sprite = row->cells.front()->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // rfind with position 0 can match only at the start, so a result of 0 means the name begins
    // with the prefix.
    EXPECT_EQ(sprite->sprite.View().rfind("scenery_", 0), 0u) << sprite->sprite;
    EXPECT_LT(sprite->sortingOrder, 0) << "behind the ground";
  }
  EXPECT_GE(scenery, 2);
}

TEST_F(TrackLayoutTest, TheCameraCarriesItsFollowShakeCoinPointAndSpawnPoint) {
  const TrackLayout layout = Build();
  const Camera* camera = layout.camera.GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(Camera::Main(rt), camera);
  EXPECT_EQ(layout.camera.GetComponent<CameraFollow>(), &layout.follow);
  EXPECT_NE(layout.camera.GetComponent<CameraShake>(), nullptr);
  EXPECT_EQ(layout.camera.Position().z, CameraFollow::kDepth);

  EXPECT_EQ(rt.FindWithTag("CoinCollectPos"), &layout.coinCollectPos);
  EXPECT_EQ(layout.coinCollectPos.Parent(), &layout.camera);
  // The viewport runs from 0 to 1, so the point must lie in the outer 15 percent on both axes. As
  // a child of the camera it keeps that place while the camera moves.
  const Vec2 corner = camera->WorldToViewport(layout.coinCollectPos.Position().XY());
  EXPECT_LT(corner.x, 0.15f);
  EXPECT_GT(corner.y, 0.85f);

  // Build creates the spawn point loose in the scene and the layout hangs it on the camera. It
  // therefore travels with the run, which is what brings a revived figure back near the place of
  // its death.
  EXPECT_EQ(spawn->Parent(), &layout.camera);
  EXPECT_GT(spawn->Position().y, TrackGeometry::kGroundTop);
  EXPECT_NE(rt.FindActive<DifficultyController>(), nullptr);
}

TEST_F(TrackLayoutTest, TheFigureRunsOnUnbrokenGroundWithEveryRowFillingTheView) {
  for (const Vec2 screen : {Vec2{1280.0f, 720.0f}, Vec2{2400.0f, 1080.0f}}) {
    SCOPED_TRACE(screen.x / screen.y);
    EventBroker::ResetForTests();
    // The second screen is built in the same runtime, so the first scene has to go. `spawn` and
    // `figure` are stale from here until Build and SpawnAndRaise set them again.
    rt.ClearScene();
    const TrackLayout layout = Build(screen);
    SpawnAndRaise(&EventBroker::CallStartGame);
    RunChecked(25.0f, layout);
    // 25 s at about 6 units a second make 150; the bound leaves some room. Cell 0 started at x 0,
    // so it can pass 100 only by being moved ahead.
    EXPECT_GT(figure->Position().x, 140.0f) << "ran at about 6 units per second";
    EXPECT_GT(layout.track.cells[0]->Position().x, 100.0f) << "cells were recycled";
  }
}

// The figure comes back where the run stopped, next to the cells, and not
// at the start of a track that has moved on.
TEST_F(TrackLayoutTest, ARevivedFigureAppearsWhereTheRunStoppedAndRunsOn) {
  const TrackLayout layout = Build();
  SpawnAndRaise(&EventBroker::CallStartGame);
  RunChecked(12.0f, layout);
  // Copied before Die, because the same pooled figure is moved when it is spawned again.
  const float diedAt = figure->Position().x;
  Die();
  for (int i = 0; i < 300; ++i) rt.Frame(kFrame);

  SpawnAndRaise(&EventBroker::CallRevive);
  EXPECT_NEAR(figure->Position().x, diedAt, 4.0f);
  RunChecked(10.0f, layout);
  // Ten seconds at about 6 units a second make 60, so 50 shows that the revived figure really runs
  // on.
  EXPECT_GT(figure->Position().x, diedAt + 50.0f);
}

TEST_F(TrackLayoutTest, RunningAlongTheTrackStaysOffTheHeap) {
  const TrackLayout layout = Build();
  SpawnAndRaise(&EventBroker::CallStartGame);
  rt.Frame(kFrame);
  // Counting begins after the spawn, the start event and one frame, so what those allocate is left
  // out.
  const auto before = AllocationCount();
  // RunChecked cannot be used here: its row and span vectors would allocate and spoil the count.
  for (int i = 0; i < static_cast<int>(30.0f / kFrame); ++i) rt.Frame(kFrame);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_GT(layout.track.cells[2]->Position().x, 150.0f) << "every cell carried sets";
}

TEST_F(TrackLayoutTest, AHighJumpLiftsTheCameraNoHigherThanItsCeiling) {
  const TrackLayout layout = Build();
  SpawnAndRaise(&EventBroker::CallStartGame);
  for (int i = 0; i < 240; ++i) rt.Frame(kFrame);
  float highest = 0.0f;
  for (int jump = 0; jump < 2; ++jump) {
    // The first pass jumps from the ground. The second tap follows 20 frames later, a third of a
    // second, while the figure is still in the air, and so makes the air jump.
    rt.GetInput().QueueTapViewport({0.25f, 0.5f});
    for (int i = 0; i < 20; ++i) {
      rt.Frame(kFrame);
      highest = std::max(highest, layout.camera.Position().y);
    }
  }
  // Three seconds to land and for the camera to come down. The peak is still tracked, since the
  // camera may go on rising after the second jump's 20 frames.
  for (int i = 0; i < 180; ++i) {
    rt.Frame(kFrame);
    highest = std::max(highest, layout.camera.Position().y);
  }
  EXPECT_GT(highest, 0.0f) << "the air jump took the figure above 2";
  EXPECT_LE(highest, layout.follow.wantedVerticalClamp);
  // An exact comparison: the camera has to settle on 0 itself, not merely close to it.
  EXPECT_EQ(layout.camera.Position().y, 0.0f) << "back down once the figure landed";
}

}  // namespace
}  // namespace zorvane
