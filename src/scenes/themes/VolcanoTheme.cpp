// Level 5, the last: volcanoes glowing under a sky of ash, basalt spires
// and a crust split by lava; the hardest sets come most often.
#include "game/MusicIds.h"
#include "scenes/themes/ThemeBuilders.h"

namespace zorvane {

// As in the other themes, palette.sky repeats look.skyBottom, here 0x9E3428, and the two should
// change together. The lava colours, by contrast, are close but separate values: groundMark is
// 0xFF5A1F, farLight 0xFF6A1F and wallMortar 0xFF6A2A, so each can be tuned alone.
TrackTheme VolcanoTheme() {
  // The weights sum to 24. Entry 0, the plain gate in the order DesertTheme gives, has weight 1,
  // while entries 3, 4, 5, 8 and 9 have 3 each: 15 of the 24 go to those five, and each is three
  // times as likely as the plain gate.
  return {
      .name = "Volcano",
      .key = "volcano",
      .palette = {.sky = Rgb(0x9E3428),
                  .trail = FadingTrail({1.0f, 0.85f, 0.35f, 0.95f}, {1.0f, 0.25f, 0.1f, 1.0f}),
                  .shapeVFX = {1.0f, 0.62f, 0.25f, 1.0f},
                  .dust = {0.45f, 0.36f, 0.34f, 0.85f}},
      .look = {.sky = SkyKind::kAshGlow,
               .skyTop = Rgb(0x2A0F16),
               .skyBottom = Rgb(0x9E3428),
               .skyLight = Rgb(0xFFB347),
               .far = FarKind::kVolcanoes,
               .farBack = Rgb(0x57242A),
               .farFront = Rgb(0x33171B),
               .farLight = Rgb(0xFF6A1F),
               .near = NearKind::kBasaltSpires,
               .nearGround = Rgb(0x26151A),
               .nearProp = Rgb(0x3A262C),
               .nearLight = Rgb(0xFF7B2E),
               .ground = GroundKind::kLavaCracks,
               .groundTop = Rgb(0x4A3434),
               .groundBody = Rgb(0x281A1D),
               .groundMark = Rgb(0xFF5A1F),
               .gateGlass = Rgb(0xFF9A4A),
               .wallFace = Rgb(0x3E2C30),
               .wallMortar = Rgb(0xFF6A2A),
               .spikeTint = Rgb(0xFFCDB0),
               .chain = Rgb(0x6E4C46),
               .floorTint = {1.0f, 0.45f, 0.1f, 0.2f},
               .cloud = Rgb(0x6A4444)},
      .music = {MusicId::kVolcano, ""},
      .tunables = {.setWeights = {1, 2, 2, 3, 3, 3, 2, 2, 3, 3}},
  };
}

}  // namespace zorvane
