// Level 0, free: meadow hills on a clear day, fresh green ground and a
// golden trail that stands out against the pale sky. The sets come evenly.
#include "game/MusicIds.h"
#include "scenes/themes/ThemeBuilders.h"

namespace zorvane {

// Differs from the other five themes in two fields: music names two track ids instead of one, and
// tunables carries no set weights of its own. Its empty braces do not mean zero weights; they take
// whatever defaults the struct declares, so a change to those defaults changes this level too.
TrackTheme MeadowTheme() {
  // Several roles share one colour through repeated literals: palette.sky with look.skyBottom,
  // farBack with farFront, nearGround with nearProp, and groundTop with groundBody and groundMark.
  // Nothing ties the copies together, so recolouring the ground, for example, means editing three
  // lines or the parts stop matching.
  return {
      .name = "Meadow",
      .key = "meadow",
      .palette = {.sky = {0.62f, 0.84f, 0.98f, 1.0f},
                  .trail = FadingTrail({1.0f, 0.86f, 0.36f, 0.9f}, {1.0f, 0.62f, 0.26f, 1.0f}),
                  .shapeVFX = {1.0f, 0.97f, 0.72f, 1.0f},
                  .dust = {0.86f, 0.80f, 0.64f, 0.8f}},
      .look = {.sky = SkyKind::kSunnyDay,
               .skyTop = Rgb(0x6FB6F0),
               .skyBottom = {0.62f, 0.84f, 0.98f, 1.0f},
               .skyLight = Rgb(0xFFF3B0),
               .far = FarKind::kHills,
               .farBack = {0.74f, 0.89f, 0.90f, 1.0f},
               .farFront = {0.74f, 0.89f, 0.90f, 1.0f},
               .farLight = Rgb(0xFFFFFF),
               .near = NearKind::kTreesAndBushes,
               .nearGround = {0.56f, 0.83f, 0.52f, 1.0f},
               .nearProp = {0.56f, 0.83f, 0.52f, 1.0f},
               .nearLight = Rgb(0xFFD6E8),
               .ground = GroundKind::kCobbles,
               .groundTop = {0.45f, 0.78f, 0.38f, 1.0f},
               .groundBody = {0.45f, 0.78f, 0.38f, 1.0f},
               .groundMark = {0.45f, 0.78f, 0.38f, 1.0f},
               .gateGlass = Rgb(0x8CD8FF),
               .wallFace = Rgb(0xD84343),
               .wallMortar = Rgb(0x7F1B1B),
               .spikeTint = Rgb(0xFFFFFF),
               .chain = {0.6f, 0.6f, 0.65f, 1.0f},
               .floorTint = {0.3f, 0.5f, 1.0f, 0.15f},
               .cloud = Rgb(0xFFFFFF)},
      .music = {MusicId::kTrack, MusicId::kTrack2},
      .tunables = {},
  };
}

}  // namespace zorvane
