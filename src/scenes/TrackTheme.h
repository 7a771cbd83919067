#pragma once
// One track theme, a level: the place its track scene shows, how it sounds
// and how it weights its obstacle sets. Each theme is one builder file in
// scenes/themes/ that fills this in, and one line in the table
// (TrackThemes.cpp); level index i is scene SceneId::kFirstTrack + i.
//
// The look is data the art paints from (src/art/ThemeArt*.cpp): each part of
// the place names the painting it uses (a *Kind) and its colours. The
// sprites it makes are named after the theme's key, see TrackThemes.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/PoolIds.h"
#include "platform/Math.h"
#include "platform/render/ColorGradient.h"

namespace zorvane {

// 0xRRGGBB as a colour, for the theme files.
constexpr Color Rgb(unsigned rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// A trail that fades out towards the tail, so it never ends in a hard edge.
constexpr ColorGradient FadingTrail(Color head, Color tail) { return {head, {tail.r, tail.g, tail.b, 0.0f}}; }

enum class SkyKind : std::uint8_t {
  kSunnyDay,      // a sun high up, a few soft clouds
  kLowSun,        // a large sun sinking into haze
  kSnowfall,      // a pale sun behind falling snow
  kStarsAndMoon,  // a night of stars and a crescent
  kCaveRoof,      // a rock ceiling with hanging stalactites
  kAshGlow,       // a smoky sky lit red from below, embers
};
enum class FarKind : std::uint8_t { kHills, kMesas, kPeaks, kSkyline, kCaveColumns, kVolcanoes };
enum class NearKind : std::uint8_t {
  kTreesAndBushes,
  kCactiAndRocks,
  kSnowyPines,
  kStreetLamps,
  kCrystals,
  kBasaltSpires,
};
enum class GroundKind : std::uint8_t {
  kCobbles,
  kSandStrata,
  kIceCracks,
  kNeonTiles,
  kStoneBricks,
  kLavaCracks
};

struct ThemeLook {
  SkyKind sky = SkyKind::kSunnyDay;
  Color skyTop;
  Color skyBottom;
  Color skyLight;  // the sun, the moon and stars, the glow

  FarKind far = FarKind::kHills;
  Color farBack;   // the farther outline
  Color farFront;  // the nearer outline
  Color farLight;  // lit windows, lava, snow caps

  NearKind near = NearKind::kTreesAndBushes;
  Color nearGround;  // the strip the props stand on
  Color nearProp;
  Color nearLight;  // blossoms, lamps, glowing tips

  GroundKind ground = GroundKind::kCobbles;
  Color groundTop;  // the surface band the figure runs on
  Color groundBody;
  Color groundMark;  // the pattern in the body

  Color gateGlass;  // the gate's beam
  Color wallFace;   // the hazard wall and the raised blocks
  Color wallMortar;
  Color spikeTint;  // multiplies the steel of spikes, balls and saws
  Color chain;      // the chains and saw arms
  Color floorTint;  // the zone of the lower jump
  Color cloud;      // the menu backdrop's drifting layer
};

// The colours the figure's effects take in this theme (PlayerEffects).
struct TrackPalette {
  Color sky;            // the camera's background, behind the painted sky
  ColorGradient trail;  // from the figure (t = 0) to the tail (t = 1)
  Color shapeVFX;       // start colour of the shape-switch particles
  Color dust;           // start colour of the dust kicked up on the ground
};

struct ThemeTunables {
  // Relative chance of each obstacle set, pool IDs 5..14 in order. Equal
  // weights draw uniformly; a harder theme weights its harder sets up.
  std::array<std::uint8_t, PoolId::kObstacleSetCount> setWeights{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

struct TrackTheme {
  std::string_view name;  // the level's name, as the level panel shows it
  std::string_view key;   // lower case, unique; names the theme's sprites
  TrackPalette palette;
  ThemeLook look;
  // The music clips of the theme (MusicId names them); a track change in
  // the scene draws among them. An empty entry is no clip.
  std::array<std::string_view, 2> music;
  ThemeTunables tunables;
};

}  // namespace zorvane
