// Level 3: a city at night, lit windows under the stars, street lamps and
// neon tiles; gates and saws come more often.
#include "game/MusicIds.h"
#include "scenes/themes/ThemeBuilders.h"

namespace zorvane {

// groundTop and wallMortar are both 0x3CF2FF, which ties the walls to the floor tiles against
// their dark faces and bodies; change them together to keep the match. The same holds for
// palette.sky and look.skyBottom, both 0x3A1457.
TrackTheme NeonCityTheme() {
  // The weights count relative to their sum, here 24. Entries 1, 5, 7 and 8 weigh 3 each, 12
  // together, so these four sets hold half of the total and the six sets of weight 2 share the
  // other half. Raising one entry therefore lowers the share of the rest.
  return {
      .name = "Neon City",
      .key = "neon",
      .palette = {.sky = Rgb(0x3A1457),
                  .trail = FadingTrail({0.25f, 0.95f, 1.0f, 0.95f}, {1.0f, 0.25f, 0.85f, 1.0f}),
                  .shapeVFX = {0.4f, 1.0f, 0.95f, 1.0f},
                  .dust = {0.62f, 0.52f, 1.0f, 0.75f}},
      .look = {.sky = SkyKind::kStarsAndMoon,
               .skyTop = Rgb(0x0B0830),
               .skyBottom = Rgb(0x3A1457),
               .skyLight = Rgb(0xFFF4C8),
               .far = FarKind::kSkyline,
               .farBack = Rgb(0x2E2556),
               .farFront = Rgb(0x1C1739),
               .farLight = Rgb(0xFFD84D),
               .near = NearKind::kStreetLamps,
               .nearGround = Rgb(0x231C40),
               .nearProp = Rgb(0x3A3463),
               .nearLight = Rgb(0xFF4FD8),
               .ground = GroundKind::kNeonTiles,
               .groundTop = Rgb(0x3CF2FF),
               .groundBody = Rgb(0x1E1B36),
               .groundMark = Rgb(0xFF3FB4),
               .gateGlass = Rgb(0xFF6AE6),
               .wallFace = Rgb(0x2C2850),
               .wallMortar = Rgb(0x3CF2FF),
               .spikeTint = Rgb(0xD8D0FF),
               .chain = Rgb(0x8A80C8),
               .floorTint = {1.0f, 0.3f, 0.9f, 0.2f},
               .cloud = Rgb(0x8A5CD0)},
      .music = {MusicId::kNeon, ""},
      .tunables = {.setWeights = {2, 3, 2, 2, 2, 3, 2, 3, 3, 2}},
  };
}

}  // namespace zorvane
