// Level 1: sandstone mesas at dusk, cacti in bloom and striped sand; raised
// ground and spike runs come a little more often.
#include "game/MusicIds.h"
#include "scenes/themes/ThemeBuilders.h"

namespace zorvane {

TrackTheme DesertTheme() {
  return {
      .name = "Desert",
      .key = "desert",
      .palette = {.sky = Rgb(0xFFD49A),
                  .trail = FadingTrail({1.0f, 0.94f, 0.78f, 0.9f}, {0.96f, 0.42f, 0.30f, 1.0f}),
                  .shapeVFX = {1.0f, 0.58f, 0.32f, 1.0f},
                  .dust = {0.94f, 0.80f, 0.58f, 0.8f}},
      .look = {.sky = SkyKind::kLowSun,
               .skyTop = Rgb(0xE46F6A),
               .skyBottom = Rgb(0xFFD49A),
               .skyLight = Rgb(0xFFF1C4),
               .far = FarKind::kMesas,
               .farBack = Rgb(0xEDA57E),
               .farFront = Rgb(0xCC7450),
               .farLight = Rgb(0xF6C08E),
               .near = NearKind::kCactiAndRocks,
               .nearGround = Rgb(0xE0A86B),
               .nearProp = Rgb(0x6F9446),
               .nearLight = Rgb(0xFF8FB8),
               .ground = GroundKind::kSandStrata,
               .groundTop = Rgb(0xF6D39A),
               .groundBody = Rgb(0xDDA468),
               .groundMark = Rgb(0xC0834C),
               .gateGlass = Rgb(0xFFB866),
               .wallFace = Rgb(0xC06A3C),
               .wallMortar = Rgb(0x86431F),
               .spikeTint = Rgb(0xFFE6CC),
               .chain = Rgb(0x8B6A4E),
               .floorTint = {1.0f, 0.6f, 0.3f, 0.18f},
               .cloud = Rgb(0xFFD2B8)},
      .music = {MusicId::kDesert, ""},
      // PlainGate .. FloorGate: the raised gate and the gate-spikes-gate half as often again.
      .tunables = {.setWeights = {2, 2, 3, 2, 2, 2, 2, 3, 2, 2}},
  };
}

}  // namespace zorvane
