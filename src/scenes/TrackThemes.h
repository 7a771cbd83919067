#pragma once
// The table of track themes (levels), by level index: level i is the scene
// SceneId::kFirstTrack + i, built by BuildTrackScene from ForLevel(i).
// kTrackThemeCount is SceneId::kTrackCount, the one count of tracks; the
// scene table, the figure's effect colours, the art and the music all walk
// this table.
//
// A theme's sprites are named "<part>_<key>" (SpriteId): the track's
// "sky", "scenery_far", "scenery_near", "ground", "gate_frame",
// "hazard_wall" and "ground_block", and for the menu "level" (the level
// panel's picture), "backdrop" (the menu's backdrop) and "clouds" (its
// drifting layer). The art paints every one of them for every theme.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/SceneIds.h"
#include "scenes/TrackTheme.h"
#include "scenes/themes/ThemeBuilders.h"

namespace zorvane {

// The themes' builders in level order: the first is free, the others are
// bought with gems, each a little harder than the one before.
inline constexpr std::array kTrackThemeBuilders{MeadowTheme,   DesertTheme, GlacierTheme,
                                                NeonCityTheme, CavernTheme, VolcanoTheme};
inline constexpr int kTrackThemeCount = SceneId::kTrackCount;
static_assert(kTrackThemeBuilders.size() == static_cast<std::size_t>(SceneId::kTrackCount),
              "one theme builder for each track scene");

// What the menu needs of a level: its name, its scene and its pictures.
struct TrackLevel {
  std::string_view name;
  int sceneIndex = 0;
  std::string picture;   // the level panel's picture, 320 x 180 pixels
  std::string backdrop;  // the menu's backdrop, 960 x 540 pixels
  std::string clouds;    // the backdrop's drifting layer, 960 x 200 pixels, repeats sideways
};

class TrackThemes {
 public:
  TrackThemes() = delete;

  // The theme of a level; a level outside the table gets level 0's.
  static const TrackTheme& ForLevel(int levelIndex);
  // The theme of a track scene (scene index = level index + 2).
  static const TrackTheme& ForScene(int sceneIndex);
  static std::span<const TrackTheme> All();
  static int SceneOf(int levelIndex);

  // "<part>_<key>", e.g. SpriteId("sky", desert) is "sky_desert".
  static std::string SpriteId(std::string_view part, const TrackTheme& theme);

  // Every level in order, for the level panel and the menu backdrop.
  static std::vector<TrackLevel> Levels();

  // One entry per theme, by level index, for PlayerEffects.
  static std::vector<ColorGradient> TrailColors();
  static std::vector<Color> ShapeVFXColors();
  static std::vector<Color> DustColors();
};

}  // namespace zorvane
