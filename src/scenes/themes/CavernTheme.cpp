// Level 4: underground, under a roof of stalactites, stone columns far off,
// glowing crystals near and a floor of worn stone bricks; the low ceilings
// and the saws come most often here.
#include "game/MusicIds.h"
#include "scenes/themes/ThemeBuilders.h"

namespace zorvane {

TrackTheme CavernTheme() {
  return {
      .name = "Cavern",
      .key = "cavern",
      .palette = {.sky = Rgb(0x3A322D),
                  .trail = FadingTrail({0.42f, 0.98f, 0.84f, 0.95f}, {0.55f, 0.38f, 0.95f, 1.0f}),
                  .shapeVFX = {0.55f, 1.0f, 0.88f, 1.0f},
                  .dust = {0.62f, 0.56f, 0.50f, 0.8f}},
      .look = {.sky = SkyKind::kCaveRoof,
               .skyTop = Rgb(0x16120F),
               .skyBottom = Rgb(0x3A322D),
               .skyLight = Rgb(0x5E5148),
               .far = FarKind::kCaveColumns,
               .farBack = Rgb(0x4D423A),
               .farFront = Rgb(0x3A302A),
               .farLight = Rgb(0x62E8C8),
               .near = NearKind::kCrystals,
               .nearGround = Rgb(0x2F2824),
               .nearProp = Rgb(0x8062D8),
               .nearLight = Rgb(0xBDF4FF),
               .ground = GroundKind::kStoneBricks,
               .groundTop = Rgb(0x93826F),
               .groundBody = Rgb(0x5E5046),
               .groundMark = Rgb(0x3F352E),
               .gateGlass = Rgb(0x6CF0D2),
               .wallFace = Rgb(0x6E5E52),
               .wallMortar = Rgb(0x3A302A),
               .spikeTint = Rgb(0xD6CDC4),
               .chain = Rgb(0x7E7064),
               .floorTint = {0.3f, 1.0f, 0.8f, 0.18f},
               .cloud = Rgb(0x8A7E74)},
      .music = {MusicId::kCavern, ""},
      .tunables = {.setWeights = {1, 2, 2, 2, 2, 3, 3, 2, 2, 3}},
  };
}

}  // namespace zorvane
