#include "scenes/TrackLayout.h"

#include <array>
#include <string>
#include <utility>

#include "game/Tags.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/TrackThemes.h"
#include "track/CameraFollow.h"
#include "track/CameraShake.h"
#include "track/DifficultyController.h"
#include "track/Parallax.h"

namespace zorvane {
namespace {

using TrackGeometry::kCameraHalfHeight;
using TrackGeometry::kCellLength;
using TrackGeometry::kGroundSize;
using TrackGeometry::kGroundTop;
using TrackGeometry::kSkySize;

// The track row: three ground cells end to end, the first under the spawn
// point. It stays put; the figure runs along it at 6 units per second.
constexpr int kTrackCellCount = static_cast<int>(Parallax::kObstacleSlots);
constexpr float kFirstCellX = 0.0f;
constexpr float kTrackDrift = 0.0f;
constexpr int kGroundSortingOrder = 0;

// Where the figure appears: over the first cell, dropping half a unit.
constexpr Vec3 kSpawnPoint{kFirstCellX, kGroundTop + 1.0f, 0.0f};

// Scenery rows drift with the figure; the nearer the figure's own speed, the
// farther away a row looks. Each row's cells lie within one cell length of
// the figure's height, as the rows measure straight distances.
struct SceneryRow {
  const char* name;
  const char* sprite;  // the theme's sprite of this part
  float multiplier;    // world units per game second
  float y;             // world units, centre of the cells
  Vec2 cellSize;       // world units; the width is the cell length
  int cellCount;
  int sortingOrder;
};
constexpr std::array<SceneryRow, 2> kSceneryRows{{
    {"SceneryFar", "scenery_far", 5.0f, 1.0f, TrackGeometry::kFarCellSize, 4, -30},
    {"SceneryNear", "scenery_near", 3.0f, -0.5f, TrackGeometry::kNearCellSize, 4, -20},
}};

// The painted sky hangs from the camera behind every row.
constexpr int kSkySortingOrder = -40;

// The camera, kCameraLead ahead of the figure so the track ahead is in view;
// it shows kCameraHalfHeight above and below its centre. A row recycles a
// cell once the figure is a cell length past its centre, so half a cell
// must reach behind the view's left edge: with the camera trailing a
// running figure by 1.8, a 20-unit cell holds up to a 20:9 screen.
constexpr float kCameraLead = 6.0f;
// How high the camera may rise while the figure is high in the air.
constexpr float kWantedVerticalClamp = 2.5f;
// The most the shake allows, for half a second: a death is felt.
constexpr float kShakeIntensity = 0.3f;  // world units
constexpr int kShakeSteps = 25;          // of 0.02 game seconds

// The coin collection point, this far in from the view's top left corner.
constexpr Vec2 kCoinCollectInset{1.0f, 1.0f};

std::string ThemeSprite(const char* part, int sceneIndex) {
  return TrackThemes::SpriteId(part, TrackThemes::ForScene(sceneIndex));
}

// The theme's sprites carry their own colours.
SpriteRenderer& AddSprite(SceneObject& object, std::string sprite, Vec2 size, int sortingOrder) {
  SpriteRenderer& rend = object.AddComponent<SpriteRenderer>();
  rend.sprite = std::move(sprite);
  rend.size = size;
  rend.sortingOrder = sortingOrder;
  return rend;
}

// In play a cell is the parent of its set; the room for it is made now, so
// that play never has to grow the cell's child list.
void MakeRoomForASet(Runtime& rt, SceneObject& cell) {
  SceneObject& placeholder = rt.CreateObject("SetRoom", &cell);
  placeholder.SetParent(nullptr);
  rt.Destroy(placeholder);
}

// A cell's origin is on the ground surface, where the obstacle sets stand;
// the solid ground hangs below it.
SceneObject& BuildTrackCell(Runtime& rt, SceneObject& row, int index, int sceneIndex) {
  SceneObject& cell = rt.CreateObject("TrackCell" + std::to_string(index), &row);
  cell.SetPosition(Vec3{kFirstCellX + kCellLength * static_cast<float>(index), kGroundTop, 0.0f});

  SceneObject& ground = rt.CreateObject("Ground", &cell);
  ground.SetLocalPosition(Vec3{0.0f, -kGroundSize.y / 2.0f, 0.0f});
  ground.SetTag(std::string(Tag::kGround));
  ground.SetLayer(TrackGeometry::kGroundLayer);
  ground.AddComponent<BoxCollider>().SetSize(kGroundSize);
  AddSprite(ground, ThemeSprite("ground", sceneIndex), kGroundSize, kGroundSortingOrder);
  MakeRoomForASet(rt, cell);
  return cell;
}

Parallax& BuildTrackRow(Runtime& rt, int sceneIndex) {
  SceneObject& row = rt.CreateObject("TrackRow");
  Parallax& track = row.AddComponent<Parallax>();
  track.obstacleParent = true;
  track.multiplier = kTrackDrift;
  track.setWeights = TrackThemes::ForScene(sceneIndex).tunables.setWeights;
  for (int i = 0; i < kTrackCellCount; ++i) track.cells.push_back(&BuildTrackCell(rt, row, i, sceneIndex));
  track.spriteForLenght = track.cells.front()->GetComponentInChildren<SpriteRenderer>();
  return track;
}

void BuildSceneryRow(Runtime& rt, const SceneryRow& spec, int sceneIndex) {
  SceneObject& row = rt.CreateObject(spec.name);
  Parallax& scenery = row.AddComponent<Parallax>();
  scenery.multiplier = spec.multiplier;
  for (int i = 0; i < spec.cellCount; ++i) {
    SceneObject& cell = rt.CreateObject(std::string(spec.name) + "Cell" + std::to_string(i), &row);
    cell.SetPosition(Vec3{kFirstCellX + spec.cellSize.x * static_cast<float>(i), spec.y, 0.0f});
    SpriteRenderer& rend =
        AddSprite(cell, ThemeSprite(spec.sprite, sceneIndex), spec.cellSize, spec.sortingOrder);
    if (i == 0) scenery.spriteForLenght = &rend;
    scenery.cells.push_back(&cell);
  }
}

SceneObject& BuildCoinCollectPos(Runtime& rt, SceneObject& cameraObject, const Camera& camera) {
  SceneObject& point = rt.CreateObject("CoinCollectPos", &cameraObject);
  point.SetTag(std::string(Tag::kCoinCollectPos));
  const Vec2 half = camera.HalfExtents();
  // The camera stands back at its depth; the point sits in the world plane.
  point.SetLocalPosition(
      Vec3{-half.x + kCoinCollectInset.x, half.y - kCoinCollectInset.y, -CameraFollow::kDepth});
  return point;
}

}  // namespace

TrackLayout BuildTrackLayout(Runtime& rt, int sceneIndex, SceneObject& spawnPosition) {
  DifficultyController& difficulty =
      rt.CreateObject("DifficultyController").AddComponent<DifficultyController>();

  for (const SceneryRow& spec : kSceneryRows) BuildSceneryRow(rt, spec, sceneIndex);
  Parallax& track = BuildTrackRow(rt, sceneIndex);

  SceneObject& cameraObject = rt.CreateObject("Main Camera");
  cameraObject.SetPosition(Vec3{kSpawnPoint.x + kCameraLead, 0.0f, CameraFollow::kDepth});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = kCameraHalfHeight;
  camera.backgroundColor = TrackThemes::ForScene(sceneIndex).palette.sky;
  // The sky sits in the world plane, as the camera stands back at its depth.
  SceneObject& sky = rt.CreateObject("Sky", &cameraObject);
  sky.SetLocalPosition(Vec3{0.0f, 0.0f, -CameraFollow::kDepth});
  AddSprite(sky, ThemeSprite("sky", sceneIndex), kSkySize, kSkySortingOrder);
  CameraFollow& follow = cameraObject.AddComponent<CameraFollow>();
  follow.wantedVerticalClamp = kWantedVerticalClamp;
  CameraShake& shake = cameraObject.AddComponent<CameraShake>();
  shake.intensity = kShakeIntensity;
  shake.duration = kShakeSteps;

  SceneObject& coinCollectPos = BuildCoinCollectPos(rt, cameraObject, camera);
  spawnPosition.SetPosition(kSpawnPoint);
  spawnPosition.SetParent(&cameraObject);

  return TrackLayout{track, cameraObject, follow, coinCollectPos, difficulty};
}

}  // namespace zorvane
