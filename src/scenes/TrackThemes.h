#pragma once
// The colours of the track themes, by level index (level i is scene i + 2).
// The ground and scenery sprites are light greys, so their tints give each
// theme its hue; the sky is the camera's background. The trail, shape-switch
// and dust colours fill the figure's PlayerEffects lists, which pick the
// entry of the running track's level.
//
// There are kPaletteCount palettes, at least one for every track theme with
// a scene (kTrackThemeCount); the rest wait for themes still to be built, so
// a new theme scene needs no new colours.
#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/render/ColorGradient.h"
#include "scenes/GameScenes.h"

namespace zorvane {

struct TrackPalette {
  Color sky;
  Color ground;
  Color sceneryFar;
  Color sceneryNear;
  ColorGradient trail;  // from the figure (t = 0) to the tail (t = 1)
  Color shapeVFX;       // start colour of the shape-switch particles
  Color dust;           // start colour of the dust kicked up on the ground
};

class TrackThemes {
 public:
  static constexpr int kPaletteCount = 3;
  static_assert(kPaletteCount >= kTrackThemeCount, "every track theme needs a palette");

  // The palette of a level; a level without one gets level 0's.
  static const TrackPalette& ForLevel(int levelIndex);
  // The palette of a track scene (scene index = level index + 2).
  static const TrackPalette& ForScene(int sceneIndex);

  // One entry per palette, by level index, for PlayerEffects.
  static std::vector<ColorGradient> TrailColors();
  static std::vector<Color> ShapeVFXColors();
  static std::vector<Color> DustColors();
};

}  // namespace zorvane
