#pragma once
// The world of a track scene, read as one piece: the track row of three
// ground cells that carries the obstacle sets, two drifting scenery rows
// behind it, the difficulty controller, and the camera with its follow,
// shake, the coin collection point and the spawn point.
//
// The spawn point rides with the camera: a revived figure then appears just
// behind where the run stopped, next to the cells, instead of at the start
// of a track that has long moved on.
//
// Obstacle sets are spawned with their origin on the ground surface
// (y = kGroundTop) in the middle of a cell kCellLength long, and travel with
// it. The objects are the runtime's; the references hold as long as the
// scene.
#include <string_view>

#include "platform/Math.h"

namespace zorvane {

class CameraFollow;
class DifficultyController;
class Parallax;
class Runtime;
class SceneObject;

namespace TrackGeometry {
inline constexpr float kCellLength = 20.0f;  // world units, every track cell
inline constexpr float kGroundTop = -2.5f;   // world y of the ground surface
// The physics layer of everything tagged "Ground"; the figure's ground ray
// and shadow cast against it.
inline constexpr int kGroundLayer = 8;
// What the camera shows above and below its centre, world units.
inline constexpr float kCameraHalfHeight = 6.0f;
// The sizes the scenery is shown at, world units: the painted sky hangs
// from the camera a little larger than the widest view (20:9), so a shake
// never shows its edge; the scenery rows' cells; the ground under the
// track, a cell long.
inline constexpr Vec2 kSkySize{30.0f, 13.5f};
inline constexpr Vec2 kFarCellSize{24.0f, 10.0f};
inline constexpr Vec2 kNearCellSize{24.0f, 5.0f};
inline constexpr Vec2 kGroundSize{kCellLength, 4.0f};
}  // namespace TrackGeometry

struct TrackLayout {
  Parallax& track;
  SceneObject& camera;
  CameraFollow& follow;
  SceneObject& coinCollectPos;
  DifficultyController& difficulty;
};

// Builds the layout of track scene sceneIndex (its theme picks the sprites)
// and places spawnPosition, the run controller's spawn point, under the
// camera. Call between the scene's BeginBuild and EndBuild, after the run
// controller, whose startGame handler must come first.
TrackLayout BuildTrackLayout(Runtime& runtime, int sceneIndex, SceneObject& spawnPosition);

}  // namespace zorvane
